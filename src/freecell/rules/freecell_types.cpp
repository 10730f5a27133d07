/*
 * Builds the table that ties each FreeCell class to the name files know it by.
 */
#include "freecell/rules/freecell_types.h"

#include "cardgame/pipeline/solitaire_serialization_binder.h"
#include "freecell/rules/freecell_user_data.h"
#include "freecell/rules/move_cards_command.h"
#include "freecell/rules/statistics_data.h"

namespace Solitaire::FreeCell {

const GameCore::TypeModule& FreeCellTypes() {
    // The static is built on the first call, once even if several threads ask together, and the
    // reference handed back stays good until the program ends.
    static const GameCore::TypeModule kTypes{
        CommandType<MoveCardsCommand>("Solitaire.FreeCell.MoveCardsCommand", "fmv"),
        GameCore::Type::Of<FreeCellFinishPile, CardCollection>("Solitaire.FreeCell.FreeCellFinishPile"),
        GameCore::Type::Of<FreeCellUserData, GameCore::Data>("Solitaire.FreeCell.FreeCellUserData"),
        GameCore::Type::Of<StatisticsData, GameCore::Data>("Solitaire.FreeCell.StatisticsData"),
    };
    return kTypes;
}

}  // namespace Solitaire::FreeCell
