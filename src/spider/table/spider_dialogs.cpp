// Scaffolding: replaced by the real dialogs.
#include "spider/table/spider_dialogs.h"

namespace Solitaire::Spider {

SelectDifficultyDialog& SelectDifficultyDialog::Build(Object&) {
    throw std::logic_error("not built yet");
}
void SelectDifficultyDialog::Show(OnComplete) {
    throw std::logic_error("not built yet");
}
SpiderWatchAdBottomDialog& SpiderWatchAdBottomDialog::Build(Object&) {
    throw std::logic_error("not built yet");
}
void SpiderWatchAdBottomDialog::Show(Callback<>) {
    throw std::logic_error("not built yet");
}
void SpiderWatchAdBottomDialog::Close() {
    throw std::logic_error("not built yet");
}
bool SpiderWatchAdBottomDialog::IsShow() const {
    throw std::logic_error("not built yet");
}
SpiderWatchAdDialog& SpiderWatchAdDialog::Build(Object&) {
    throw std::logic_error("not built yet");
}
void SpiderWatchAdDialog::Show(Callback<>) {
    throw std::logic_error("not built yet");
}

}  // namespace Solitaire::Spider
