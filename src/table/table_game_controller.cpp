// Scaffolding.
#include "table/table_game_controller.h"

namespace Solitaire {

void TableGameController::OnNewGameClicked() {
    throw std::logic_error("Scaffolding");
}
void TableGameController::OnHintClicked() {
    throw std::logic_error("Scaffolding");
}
void TableGameController::OnUndoClicked() {
    throw std::logic_error("Scaffolding");
}
void TableGameController::OnDestroy() {}
void TableGameController::BindTableSignals() {
    throw std::logic_error("Scaffolding");
}
void TableGameController::StartTable() {
    throw std::logic_error("Scaffolding");
}
Result TableGameController::Process(RequestPtr, bool) {
    throw std::logic_error("Scaffolding");
}
const Card* TableGameController::CardUnder(const CardCollection&, glm::vec2) const {
    throw std::logic_error("Scaffolding");
}
void TableGameController::HoldRun(const SubCardCollection&) {
    throw std::logic_error("Scaffolding");
}
void TableGameController::OnDragMoved(glm::vec2) {
    throw std::logic_error("Scaffolding");
}
void TableGameController::OnDragEnded(const DragEndedSignal&) {
    throw std::logic_error("Scaffolding");
}
void TableGameController::OnCardSelected(const TouchEndedSignal&) {
    throw std::logic_error("Scaffolding");
}
void TableGameController::OnTouchCanceled(const TouchCanceledSignal&) {
    throw std::logic_error("Scaffolding");
}
void TableGameController::OnNewGameRequest(const NewGameRequestSignal&) {
    throw std::logic_error("Scaffolding");
}
void TableGameController::OnBackgroundThemeChanged() {
    throw std::logic_error("Scaffolding");
}
void TableGameController::OnUpdateCardTheme() {
    throw std::logic_error("Scaffolding");
}
void TableGameController::OnLayoutDirectionChanged() {
    throw std::logic_error("Scaffolding");
}
void TableGameController::OnSreenOrientationChanged(Orientation) {
    throw std::logic_error("Scaffolding");
}
void TableGameController::OnGameAssistantChanged(const GameAssistantChangedSignal&) {
    throw std::logic_error("Scaffolding");
}
void TableGameController::AskNewGame() {
    throw std::logic_error("Scaffolding");
}
void TableGameController::GiveUpAndDeal() {
    throw std::logic_error("Scaffolding");
}
Routine TableGameController::GameClock() {
    throw std::logic_error("Scaffolding");
}

}  // namespace Solitaire
