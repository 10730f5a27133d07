// The crash reporter's log: the last things said, for whoever looks into a crash. Any thread may call it, and so may
// a Log::Hook.
#pragma once

#include <string_view>

#include "platform/services/outside_service.h"

namespace Platform {

class CrashLog : public OutsideService<CrashLog> {
public:
    virtual void Write(std::string_view message) = 0;
};

}  // namespace Platform
