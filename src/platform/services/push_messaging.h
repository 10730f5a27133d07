// The push-messaging service. A port that has one raises these events, on the main thread; on the desktop nobody does.
#pragma once

#include <string>

#include "platform/core/callback.h"
#include "platform/services/outside_service.h"

namespace Platform {

struct PushMessage {
    std::string from;
};

class PushMessaging : public OutsideService<PushMessaging> {
public:
    CallbackList<const std::string&> OnTokenReceived;  // a secret: whoever has it can send to this device
    CallbackList<const PushMessage&> OnMessageReceived;
};

}  // namespace Platform
