// The interface that both tables have, for their scene builders to complete: the bars with their labels, the settings
// and theme sheets, the standard dialog and the toast.
#pragma once

#include "cardgame/ui/base_ui_controller.h"

namespace Solitaire {

// Later layers lie in front of earlier ones.
struct Hud {
    Object& buttonRow;  // holds the two sheets' buttons so far
    SettingDialog& settings;
    Object& dialogLayer;  // behind the standard dialog
    Object& dealIcon;     // a die before the deal number, hidden, for a game whose label holds none of its own
};

// Makes the controller's object a canvas and fills it.
Hud BuildHud(BaseUIController& controller);

// The settings sheet's tabs, for a game's pages to fill.
struct SheetPages {
    Object& settings;
    Object& statistics;
    Object& about;
};

SheetPages BuildSheetPages(SettingDialog& sheet);

// A translucent bar along the bottom edge, for bar buttons.
Object& BuildButtonBar(Object& parent, std::string name);

}  // namespace Solitaire
