// What the card animations of both tables are made of. A flying card is lifted in front of every resting card and
// lands back at its resting depth; the cards that stay in a pile a move touched slide to their new resting places; a
// run crosses from pile to pile card by card while both piles refuse touches; and a redraw or a new deal first
// settles whatever still flies, so that no old flight carries a card to a place of an older layout or game. Each
// game's handlers chain these into sequences of their own, with the resting places of their layout.
#pragma once

#include <map>
#include <vector>

#include "cardgame/pipeline/game_events.h"
#include "table/table_shared_data.h"

namespace Solitaire::Table {

using Zs = std::map<int, float>;  // each card's resting depth, by card id

// How far in front of the resting cards a flying card passes.
inline constexpr float kLift = 100;

std::vector<int> IdsOf(const CardIds& ids);

inline glm::vec3 Lifted(glm::vec3 position, float by = kLift) {
    return {position.x, position.y, position.z - by};
}

inline void Show(CardRenderer& card, bool isShown) {
    card.Owner().SetActive(isShown);
}

// Completes every queued sequence and every card's lone tween, callbacks included.
void SettleBoard(TableSharedData& shared);

// The deal's number in the interface, if the board has one, and in the memory that outlives the scene.
void ShowGameNumber(const TableSharedData& shared);
void RememberSeed(int seed);

// Every card of the game with the theme's pictures, face down, neither lit nor dimmed, and out of sight.
void GatherForDeal(TableSharedData& shared);

// Every card of the game with the theme's pictures, face as in the game, at the layout's size, in sight where it
// rests. The resting places must hold every card.
void LayOutEveryCard(TableSharedData& shared, float cardScale);

// A pile's outline where its first card rests, behind every card whose depth is less than `depth`.
void PlaceOutline(SpriteRenderer& outline, glm::vec3 position, float cardScale, float depth = 0);

// Sequence steps. Card callbacks stay silent once the table's cards are gone.

// Lifts the cards in front of the table, showing them first if asked.
Callback<> Liftoff(TableSharedData& shared, std::vector<int> cardIds, Zs zs, bool show = false);
void Land(TableSharedData& shared, const Zs& zs);

// The cards of the pile that do not fly slide to their resting places.
void Relayout(TableSharedData& shared, Tween::Timeline& sequence, const CardCollection& pile, const Zs& flying,
              float at, float time);

// The event's run flies from its pile to the other, one card after another, while both piles close up or make room and
// refuse touches; it lands with a drop. The resting places of both piles must be up to date. Every time is multiplied
// by `pace`. The sequence is for the caller to add to and to queue.
Tween::SequencePtr FlyRun(TableSharedData& shared, const MoveCardsEvent& event, float pace);

// The line a turn's animation waits in: the turn's own, or the undo line.
inline int LineOf(const CardGameData& data, bool isReverse) {
    return isReverse ? 0 : data.Version;
}

}  // namespace Solitaire::Table
