// Scaffolding.
#include "freecell/table/freecell_game_controller.h"

namespace Solitaire::FreeCell {

FreeCellGameController::FreeCellGameController(std::shared_ptr<FreeCellGameSharedData> sharedData)
    : TableGameController(sharedData), _sharedData(std::move(sharedData)) {}
void FreeCellGameController::NewGame(int) {
    throw std::logic_error("Scaffolding");
}
void FreeCellGameController::OnCreate() {
    throw std::logic_error("Scaffolding");
}
void FreeCellGameController::ProcessNewGame(int, GameType) {
    throw std::logic_error("Scaffolding");
}
void FreeCellGameController::AllowAutoMoveCard(bool) {
    throw std::logic_error("Scaffolding");
}
void FreeCellGameController::OnAnimationCompleted() {
    throw std::logic_error("Scaffolding");
}
void FreeCellGameController::OnTouchBegan(const TouchBeganSignal&) {
    throw std::logic_error("Scaffolding");
}
const CardCollection* FreeCellGameController::GetTableauAtPos(glm::vec2) const {
    throw std::logic_error("Scaffolding");
}
std::pair<const Card*, const CardCollection*> FreeCellGameController::GetTableauCardAtPos(glm::vec2) const {
    throw std::logic_error("Scaffolding");
}
void FreeCellGameController::OnRunDropped(bool) {
    throw std::logic_error("Scaffolding");
}

}  // namespace Solitaire::FreeCell
