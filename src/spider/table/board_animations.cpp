// Scaffolding: replaced by the real animations.
#include "spider/table/board_animations.h"

namespace Solitaire::Spider {

void NewGameEventHandler::Handle(const NewGameEvent&) {
    throw std::logic_error("not built yet");
}
void UpdateBoardEventHandler::Handle(const UpdateBoardEvent&) {
    throw std::logic_error("not built yet");
}
void MoveCardsEventHandler::Handle(const MoveCardsEvent&) {
    throw std::logic_error("not built yet");
}
void RevealCardEventHandler::Handle(const RevealCardEvent&) {
    throw std::logic_error("not built yet");
}
void DealCardsEventHandler::Handle(const DealCardsEvent&) {
    throw std::logic_error("not built yet");
}

}  // namespace Solitaire::Spider
