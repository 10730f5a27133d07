// The back key goes to one subscriber only: the one with the lowest priority number. That is how an open sheet takes
// it before the game does.
#pragma once

#include <vector>

#include "platform/core/callback.h"
#include "platform/scene/component.h"

namespace Solitaire {

class BackKeySignalBus {
public:
    static void Bind(Platform::Callback<> callback, int priority);

    // Every entry that is equal to it.
    static void Unbind(const Platform::Callback<>& callback);

    static void Fire();

private:
    struct Subscriber {
        Platform::Callback<> callback;
        int priority;
    };

    static inline std::vector<Subscriber> subscribers;
};

class AndroidBackKeyDispatcher final : public Platform::Component {
    void OnFrame() override;
};

}  // namespace Solitaire
