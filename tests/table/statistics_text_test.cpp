#include <gmock/gmock.h>

#include "shell/config/common_utils.h"
#include "table/statistics_page.h"

namespace Solitaire {
namespace {

TEST(StatisticsTextTest, FiguresAreWrittenAsTheRowsShowThem) {
    using namespace StatisticsText;
    const std::pair<std::string, std::string> cases[] = {
        {Count(0, 5), "-"},
        {WinPercentage(0, 0), "-"},
        {TruncatedTime(0, 10), "-"},
        {Count(3, 12), "12"},
        {WinPercentage(3, 2), "66.67%"},
        {WinPercentage(4, 4), "100.00%"},
        {Truncated(3, 12.9f), "12"},
        {Truncated(3, -0.5f), "0"},
        {Time(1, 125), "02:05"},
        {TruncatedTime(3, 95.7f), "01:35"},
        // A damaged record's figures are shown, not trusted.
        {Truncated(1, 3e9f), "3000000000"},
        {TruncatedTime(1, 1e12f), CommonUtils::TimeToString(std::numeric_limits<int>::max())},
        {TruncatedTime(1, -5), "00:00"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

}  // namespace
}  // namespace Solitaire
