/*
 * Turns a share of time into a share of way, clamping first so that rounding in the sines can not
 * shift the ends.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Tween {

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;

    constexpr float kPi = std::numbers::pi_v<float>;
    const float left = 1 - progress;
    switch (ease) {
        case Ease::Linear: break;
        // Halfway through the time, 1 - 0.5 * 0.5 gives 0.75.
        case Ease::OutQuad: return 1 - left * left;
        case Ease::OutSine: return std::sin(progress * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(progress * kPi)) / 2;
        case Ease::OutQuart: return 1 - left * left * left * left;
    }
    return progress;
}

}  // namespace Tween
