#include "freecell/rules/freecell_types.h"

#include "cardgame/pipeline/solitaire_serialization_binder.h"
#include "freecell/rules/move_cards_command.h"

namespace Solitaire::FreeCell {

const GameCore::TypeModule& FreeCellTypes() {
    static const GameCore::TypeModule kTypes{
        CommandType<MoveCardsCommand>("Solitaire.FreeCell.MoveCardsCommand", "fmv"),
        GameCore::Type::Of<FreeCellFinishPile, CardCollection>("Solitaire.FreeCell.FreeCellFinishPile"),
    };
    return kTypes;
}

}  // namespace Solitaire::FreeCell
