/*
 * Asks for a rating after a win and stores the answer. OfferRating checks the record right away,
 * but the dialog is built by Ask only when the queued sequence runs; the dialog then gets
 * RecordRateAnswer as its callback.
 */
#include "table/rate_prompt.h"

#include "cardgame/signals.h"
#include "platform/core/clock.h"
#include "shell/config/common_utils.h"
#include "shell/config/rate_data.h"
#include "shell/prompts/rate_me_dialog.h"

namespace Solitaire::Table {

namespace {

void Ask(BaseUIController& ui) {
    RateMeDialog* dialog = nullptr;
    // A dialog that cannot be built costs only the question: the error is logged, and
    // RateShowSignal is not fired for a prompt nobody saw.
    try {
        dialog = &ui.rateMeDialogTemplate.Instantiate(&ui.Owner());
    } catch (const std::exception& error) {
        Log::Error("The rate prompt cannot be shown: {}", error.what());
        return;
    }
    SignalHub::Fire<RateShowSignal>();
    dialog->Show(&RecordRateAnswer);
}

}  // namespace

void OfferRating(BaseUIController& ui, AnimationController& animations, int dataVersion) {
    if (!Record<RateData>().CanShowRate(Record<RateConfig>())) return;
    auto ask = Tween::Sequence();
    ask->AppendCallback({&ui, [&ui] { Ask(ui); }});
    animations.Enqueue(ask, dataVersion);
}

void RecordRateAnswer(RateResult result) {
    RateData& rate = Record<RateData>();
    switch (result) {
        case RateResult::Rate:
            rate.status = RateStatus::Rated;
            if (const std::string& url = Record<AppInfos>().StoreUrl(); !url.empty()) CommonUtils::OpenPage(url);
            break;
        // The one answer that clears the counters, so BookWinForRating counts up from zero again.
        case RateResult::RateNotnow:
            rate.gamesWon = 0;
            rate.winStreak = 0;
            rate.status = RateStatus::NotShowYet;
            break;
        case RateResult::FeedbackNotNow:
        case RateResult::SendFeedback: rate.status = RateStatus::WaiveOnThisVersion; break;
    }
    // The time of the answer, not of the dialog's appearance.
    rate.lastShowTime = Clock::UnixSeconds();
    rate.Save(true);

    // Fired after the save, so listeners find the new status in the record.
    RateResultSignal signal;
    signal.result = result;
    SignalHub::Fire(signal);
}

}  // namespace Solitaire::Table
