// The social network's kit, of which the game uses only the counting of starts and events. Any thread may call it.
#pragma once

#include <string_view>

#include "platform/services/analytics.h"

namespace Platform {

class Social : public OutsideService<Social> {
public:
    // It may take a while: IsInitialized tells.
    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;

    // The program has started, or come back from the background.
    virtual void ActivateApp() = 0;

    virtual void LogAppEvent(std::string_view name, const EventParameters& parameters) = 0;
};

}  // namespace Platform
