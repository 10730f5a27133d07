// The calendar as the ad conditions read it: the time since 1970 in UTC, in whichever unit one counts.
#pragma once

#include <chrono>

#include "platform/core/clock.h"

namespace GameCore::DateTimeExt {

using TimeSpan = std::chrono::duration<double>;

inline constexpr std::chrono::sys_days EpochTime = std::chrono::January / 1 / 1970;

inline TimeSpan TimeSinceEpoch() {
    return std::chrono::sys_time<TimeSpan>(TimeSpan(Clock::UnixTime())) - EpochTime;
}

template <class Unit>
int WholeSinceEpoch() {
    return static_cast<int>(std::chrono::duration_cast<Unit>(TimeSinceEpoch()).count());
}

}  // namespace GameCore::DateTimeExt
