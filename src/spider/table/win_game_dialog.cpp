// Scaffolding: replaced by the real dialog.
#include "spider/table/win_game_dialog.h"

namespace Solitaire::Spider {

WinGameDialog& WinGameDialog::Build(Object&) {
    throw std::logic_error("not built yet");
}
void WinGameDialog::Show(const SpiderGameData&, const StatisticsSuit&) {
    throw std::logic_error("not built yet");
}

}  // namespace Solitaire::Spider
