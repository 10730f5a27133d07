// Scaffolding.
#include "freecell/table/freecell_statistics_content.h"

namespace Solitaire::FreeCell {

FreeCellStatisticsBlockUI& FreeCellStatisticsBlockUI::Build(Object&) {
    throw std::logic_error("Scaffolding");
}
void FreeCellStatisticsBlockUI::UpdateData(const StatisticsData&) {
    throw std::logic_error("Scaffolding");
}
FreeCellStatisticsContent& FreeCellStatisticsContent::Build(Object&, StandardDialog&) {
    throw std::logic_error("Scaffolding");
}
void FreeCellStatisticsContent::ResetStatistic() {
    throw std::logic_error("Scaffolding");
}
void FreeCellStatisticsContent::OnCreate() {
    throw std::logic_error("Scaffolding");
}
void FreeCellStatisticsContent::UpdateStatistics() {
    throw std::logic_error("Scaffolding");
}

}  // namespace Solitaire::FreeCell
