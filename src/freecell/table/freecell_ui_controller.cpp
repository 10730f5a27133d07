/*
 * Registers the interface with the locator and ties the timer to the player's stored setting.
 */
#include "freecell/table/freecell_ui_controller.h"

namespace Solitaire::FreeCell {

void FreeCellUIController::OnCreate() {
    TableUIController::OnCreate();
    Locator<FreeCellUIController>::Set(this);
    _userData = &Record<FreeCellUserData>();
    FollowShowTimer(_userData->enableShowTimer);
}

}  // namespace Solitaire::FreeCell
