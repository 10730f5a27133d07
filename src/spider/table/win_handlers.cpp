// Scaffolding: replaced by the real bookkeeping.
#include "spider/table/win_handlers.h"

namespace Solitaire::Spider {

WinGameEventHandler::WinGameEventHandler() = default;
bool WinGameEventHandler::IsAnimating() const {
    throw std::logic_error("not built yet");
}
void WinGameEventHandler::CompleteAnimation() {
    throw std::logic_error("not built yet");
}
void WinGameEventHandler::Handle(const WinGameEvent&) {
    throw std::logic_error("not built yet");
}
void AbandonGameEventHandler::Handle(const AbandonGameEvent&) {
    throw std::logic_error("not built yet");
}

}  // namespace Solitaire::Spider
