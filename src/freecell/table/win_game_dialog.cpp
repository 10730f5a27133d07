// Scaffolding.
#include "freecell/table/win_game_dialog.h"

namespace Solitaire::FreeCell {

WinGameDialog& WinGameDialog::Build(Object& root) {
    auto& dialog = root.Add<WinGameDialog>();
    BuildParts(dialog);
    return dialog;
}
WinGameDialog::WinGameDialog() : BaseWinGameDialog({}) {}
void WinGameDialog::Show(const FreeCellGameData&, const StatisticsData&) {
    throw std::logic_error("Scaffolding");
}

}  // namespace Solitaire::FreeCell
