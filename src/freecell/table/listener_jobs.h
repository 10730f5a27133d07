// Two start-up jobs that turn the table's signals into things outside it: analytics events and user properties, and
// sound effects. FreeCell reports and plays what both games have, with its own statistics and settings.
#pragma once

#include "table/analytics_listener_job.h"
#include "table/audio_listener_job.h"

namespace Solitaire::FreeCell {

class InitAnalyticsListenerJob final : public AnalyticsListenerJob {
public:
    InitAnalyticsListenerJob();

private:
    void TrackGameSettings() override;
    UserStats GetUserStats() const override;
};

class InitAudioListenerJob final : public AudioListenerJob {};

}  // namespace Solitaire::FreeCell
