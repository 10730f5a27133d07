/*
 * Shows the statistics for 1, 2 and 4 suits in three blocks and resets one of them on request. On
 * creation the page copies its template three times, ties each copy's reset to its number of
 * suits, and then follows the statistics record. UpdateStatistics hands each block its own part of
 * that record, and a reset clears one part and saves.
 */
#include "spider/table/spider_statistics_content.h"

namespace Solitaire::Spider {

std::string SuitsName(int numberOfSuit) {
    switch (numberOfSuit) {
        case 1: return "1 Suit";
        case 2: return "2 Suits";
        case 4: return "4 Suits";
        default: return "";
    }
}

void SpiderStatisticsBlockUI::UpdateData(const StatisticsSuit& statistics, int numberOfSuit) {
    using namespace StatisticsText;
    // An unknown number gives an empty name and keeps the old title, but the figures below are
    // still replaced.
    if (const std::string name = SuitsName(numberOfSuit); !name.empty()) _title->SetText(name);

    const int won = statistics.gamesWon;
    ShowSharedRows(statistics);
    // The tag that ends the caption starts the figure halfway across, so the figures line up under
    // one another.
    Show(*_highScore, "High score <pos=50%>", Count(won, statistics.highScore));
    Show(*_averageScore, "Average score <pos=50%>", Truncated(won, statistics.averageScore));
}

void SpiderStatisticsContent::OnCreate() {
    const auto copy = [this](int numberOfSuit) {
        // The number is captured by value because the listener runs long after this lambda has
        // returned.
        auto& block = AddBlock(statisticsBlockTemplate, {this, [this, numberOfSuit] { ResetStatistic(numberOfSuit); }});
        block.Owner().name = SuitsName(numberOfSuit) + " statistics";
        return &block;
    };
    _statisticsBlock1 = copy(1);
    _statisticsBlock2 = copy(2);
    _statisticsBlock4 = copy(4);

    _statisticsData = &Record<StatisticsData>();
    // Comes last, because UpdateStatistics goes through all three blocks and the record, which
    // must be set by the time it runs.
    Follow(*_statisticsData);
}

void SpiderStatisticsContent::UpdateStatistics() {
    _statisticsBlock1->UpdateData(_statisticsData->oneSuit, 1);
    _statisticsBlock2->UpdateData(_statisticsData->twoSuits, 2);
    _statisticsBlock4->UpdateData(_statisticsData->fourSuits, 4);
}

void SpiderStatisticsContent::ResetStatistic(int numberOfSuit) {
    const std::string name = SuitsName(numberOfSuit == 1 || numberOfSuit == 2 ? numberOfSuit : 4);
    // The number is captured as it was passed, not as it was named in the question: 3 is asked
    // about as "4 Suits" but matches none of the branches.
    AskToReset("Are you sure you want to reset statistics of <b>[" + name + "]?", {this, [this, numberOfSuit] {
                                                                                       StatisticsData& data =
                                                                                           *_statisticsData;
                                                                                       if (numberOfSuit == 1)
                                                                                           data.oneSuit = {};
                                                                                       if (numberOfSuit == 2)
                                                                                           data.twoSuits = {};
                                                                                       if (numberOfSuit == 4)
                                                                                           data.fourSuits = {};
                                                                                       // Reached on each confirmed reset, after the chosen
                                                                                       // part has gone back to its default values.
                                                                                       data.Save(true);
                                                                                   }});
}

}  // namespace Solitaire::Spider
