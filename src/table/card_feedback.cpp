/*
 * Moves, lights and dims cards without changing the game's data. Cards are found by id through
 * TableCards, whose resting places say where a card belongs whatever it is doing now. Lift brings
 * a run nearer the viewer by kLift, and PutDown and FlyBack both bring it back to its resting
 * depth, one at once and the other by a flight. ShakeRefusedRun alone holds a pile's lock and uses
 * the animation queue.
 */
#include "table/card_feedback.h"

#include "cardgame/signals.h"
#include "platform/scene/screen.h"

namespace Solitaire::Table {

namespace {

constexpr float kLift = 100;  // in front of every card that rests
constexpr glm::vec3 kShake{0.2f, 0, 0};
constexpr float kShakeTime = 0.25f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeElasticity = 1;

}  // namespace

void ShakeRefusedRun(const TableCards& cards, const SubCardCollection& run, TableauLock& locks,
                     AnimationController& animations) {
    SignalHub::Fire<TapCardFailedSignal>();
    const int pile = run.Tableau().Id();
    // Locked now, not when the queued shake starts, so the pile takes no touch while the shake
    // waits. Only the sequence's completion unlocks it.
    locks.Lock({pile});

    auto shake = Tween::Sequence();
    for (const int cardId : run.collection) {
        CardRenderer& card = cards.Renderer(cardId);
        // The old tween is finished before the position is set, so that its end cannot move the
        // card afterwards. The punch then swings around the resting place, even when a second
        // refusal interrupts the first.
        Tween::Kill(card.Owner(), true);
        card.Owner().SetPosition(cards.RestingPlace(cardId));
        shake->Join(Tween::Punch(card.Owner(), kShake, kShakeTime, kShakeVibrato, kShakeElasticity));
    }
    // The lock table outlives the queue, which kills what it still holds when it goes.
    shake->OnComplete([&locks, pile] { locks.Unlock({pile}); });
    animations.Enqueue(shake, 0);
}

void FlyBack(const TableCards& cards, const CardCollection& run, float time) {
    SignalHub::Fire<CardFlySignal>();
    for (int i = 0; i < run.Count(); ++i) {
        CardRenderer& card = cards.Renderer(run[i]);
        const glm::vec3 home = cards.RestingPlace(run[i]);
        // The cards all land at the same time, so only the first fires the drop signal. The flight
        // ends kLift in front, and landing adds it back: a card resting at depth -3 flies to -103
        // and lands at -3.
        const auto land = [&card, isFirst = i == 0] {
            if (isFirst) SignalHub::Fire<DropCardSignal>();
            card.IncreaseZ(kLift);
        };
        card.DoMove(home - glm::vec3(0, 0, kLift), time, 0, {}, {&card, land});
    }
    for (const Handle<CardRenderer>& card : cards.renderers) card->ShowHighLight(false);
}

void Lift(const TableCards& cards, const CardCollection& run, Color highlight) {
    for (const int cardId : run) {
        CardRenderer& card = cards.Renderer(cardId);
        // Completing a tween can run its landing callback, which changes the depth, so the
        // position is reset after the kill and before the lift. The lift is relative: lifting
        // twice without putting down would bring the card 200 forward.
        if (Tween::Kill(card.Owner(), true) > 0) card.Owner().SetPosition(cards.RestingPlace(cardId));
        card.IncreaseZ(-kLift);
        card.ShowHighLight(true, highlight);
    }
}

void PutDown(const TableCards& cards, const CardCollection& run) {
    for (const int cardId : run) {
        CardRenderer& card = cards.Renderer(cardId);
        // Sets the whole position, so the lift is undone without being subtracted, and a repeated
        // call changes nothing.
        card.Owner().SetPosition(cards.RestingPlace(cardId));
        card.ShowHighLight(false);
    }
}

void Highlight(const TableCards& cards, const CardIds& cardIds, Color highlight) {
    for (const int cardId : cardIds) cards.Renderer(cardId).ShowHighLight(true, highlight);
}

void CoverOutside(const TableCards& cards, const CardCollection& pile, const CardIds& run, int movable) {
    for (int i = 0; i < pile.Count(); ++i) {
        const int fromTop = pile.Count() - i;  // 1 for the top card
        // In a pile of five whose top three cards are the run, with `movable` 2, the run's lowest
        // card has fromTop 3 and is dimmed, the two above it stay clear, and the two below are
        // dimmed for being outside the run.
        if (pile.CardAt(i).isReveal) cards.Renderer(pile[i]).ShowCover(!run.Contains(pile[i]) || fromTop > movable);
    }
}

const SubCardCollection* LongestRunIn(const std::vector<SubCardCollection>& runs, const CardCollection& pile) {
    const SubCardCollection* longest = nullptr;
    for (const SubCardCollection& run : runs) {
        if (run.tableau != &pile) continue;
        if (!longest || run.collection.Count() > longest->collection.Count()) longest = &run;
    }
    // Points into `runs`, so it is valid only while that vector is unchanged.
    return longest;
}

void ClearCardMarks(const std::vector<Handle<CardRenderer>>& renderers, bool isAssistantOn) {
    for (const Handle<CardRenderer>& card : renderers) {
        if (!isAssistantOn) card->ShowCover(false);
        card->ShowHighLight(false);
    }
}

bool IsBarTap(glm::vec2 position) {
    return position.y <= -(Screen::Size().y / 6) / 100;
}

}  // namespace Solitaire::Table
