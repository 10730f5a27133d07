// Two start-up jobs that turn the table's signals into things outside it: analytics events and user properties, and
// sound effects. Spider adds to what both games report its difficulty dialog, its number of suits, its statistics
// over the three numbers of suits and the steps of its tutorial; and to what they play, a run that flies home.
#pragma once

#include "table/analytics_listener_job.h"
#include "table/audio_listener_job.h"

namespace Solitaire::Spider {

class InitAnalyticsListenerJob final : public AnalyticsListenerJob {
public:
    InitAnalyticsListenerJob();

private:
    void BindGameSignals() override;
    void TrackGameSettings() override;
    UserStats GetUserStats() const override;
    void OnGameEnded(int seed, GameType gameType, bool isWin) override;
};

class InitAudioListenerJob final : public AudioListenerJob {
    void BindGameSounds() override;
};

}  // namespace Solitaire::Spider
