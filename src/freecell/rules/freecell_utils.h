// Where the runs are on a FreeCell table.
#pragma once

#include "freecell/rules/freecell_game_data.h"

namespace Solitaire::FreeCell::FreeCellUtils {

// The run from a card to the top of its pile: ranks falling by one, colours alternating.
inline SubCardCollection GetSubCollectionWithCardId(const FreeCellGameData& gameData, int cardId,
                                                    const CardCollection* tableau, bool expand) {
    return SubCardCollection::StartingAt(gameData.cardMap, cardId, tableau, FreeCellConstant::kRunRule, expand);
}

// How many cards on top the layout keeps well apart. It is more generous than the rule: the suits need only differ.
inline int GetRunsCount(const CardCollection& tableau) {
    return CountTopRun(tableau, [](const Card& lower, const Card& upper) {
        return lower.IsBuildingDown(upper) && !lower.IsSameSuit(upper);
    });
}

}  // namespace Solitaire::FreeCell::FreeCellUtils
