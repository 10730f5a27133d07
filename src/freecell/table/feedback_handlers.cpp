// Scaffolding.
#include "freecell/table/feedback_handlers.h"

namespace Solitaire::FreeCell {

void DragCardsFailEventHandler::Handle(const DragCardsFailEvent&) {
    throw std::logic_error("Scaffolding");
}
void TapCardFailedEventHandler::Handle(const TapCardFailedEvent&) {
    throw std::logic_error("Scaffolding");
}
void TapEventHandler::Initialize() {}
void TapEventHandler::Handle(const TapEvent&) {
    throw std::logic_error("Scaffolding");
}
void TapEventHandler::ResetAll() {
    throw std::logic_error("Scaffolding");
}
void TapEventHandler::ResetHintCards() {
    throw std::logic_error("Scaffolding");
}
void TapEventHandler::ResetCardCover() {
    throw std::logic_error("Scaffolding");
}
void HintCardsEventHandler::Initialize() {}
void HintCardsEventHandler::Handle(const HintCardsEvent&) {
    throw std::logic_error("Scaffolding");
}
GameAssistantEventHandler::GameAssistantEventHandler() : _userData(nullptr) {}
void GameAssistantEventHandler::Handle(const GameAssistantEvent&) {
    throw std::logic_error("Scaffolding");
}
void UpdateTimeEventHandler::Handle(const UpdateTimeEvent&) {
    throw std::logic_error("Scaffolding");
}
void OutOfMovesEventHandler::Handle(const OutOfMovesEvent&) {
    throw std::logic_error("Scaffolding");
}
void CheckShowRateEventHandler::Handle(const CheckShowRateEvent&) {
    throw std::logic_error("Scaffolding");
}

}  // namespace Solitaire::FreeCell
