// Scaffolding.
#include "freecell/table/board_animations.h"

namespace Solitaire::FreeCell {

void NewGameEventHandler::Handle(const NewGameEvent&) {
    throw std::logic_error("Scaffolding");
}
void UpdateBoardEventHandler::Handle(const UpdateBoardEvent&) {
    throw std::logic_error("Scaffolding");
}
void MoveCardsEventHandler::Handle(const MoveCardsEvent&) {
    throw std::logic_error("Scaffolding");
}

}  // namespace Solitaire::FreeCell
