// The FreeCell settings page: the automatic moves, above the rows that both games have.
#pragma once

#include "freecell/rules/freecell_user_data.h"
#include "table/settings_content.h"

namespace Solitaire::FreeCell {

class FreeCellSettingsContent final : public SettingsContent {
public:
    // Fills the page.
    static FreeCellSettingsContent& Build(Object& page);

    FreeCellSettingsContent(Handle<ToggleButton> toggleAutoMoveCard, Rows rows)
        : SettingsContent(std::move(rows)), _toggleAutoMoveCard(std::move(toggleAutoMoveCard)) {}

private:
    void OnCreate() override;

    Handle<ToggleButton> _toggleAutoMoveCard;
    FreeCellUserData* _freecellUserData = nullptr;
};

}  // namespace Solitaire::FreeCell
