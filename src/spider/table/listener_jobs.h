// Two start-up jobs that turn the table's signals into things outside it: analytics events and user properties, and
// sound effects.
#pragma once

#include "framework/job.h"

namespace Solitaire::Spider {

class InitAnalyticsListenerJob final : public GameCore::Job {
public:
    InitAnalyticsListenerJob();

private:
    void Execute() override;

    float _startBoostrapTime = 0;
};

class InitAudioListenerJob final : public GameCore::Job {
    void Execute() override;
};

}  // namespace Solitaire::Spider
