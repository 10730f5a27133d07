// What the prompts have in common.
#pragma once

#include "cardgame/ui/widgets.h"

namespace Solitaire::Widgets {

// A dialog's emblem, its heading and its text, which scrolls on a screen that is too low for it.
void DialogIcon(Object& panel, const std::string& icon);
UI::Text& DialogTitle(Object& panel, std::string text);
UI::Text& DialogText(Object& panel, std::string text);

// A row whose buttons share the width equally.
Object& ButtonRow(Object& panel);
CaptionedButton RowButton(Object& row, std::string name, std::string caption, Emphasis emphasis,
                          const std::string& icon = "", IconSide side = IconSide::Before);

}  // namespace Solitaire::Widgets
