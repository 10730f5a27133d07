/*
 * Works out how far the cards of a won game jump and lays those jumps on one sequence, which the
 * caller plays.
 */
#include "table/win_animations.h"

#include "cardgame/signals.h"
#include "platform/tween/motions.h"

namespace Solitaire {

glm::vec3 WinJumpVector(bool isPortrait, LayoutDirection layoutDirection, glm::vec2 worldScale) {
    const bool isLeft = layoutDirection == LayoutDirection::Left;
    // Four portrait jumps at scale 1 add up to 8 units sideways and 21 down.
    const glm::vec2 jump = isPortrait ? glm::vec2(isLeft ? -2.f : 2.f, -5.25f) : glm::vec2(isLeft ? 5.f : -5.f, -3.f);
    return {jump * worldScale, 0};
}

glm::vec2 WorldScale(const CameraAutoSize* view) {
    const glm::vec2 design = view ? view->DesignSize() : glm::vec2(0);
    if (design.x <= 0 || design.y <= 0) return {1, 1};  // no view, or not fitted yet
    return glm::vec2(view->Width(), view->Height()) / design;
}

Tween::SequencePtr JumpOffScreen(const std::vector<std::vector<Platform::Object*>>& piles,
                                 std::span<const float> startTimes, const CardJumps& jumps) {
    constexpr int kJumps = 4;

    auto sequence = Tween::Sequence();
    // The shorter of the two lists sets how many piles leave.
    for (size_t i = 0; i < piles.size() && i < startTimes.size(); ++i) {
        float start = startTimes[i];
        sequence->InsertCallback(start, [] { SignalHub::Fire<EndGameAnim1Signal>(); });
        for (Platform::Object* card : piles[i]) {
            // A card setting off at 1.1 with a step of 0.75 begins its jumps at 1.1, 1.85, 2.6 and
            // 3.35, each from where the last one ended.
            sequence->InsertCallback(start, {card, [card] { card->SetActive(true); }});
            for (int k = 0; k < kJumps; ++k) {
                auto jump = Tween::Jump(*card, jumps.jump, jumps.height, 1, jumps.cardStepTime);
                jump->SetRelative();
                sequence->Insert(start + static_cast<float>(k) * jumps.cardStepTime, jump);
            }
            start += jumps.delayPerCard;
        }
    }
    return sequence;
}

}  // namespace Solitaire
