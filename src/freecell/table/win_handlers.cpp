// Scaffolding.
#include "freecell/table/win_handlers.h"

namespace Solitaire::FreeCell {

WinGameEventHandler::WinGameEventHandler() : _userData(nullptr) {}
void WinGameEventHandler::Handle(const WinGameEvent&) {
    throw std::logic_error("Scaffolding");
}
void WinGameEventHandler::UpdateStatistics(const FreeCellGameData&) {
    throw std::logic_error("Scaffolding");
}
void WinGameEventHandler::UpdateXPAndLevel() {
    throw std::logic_error("Scaffolding");
}
Solitaire::IWinAnimation<FreeCellGameSharedData>& WinGameEventHandler::RandomWinAnimation() {
    throw std::logic_error("Scaffolding");
}
void AbandonGameEventHandler::Handle(const AbandonGameEvent&) {
    throw std::logic_error("Scaffolding");
}
void AbandonGameEventHandler::TrackStatistics() {
    throw std::logic_error("Scaffolding");
}

}  // namespace Solitaire::FreeCell
