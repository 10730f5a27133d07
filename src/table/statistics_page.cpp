/*
 * Turns a record's figures into row texts, and ties a statistics page to its record and to the
 * reset dialog.
 */
#include "table/statistics_page.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "shell/config/common_utils.h"
#include "shell/prompts/standard_dialog.h"

namespace Solitaire {

std::string StatisticsText::Count(int games, int value) {
    return games == 0 ? kNone : std::to_string(value);
}

std::string StatisticsText::WinPercentage(int gamesPlayed, int gamesWon) {
    // The 100.0 makes the division a floating-point one: 1 win in 3 games gives "33.33%", where
    // whole numbers would lose the fraction.
    return gamesPlayed == 0 ? kNone : fmt::format("{:.2f}%", 100.0 * gamesWon / gamesPlayed);
}

// Truncating first keeps the format from rounding 2.7 up to 3, and adding 0.0 turns the negative
// zero left by -0.4 into a plain "0".
std::string StatisticsText::Truncated(int games, float value) {
    // Formatted rather than cast, which a damaged record's figure could overflow.
    return games == 0 ? kNone : fmt::format("{:.0f}", std::trunc(value) + 0.0);
}

std::string StatisticsText::Time(int games, int seconds) {
    return games == 0 ? kNone : CommonUtils::TimeToString(seconds);
}

std::string StatisticsText::TruncatedTime(int games, float seconds) {
    if (games == 0) return kNone;
    // NaN has to go before the clamp, which would let it through to a cast that is undefined for
    // it. The clamp then works in double, which holds the largest int exactly; 59.9 gives 59 and a
    // negative gives 0.
    const double whole = std::isnan(seconds) ? 0 : std::trunc(seconds);
    return CommonUtils::TimeToString(static_cast<int>(std::clamp<double>(whole, 0, std::numeric_limits<int>::max())));
}

void StatisticsBlockUI::Show(UI::Text& row, const char* caption, const std::string& value) {
    row.SetText(caption + value);
}

void StatisticsContent::Follow(GameCore::Data& record) {
    record.OnDataChanged.Add({this, &StatisticsContent::UpdateStatistics});
    UpdateStatistics();
}

void StatisticsContent::AskToReset(std::string content, Callback<> reset) {
    StandardDialog& dialog = *_standardDialog;
    dialog.title = "Reset Statistics";
    dialog.content = std::move(content);
    dialog.buttonAccept = "Reset";
    dialog.buttonCancel = "Cancel";
    dialog.closeOnAccept = true;
    dialog.Show({.OnAccept = std::move(reset)});
}

}  // namespace Solitaire
