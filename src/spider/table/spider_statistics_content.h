// The Spider statistics page: one block for each number of suits, each with a button that resets it alone.
#pragma once

#include "spider/rules/statistics_data.h"
#include "table/statistics_page.h"

namespace Solitaire::Spider {

class SpiderStatisticsBlockUI final : public StatisticsBlockUI {
public:
    static SpiderStatisticsBlockUI& Build(Object& root);

    // The title follows 1, 2 and 4 suits; any other number leaves it as it is.
    void UpdateData(const StatisticsSuit& statistics, int numberOfSuit);

private:
    Handle<UI::Text> _title;
    Handle<UI::Text> _highScore, _averageScore;
};

class SpiderStatisticsContent final : public StatisticsContent {
public:
    static SpiderStatisticsContent& Build(Object& page, StandardDialog& standardDialog);

    SpiderStatisticsContent(Template<SpiderStatisticsBlockUI> blockTemplate, StandardDialog& standardDialog,
                            Object& transformContent)
        : StatisticsContent(standardDialog, transformContent), statisticsBlockTemplate(std::move(blockTemplate)) {}

    // Asks first. A number other than 1 or 2 stands for 4 in the question, and resets nothing.
    void ResetStatistic(int numberOfSuit);

    Template<SpiderStatisticsBlockUI> statisticsBlockTemplate;

private:
    void OnCreate() override;
    void UpdateStatistics() override;

    Handle<SpiderStatisticsBlockUI> _statisticsBlock1, _statisticsBlock2, _statisticsBlock4;
    StatisticsData* _statisticsData = nullptr;
};

// "1 Suit", "2 Suits", "4 Suits"; empty for another number.
std::string SuitsName(int numberOfSuit);

}  // namespace Solitaire::Spider
