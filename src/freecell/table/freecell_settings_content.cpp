// Scaffolding.
#include "freecell/table/freecell_settings_content.h"

namespace Solitaire::FreeCell {

FreeCellSettingsContent& FreeCellSettingsContent::Build(Object&) {
    throw std::logic_error("Scaffolding");
}
void FreeCellSettingsContent::OnCreate() {
    throw std::logic_error("Scaffolding");
}

}  // namespace Solitaire::FreeCell
