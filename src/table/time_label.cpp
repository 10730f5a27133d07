/*
 * Writes the elapsed seconds, formatted as a time, into the clock label.
 */
#include "table/time_label.h"

#include "shell/config/common_utils.h"

namespace Solitaire::Table {

void ShowTime(BaseUIController& ui, int seconds) {
    ui.textTimer->SetText("Time " + CommonUtils::TimeToString(seconds));
}

}  // namespace Solitaire::Table
