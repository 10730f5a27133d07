// The looping picture of a suggested move: lit copies of the run glide from where it lies to where it would go, rest,
// and start over, until the next hint or the next request. The copies are kept for the whole scene and only grow in
// number to the longest run hinted.
#pragma once

#include "cardgame/themes/theme_manager.h"
#include "table/card_feedback.h"

namespace Solitaire::Table {

// The parts of a table's shared data that the move hint keeps.
struct MoveHint {
    // Makes the parent of the copies, in front of the table, once per scene.
    static Object& CreateGhostRoot();

    // Stops the running hint, if any, and starts one for the run that would land at `target`.
    void Play(const TableCards& cards, const CardCollection& run, glm::vec3 target, float cardScale,
              const ThemeManager& themes, Color highlight) const;

    // Stops the running hint, if any, and hides its copies.
    void Stop() const;

    Object& ghostRoot;
    Tween::SequencePtr& sequence;  // null while no hint plays
    std::vector<Handle<CardRenderer>>& ghosts;
    const Template<CardRenderer>& ghostTemplate;
};

// Kills a looping hint, if one plays, and forgets it.
void StopLoop(Tween::SequencePtr& sequence);

}  // namespace Solitaire::Table
