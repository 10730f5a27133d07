// Scaffolding.
#include "freecell/table/listener_jobs.h"

#include "freecell/table/freecell_scene.h"
#include "persistence/data_system.h"

namespace Solitaire::FreeCell {

InitAnalyticsListenerJob::InitAnalyticsListenerJob() : AnalyticsListenerJob(kGameSceneName) {}
void InitAnalyticsListenerJob::TrackGameSettings() {
    throw std::logic_error("Scaffolding");
}
AnalyticsListenerJob::UserStats InitAnalyticsListenerJob::GetUserStats() const {
    throw std::logic_error("Scaffolding");
}

}  // namespace Solitaire::FreeCell
