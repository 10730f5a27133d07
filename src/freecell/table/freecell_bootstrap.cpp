// Scaffolding.
#include "freecell/table/freecell_bootstrap.h"

namespace Solitaire::FreeCell {

void FreeCellBootstrap::OnCreate() {
    throw std::logic_error("Scaffolding");
}

}  // namespace Solitaire::FreeCell
