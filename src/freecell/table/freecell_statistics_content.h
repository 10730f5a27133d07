// The FreeCell statistics page: one block of figures with a button that resets them.
#pragma once

#include "freecell/rules/statistics_data.h"
#include "table/statistics_page.h"

namespace Solitaire::FreeCell {

// Splits the statistics page into a block that displays the figures and a page that makes this
// block from a template, redraws it from the statistics record and resets that record after a
// question.
class FreeCellStatisticsBlockUI final : public StatisticsBlockUI {
public:
    static FreeCellStatisticsBlockUI& Build(Object& root);

    void UpdateData(const StatisticsData& statistics);
};

class FreeCellStatisticsContent final : public StatisticsContent {
public:
    static FreeCellStatisticsContent& Build(Object& page, StandardDialog& standardDialog);

    FreeCellStatisticsContent(Template<FreeCellStatisticsBlockUI> blockTemplate, StandardDialog& standardDialog,
                              Object& transformContent)
        : StatisticsContent(standardDialog, transformContent), statisticsBlockTemplate(std::move(blockTemplate)) {}

    // Asks first.
    void ResetStatistic();

    // Kept from construction because the block itself is not made until OnCreate.
    Template<FreeCellStatisticsBlockUI> statisticsBlockTemplate;

private:
    void OnCreate() override;
    void UpdateStatistics() override;

    // This handle and the record pointer below are empty until OnCreate, so UpdateStatistics must
    // not run earlier.
    Handle<FreeCellStatisticsBlockUI> _statisticsBlock;
    StatisticsData* _statisticsData = nullptr;
};

}  // namespace Solitaire::FreeCell
