// The console's controls, and the look of each kind of row.
#pragma once

#include <string>

#include <imgui.h>

#include "devtools/view_builder.h"

namespace PocketTerminal::Widgets {

// A rounded plate that answers to the pointer, for the caller to write on. True when it is clicked.
bool Plate(const char* id, ImVec2 size, ImU32 colour);

// An icon alone, on a square plate that shows only under the pointer.
bool IconButton(const char* icon, float side);

// Takes the width that is left. An edit goes straight to its field; true when a category or a button is clicked.
bool Row(const UI::ViewBuilder::Row& row);

}  // namespace PocketTerminal::Widgets
