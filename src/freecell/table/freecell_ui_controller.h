// The FreeCell scene's interface on top of the shared bars and sheets: the game number, the timer and the win dialog.
#pragma once

#include "cardgame/ui/base_ui_controller.h"
#include "freecell/rules/freecell_user_data.h"

namespace Solitaire::FreeCell {

class WinGameDialog;

class FreeCellUIController final : public BaseUIController {
public:
    // The whole interface of the scene, on the object.
    static FreeCellUIController& Build(Object& root);

    // The clock's label shows exactly while the setting is on.
    void UpdateShowTimerVisibility();

    Handle<WinGameDialog> winGameDialog;

    // The bar's buttons, for the scene's builder to wire to the game.
    Handle<UI::Button> buttonNewGame;
    Handle<UI::Button> buttonHint;
    Handle<UI::Button> buttonUndo;

protected:
    void OnCreate() override;

private:
    FreeCellUserData* _userData = nullptr;
};

}  // namespace Solitaire::FreeCell
