// Other threads take real time, which a sandbox's frozen clock knows nothing of.
#pragma once

#include <thread>

#include "support/sandbox.h"

namespace Testing {

// Runs frames, with a short real pause after each, until the condition holds. False if it never does.
template <class Condition>
[[nodiscard]] bool RunFramesUntil(FrameSandbox& sandbox, Condition condition) {
    for (int i = 0; i < 20'000 && !condition(); ++i) {
        sandbox.RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

}  // namespace Testing
