/*
 * Shows the statistics record in a single block and clears it on request. OnCreate makes the block
 * and finds the record, UpdateStatistics passes the one to the other, and the clearing waits in
 * the callback given to AskToReset.
 */
#include "freecell/table/freecell_statistics_content.h"

namespace Solitaire::FreeCell {

void FreeCellStatisticsBlockUI::UpdateData(const StatisticsData& statistics) {
    ShowSharedRows(statistics);
}

void FreeCellStatisticsContent::OnCreate() {
    _statisticsBlock = &AddBlock(statisticsBlockTemplate, {this, &FreeCellStatisticsContent::ResetStatistic});
    _statisticsData = &Record<StatisticsData>();
    // UpdateStatistics dereferences both pointers, so they are set before the page follows the
    // record.
    Follow(*_statisticsData);
}

void FreeCellStatisticsContent::UpdateStatistics() {
    _statisticsBlock->UpdateData(*_statisticsData);
}

void FreeCellStatisticsContent::ResetStatistic() {
    // The save redraws the block.
    AskToReset("Are you sure you want to reset the statistics?", {this, [this] {
                                                                      _statisticsData->Clear();
                                                                      _statisticsData->Save(true);
                                                                  }});
}

}  // namespace Solitaire::FreeCell
