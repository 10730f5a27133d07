// How a motion spreads its way over its time.
#pragma once

namespace Tween {

enum class Ease { Linear, OutQuad, OutSine, InOutSine, OutQuart };

// The share of the way that is covered after that share of the time: exactly 0 at the start and exactly 1 at the end.
float Eased(Ease ease, float progress);

}  // namespace Tween
