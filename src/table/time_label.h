// The clock label of a table: "Time 01:23".
#pragma once

#include "cardgame/ui/base_ui_controller.h"

namespace Solitaire::Table {

void ShowTime(BaseUIController& ui, int seconds);

}  // namespace Solitaire::Table
