// Scaffolding: replaced by the real interface.
#include "spider/table/spider_ui_controller.h"

namespace Solitaire::Spider {

SpiderUIController& SpiderUIController::Build(Object&) {
    throw std::logic_error("not built yet");
}
void SpiderUIController::SetGameNumber(int, GameType) {
    throw std::logic_error("not built yet");
}
void SpiderUIController::OnCreate() {
    BaseUIController::OnCreate();
}
void SpiderUIController::RefreshTimer() {
    throw std::logic_error("not built yet");
}

}  // namespace Solitaire::Spider
