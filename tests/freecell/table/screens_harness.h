// The FreeCell interface on its own, without a game: its bars, sheets and dialogs over the records of a fresh player.
#pragma once

#include "freecell/rules/freecell_types.h"
#include "freecell/table/freecell_ui_controller.h"
#include "support/screens_harness.h"

namespace Testing {

class FreeCellScreensHarness : public ScreensHarness<Solitaire::FreeCell::FreeCellUIController> {
public:
    FreeCellScreensHarness() : ScreensHarness(Solitaire::FreeCell::FreeCellTypes()) {}
};

}  // namespace Testing
