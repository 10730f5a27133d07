// Scaffolding.
#include "freecell/table/freecell_about_content.h"

namespace Solitaire::FreeCell {

FreeCellAboutContent& FreeCellAboutContent::Build(Object&) {
    throw std::logic_error("Scaffolding");
}
Object& FreeCellAboutContent::PickerParent() const {
    throw std::logic_error("Scaffolding");
}

}  // namespace Solitaire::FreeCell
