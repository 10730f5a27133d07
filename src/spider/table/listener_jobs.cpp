// Scaffolding: replaced by the real listeners.
#include "spider/table/listener_jobs.h"

#include <stdexcept>

namespace Solitaire::Spider {

InitAnalyticsListenerJob::InitAnalyticsListenerJob() = default;
void InitAnalyticsListenerJob::Execute() {
    throw std::logic_error("not built yet");
}
void InitAudioListenerJob::Execute() {
    throw std::logic_error("not built yet");
}

}  // namespace Solitaire::Spider
