/*
 * Renders the table as text and writes it to the log: the columns side by side, one line per card
 * position, then one line per stock pile. The executor returns false and logs nothing when the hub
 * holds no Spider game, the game is not yet initialized or no data changed.
 */
#include "spider/rules/log_board_action.h"

#include <algorithm>

#include "platform/core/log.h"
#include "spider/rules/spider_game_data.h"

namespace Solitaire::Spider {
namespace {

std::string BoardText(const SpiderGameData& game) {
    std::string text = fmt::format("#{} - {} - Data version: {}\n", game.seed, game.numberOfSuits, game.Version);

    text += "Tableau pile:\n";
    // The longest column sets the number of lines. With columns of six and five cards there are
    // six, and the shorter column shows "--- " in the last.
    const int rows = std::ranges::max_element(game.tableauPiles, {}, &CardCollection::Count)->Count();
    for (int row = 0; row < rows; ++row) {
        for (const CardCollection& column : game.tableauPiles) {
            text += row < column.Count() ? column.CardAt(row).ToString() + " " : "--- ";
        }
        text += '\n';
    }

    text += "\nDeal pile:\n";
    for (const CardCollection& stock : game.dealPiles) {
        for (int i = 0; i < stock.Count(); ++i) text += stock.CardAt(i).ToString() + "  ";
        text += '\n';
    }
    return text;
}

}  // namespace

bool LogBoardActionExecutor::Execute(const LogBoardAction&) {
    // The pointer form of the cast gives null for another kind of game, where a reference cast
    // would throw.
    const auto* game = dynamic_cast<const SpiderGameData*>(&DataSource().Data());
    if (!game || game->GameState == GameState::NotInitialized || !DataSource().DataChanged) return false;
    Log::Write(Log::Level::Warning, BoardText(*game));
    return true;
}

}  // namespace Solitaire::Spider
