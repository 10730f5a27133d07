// Scaffolding: replaced by the real handlers.
#include "spider/table/feedback_handlers.h"

namespace Solitaire::Spider {

void DealCardFailedEventHandler::Handle(const DealCardFailedEvent&) {
    throw std::logic_error("not built yet");
}
void DragCardsFailEventHandler::Handle(const DragCardsFailEvent&) {
    throw std::logic_error("not built yet");
}
void TapCardFailedEventHandler::Handle(const TapCardFailedEvent&) {
    throw std::logic_error("not built yet");
}
void TapEventHandler::Initialize() {}
void TapEventHandler::Handle(const TapEvent&) {
    throw std::logic_error("not built yet");
}
void HintCardsEventHandler::Initialize() {}
void HintCardsEventHandler::Handle(const HintCardsEvent&) {
    throw std::logic_error("not built yet");
}
void HintDealCardEventHandler::Initialize() {}
void HintDealCardEventHandler::Handle(const HintDealCardEvent&) {
    throw std::logic_error("not built yet");
}
GameAssistantEventHandler::GameAssistantEventHandler() = default;
void GameAssistantEventHandler::Handle(const GameAssistantEvent&) {
    throw std::logic_error("not built yet");
}
void UpdateScoreEventHandler::Handle(const UpdateScoreEvent&) {
    throw std::logic_error("not built yet");
}
void UpdateTimeEventHandler::Handle(const UpdateTimeEvent&) {
    throw std::logic_error("not built yet");
}
void OutOfMovesEventHandler::Handle(const OutOfMovesEvent&) {
    throw std::logic_error("not built yet");
}
void CheckShowRateEventHandler::Handle(const CheckShowRateEvent&) {
    throw std::logic_error("not built yet");
}
void ViewSolutionStartEventHandler::Handle(const ViewSolutionStartEvent&) {
    throw std::logic_error("not built yet");
}

}  // namespace Solitaire::Spider
