// The FreeCell scene's interface on top of the shared bars and sheets: the game number, the timer and the win dialog.
#pragma once

#include "freecell/rules/freecell_user_data.h"
#include "table/table_ui_controller.h"

namespace Solitaire::FreeCell {

class WinGameDialog;

class FreeCellUIController final : public TableUIController {
public:
    // The whole interface of the scene, on the object.
    static FreeCellUIController& Build(Object& root);

    Handle<WinGameDialog> winGameDialog;

protected:
    void OnCreate() override;

private:
    FreeCellUserData* _userData = nullptr;
};

}  // namespace Solitaire::FreeCell
