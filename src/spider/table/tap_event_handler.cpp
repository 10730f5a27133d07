/*
 * Clears the hints and the card cover together, or just the stock's hint, whose loop is stopped
 * and whose highlight, if present, is hidden.
 */
#include "spider/table/feedback_handlers.h"
#include "table/move_hint.h"

namespace Solitaire::Spider {

void TapEventHandler::ResetAll() {
    ResetHintCards();
    ResetHintDeal();
    ResetCardCover();
}

void TapEventHandler::ResetHintDeal() {
    SpiderGameSharedData& shared = Data();
    Table::StopLoop(shared.hintDealSequence);
    if (shared.sprHintDealHighlight) shared.sprHintDealHighlight->Owner().SetActive(false);
}

}  // namespace Solitaire::Spider
