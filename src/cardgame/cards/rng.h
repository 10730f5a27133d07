// The generator behind every deal. Players share deals by their number, so it must never change.
#pragma once

#include <cstdint>

#include "platform/core/clock.h"

namespace Solitaire {

class RNG {
public:
    explicit RNG(int n) : _state(static_cast<uint32_t>(n)) {}
    RNG() : _state(static_cast<uint32_t>(Clock::LocalTicks())) {}

    // From 0 to 32767.
    int next() {
        _state = _state * 214013 + 2531011;
        return static_cast<int>(_state >> 16 & 0x7FFF);
    }

private:
    uint32_t _state;
};

}  // namespace Solitaire
