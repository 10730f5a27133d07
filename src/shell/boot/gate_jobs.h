// The two jobs that can hold the start-up until the player acts.
#pragma once

#include "framework/job.h"
#include "shell/prompts/gdpr_dialog.h"
#include "shell/prompts/standard_dialog.h"

namespace Solitaire {

// Asks for consent, unless it has been given in an earlier run.
class GDPRJob final : public GameCore::CoroutineJob {
public:
    explicit GDPRJob(GDPRDialog& dialog) : _dialog(&dialog) {}

private:
    Routine ExecuteCoroutine() override;
    void AskForConsent();

    Handle<GDPRDialog> _dialog;
    bool _hasConsent = false;
};

// A version that is older than the configuration allows gets a link to the store, and no further.
class CheckForceUpdateJob final : public GameCore::CoroutineJob {
public:
    explicit CheckForceUpdateJob(StandardDialog& dialog) : _dialog(&dialog) {}

private:
    Routine ExecuteCoroutine() override;
    void DemandUpdate();

    Handle<StandardDialog> _dialog;
};

}  // namespace Solitaire
