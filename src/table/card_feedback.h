// What a table shows with its cards when nothing moves for good: a refused run shaken in its place, a dropped run that
// flies home, a picked-up run lifted and lit, and the dimming of cards that cannot move. Both games' handlers call
// these with their own cards and resting places.
#pragma once

#include <limits>
#include <map>
#include <vector>

#include "cardgame/board/animation_controller.h"
#include "cardgame/board/card_renderer.h"
#include "cardgame/cards/sub_card_collection.h"
#include "cardgame/cards/tableau_lock.h"

namespace Solitaire::Table {

// A table's cards as its feedback sees them. Both throw std::out_of_range for a card the table does not know.
struct TableCards {
    CardRenderer& Renderer(int cardId) const { return *renderers.at(static_cast<size_t>(cardId)); }
    glm::vec3 RestingPlace(int cardId) const { return restingPlaces.at(cardId); }

    const std::vector<Handle<CardRenderer>>& renderers;  // index = card id
    const std::map<int, glm::vec3>& restingPlaces;
};

// The run that no pile would take shakes where it rests, in the undo line, and its pile takes no touch meanwhile.
void ShakeRefusedRun(const TableCards& cards, const SubCardCollection& run, TableauLock& locks,
                     AnimationController& animations);

// The dropped run flies home in front of the table, and no card stays lit.
void FlyBack(const TableCards& cards, const CardCollection& run, float time);

// A picked-up run rides in front of its pile, lit. A card that was still moving is put where it rests first.
void Lift(const TableCards& cards, const CardCollection& run, Color highlight);

// The run lies down again, unlit.
void PutDown(const TableCards& cards, const CardCollection& run);

void Highlight(const TableCards& cards, const CardIds& cardIds, Color highlight);

// Dims the pile's face-up cards outside the run, and undims those in it; of the run, only the top `movable` cards stay
// undimmed. Face-down cards are left as they are.
void CoverOutside(const TableCards& cards, const CardCollection& pile, const CardIds& run,
                  int movable = std::numeric_limits<int>::max());

// The longest of the runs that lie in the pile, the first of equal ones; null when none does. Runs point into the game
// they were found in, so one from a game since replaced lies in no pile here.
const SubCardCollection* LongestRunIn(const std::vector<SubCardCollection>& runs, const CardCollection& pile);

// No card stays lit, and with the assistant off none stays dimmed either, for the assistant's dimming outlasts a tap.
void ClearCardMarks(const std::vector<Handle<CardRenderer>>& renderers, bool isAssistantOn);

// A tap on the table at or below a line shows or hides the control bars. The line lies a six-hundredth of the
// screen's height in pixels, taken as world units, below the middle of the view: 1.6 units in a window 960 high,
// which is 80 pixels under the middle there.
bool IsBarTap(glm::vec2 position);

}  // namespace Solitaire::Table
