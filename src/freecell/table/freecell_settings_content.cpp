/*
 * Fills the settings page from the player's record and writes the automatic-move switch back to
 * it, with a save, at each toggle.
 */
#include "freecell/table/freecell_settings_content.h"

namespace Solitaire::FreeCell {

void FreeCellSettingsContent::OnCreate() {
    _freecellUserData = &Record<FreeCellUserData>();
    FreeCellUserData& freecell = *_freecellUserData;
    // Set before the handler below is added, so that showing the stored value cannot cause a save.
    _toggleAutoMoveCard->SetIsOn(freecell.enableAutoMoveCards);
    SetUp({&freecell, &freecell.layoutDirection, &freecell.enableShowTimer, &freecell.enableGameAssistant});

    // The game reads it when its cards come to rest.
    _toggleAutoMoveCard->OnToggled.Add({this, [this](bool isOn) {
                                            _freecellUserData->enableAutoMoveCards = isOn;
                                            Saved(*_freecellUserData);
                                        }});
}

}  // namespace Solitaire::FreeCell
