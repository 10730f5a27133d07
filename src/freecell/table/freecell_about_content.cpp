/*
 * Gives the shared about page the FreeCell interface controller's object as picker parent.
 */
#include "freecell/table/freecell_about_content.h"

#include "freecell/table/freecell_ui_controller.h"

namespace Solitaire::FreeCell {

Object& FreeCellAboutContent::PickerParent() const {
    return Locator<FreeCellUIController>::Instance()->Owner();
}

}  // namespace Solitaire::FreeCell
