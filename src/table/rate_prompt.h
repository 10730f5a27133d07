// After a won game, the question whether the player would rate the game, when their record allows it. It waits for the
// turn's animations, and its answer is stored at once.
#pragma once

#include "cardgame/board/animation_controller.h"
#include "cardgame/ui/base_ui_controller.h"

namespace Solitaire::Table {

// Queues the question under the turn's data version.
void OfferRating(BaseUIController& ui, AnimationController& animations, int dataVersion);

// What an answer does to the player's record. A rating also opens the store page.
void RecordRateAnswer(RateResult result);

}  // namespace Solitaire::Table
