// The interface of a table in play, for both games: the shared bars and sheets, the three buttons of a game (a new
// deal, a hint, an undo) and the three pages of the settings sheet, with the clock's label shown exactly while the
// game's timer setting is on. Each game's controller derives from it, names the record that holds its setting, and
// adds what only it has.
#pragma once

#include "cardgame/ui/base_ui_controller.h"
#include "shell/prompts/rate_me_dialog.h"
#include "table/hud.h"

namespace Solitaire {

class TableUIController : public BaseUIController {
public:
    void UpdateShowTimerVisibility();

    // The bar's buttons press the game controller's.
    template <class Game>
    void WireBarButtons(Game& game) {
        buttonNewGame->onClick.Add({&game, &Game::OnNewGameClicked});
        buttonHint->onClick.Add({&game, &Game::OnHintClicked});
        buttonUndo->onClick.Add({&game, &Game::OnUndoClicked});
    }

    Handle<UI::Button> buttonNewGame;
    Handle<UI::Button> buttonHint;
    Handle<UI::Button> buttonUndo;

protected:
    // For builders: the interface with the game's pages, `static T& Build(Object& page)` for the settings and the
    // about page and `Build(Object& page, StandardDialog&)` for the statistics. The about page's tag also marks the
    // mails of the rate prompt.
    template <class Settings, class Statistics, class About>
    static Hud BuildTable(TableUIController& ui) {
        const Hud hud = BuildHud(ui);
        ui.BuildBarButtons(hud.buttonRow);
        const SheetPages pages = BuildSheetPages(hud.settings);
        Settings::Build(pages.settings);
        Statistics::Build(pages.statistics, *ui.standardDialog);
        About::Build(pages.about);
        ui.rateMeDialogTemplate = TemplateOf<RateMeDialog>("Rate me", std::string(About::kMailTag));
        return hud;
    }

    // From now on the label follows the setting, a field of the game's record, on every change signal.
    void FollowShowTimer(const bool& enableShowTimer);

private:
    void BuildBarButtons(Object& buttonRow);

    const bool* _enableShowTimer = nullptr;
};

}  // namespace Solitaire
