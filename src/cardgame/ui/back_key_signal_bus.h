// The back key goes to one subscriber only: the one with the lowest priority number, and among equals the one bound
// last. That is how an open sheet takes it before the game does, and an open dialog before both: the dialog opened
// last, which lies in front.
#pragma once

#include <vector>

#include "platform/core/callback.h"
#include "platform/scene/component.h"

namespace Solitaire {

// An open pop-up dialog's: ahead of an open sheet's (-1), over which a dialog may open, and of the game's (0).
inline constexpr int kDialogBackKeyPriority = -2;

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
