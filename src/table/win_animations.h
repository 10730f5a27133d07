// The animations that play over a won game before its dialog opens. Each builds one sequence, not yet playing, which
// the win handler starts, queues behind the winning turn, and completes at a touch.
//
// The card jumps are the same in both games: the cards of the finished piles bounce off the screen in a cascade, pile
// after pile in a pattern that a table of start times gives. Each game's animations say which cards leave in which
// order, and each numbered animation only its own pattern.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "cardgame/board/camera_auto_size.h"
#include "cardgame/game_types.h"
#include "cardgame/ui/common_user_data.h"
#include "cardgame/ui/device_screen.h"
#include "cardgame/ui/kit.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"
#include "platform/tween/sequence.h"
#include "table/table_shared_data.h"

namespace Solitaire {

template <class SharedData>
class IWinAnimation {
public:
    virtual ~IWinAnimation() = default;

    virtual Tween::SequencePtr AnimSequence(SharedData& data) = 0;
};

// For a player who turned the animation off: it ends as soon as it plays.
template <class SharedData>
class EmptyWinAnimation final : public IWinAnimation<SharedData> {
public:
    Tween::SequencePtr AnimSequence(SharedData& /*data*/) override { return Tween::Sequence(); }
};

// One of the game's animations, each as likely as the next, while the player has them on; the empty one otherwise.
template <class SharedData, class... Animations>
IWinAnimation<SharedData>& PickWinAnimation() {
    static const std::array<std::unique_ptr<IWinAnimation<SharedData>>, sizeof...(Animations)> winAnimations{
        std::make_unique<Animations>()...};
    static EmptyWinAnimation<SharedData> emptyWinAnimation;

    if (!Record<CommonUserData>().winGameAnimation) return emptyWinAnimation;
    return *winAnimations[static_cast<size_t>(Random::Index(static_cast<int>(winAnimations.size())))];
}

// World units for each of the four jumps, away from the side where the finished piles lie. They are drawn for the
// design rectangle and stretched by `worldScale`, how much more the world shows of itself, so that the cards leave a
// tall or a wide world too.
glm::vec3 WinJumpVector(bool isPortrait, LayoutDirection layoutDirection, glm::vec2 worldScale = {1, 1});

// How much more of the world the camera shows than its design rectangle, along each axis.
glm::vec2 WorldScale(const CameraAutoSize* view);

struct CardJumps {
    glm::vec3 jump{0};
    float height = 0;  // of each jump's arc
    float delayPerCard = 0;
    float cardStepTime = 0;
};

// Which card of a pile leaves first: Spider's finished piles fan out from the bottom, a FreeCell foundation shows only
// its top card.
enum class LeavingOrder { BottomFirst, TopFirst };

// The objects of each pile's cards, in the order in which they leave.
template <class Piles>
std::vector<std::vector<Platform::Object*>> CardsInLeavingOrder(const TableSharedData& data, const Piles& piles,
                                                                LeavingOrder order) {
    std::vector<std::vector<Platform::Object*>> leaving;
    for (const CardIds& pile : piles) {
        auto& cards = leaving.emplace_back();
        for (const int id : pile) cards.push_back(&data.RendererOf(id).Owner());
        if (order == LeavingOrder::TopFirst) std::ranges::reverse(cards);
    }
    return leaving;
}

// Each pile's cards in the order in which they leave, and each pile's start. Every pile also fires
// EndGameAnim1Signal as it starts, for the sound.
Tween::SequencePtr JumpOffScreen(const std::vector<std::vector<Platform::Object*>>& piles,
                                 std::span<const float> startTimes, const CardJumps& jumps);

template <class SharedData, size_t PileCount>
class CardJumpWinAnimation : public IWinAnimation<SharedData> {
public:
    // For each pile, the number of steps of the cascade that it waits.
    using Multipliers = std::array<int, PileCount>;

    Tween::SequencePtr AnimSequence(SharedData& data) override {
        const auto* layout = data.visualHelper.Get();
        const glm::vec2 scale = WorldScale(layout ? layout->cameraAutoSize.Get() : nullptr);
        const glm::vec3 jump = WinJumpVector(DeviceScreen::IsPortrait(), LayoutDirectionOf(data), scale);
        return JumpOffScreen(LeavingCards(data), _startTimes,
                             {jump, kJumpHeight * scale.y, DelayPerCard(), CardStepTime()});
    }

    virtual float DelayStartTime() const { return kDelayStartTime; }
    virtual float DelayPerCard() const { return kDelayPerCard; }
    virtual float DelayPerPile() const { return kDelayPerPile; }
    virtual float CardStepTime() const { return kCardStepTime; }

    const std::array<float, PileCount>& StartTimes() const { return _startTimes; }

protected:
    static constexpr float kDelayStartTime = 1;
    static constexpr float kDelayPerCard = 0.05f;
    static constexpr float kDelayPerPile = 0.2f;
    static constexpr float kCardStepTime = 0.75f;
    static constexpr float kJumpHeight = 4;

    // A step of the cascade lasts as long as a pile of thirteen takes to set off, and a little more.
    explicit CardJumpWinAnimation(const Multipliers& multipliers) {
        for (size_t i = 0; i < PileCount; ++i) {
            _startTimes[i] =
                kDelayStartTime + static_cast<float>(multipliers[i]) * (kDelayPerPile + 13 * kDelayPerCard);
        }
    }

    virtual std::vector<std::vector<Platform::Object*>> LeavingCards(SharedData& data) const = 0;
    virtual LayoutDirection LayoutDirectionOf(SharedData& data) const = 0;

private:
    std::array<float, PileCount> _startTimes{};
};

}  // namespace Solitaire
