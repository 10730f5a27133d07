/*
 * Drives the dialogs for consent, forced update, rating and mail by tapping their buttons by name.
 * A job or a callback waits for the answer, and the tests check its state or result together with
 * the opened urls and fired signals. Time is run between the steps so that a dialog can open
 * before it is tapped and close after it.
 */
#include "cardgame/signals.h"
#include "platform/core/application.h"
#include "platform/core/preferences.h"
#include "platform/services/local/local_services.h"
#include "shell/boot/gate_jobs.h"
#include "shell/config/config_records.h"
#include "shell/layout/universal_ui.h"
#include "shell/prompts/rate_me_dialog.h"
#include "support/table_harness.h"

namespace Solitaire {
namespace {

using GameCore::JobState;
using testing::ElementsAre;
using testing::IsEmpty;

class PromptTest : public Testing::TableHarness {
public:
    template <class Dialog, class... Args>
    Dialog& Make(Args... args) {
        // Every dialog gets the same object name, so IsShown("Dialog") works for whichever was
        // made.
        return TemplateOf<Dialog>("Dialog", args...).Instantiate(&canvas);
    }

    template <class Job, class Dialog>
    GameCore::JobPtr RunGate(Dialog& dialog) {
        const GameCore::JobPtr job = std::make_shared<Job>(dialog);
        job->Run();
        RunSeconds(0.3);
        return job;
    }

    void Answer(const std::string& button) {
        Tap(button);
        RunSeconds(0.5);
    }

    // The version code turns up again as "(7)" in the subject of the feedback mail.
    Platform::LocalServices services{{.versionCode = 7}};
    Object& canvas = GameCore::UniversalUI::UniversalUI::AddCanvas(Object::Create("Canvas")).Owner();
};

TEST_F(PromptTest, ConsentHoldsTheStartUntilItIsGivenAndIsThenRemembered) {
    auto& dialog = Make<GDPRDialog>();
    const auto first = RunGate<GDPRJob>(dialog);
    Photograph("consent");
    Answer("gdpr_privacy");
    // The pattern allows no space in the address, so a folder with a space in its name has to be
    // escaped.
    ASSERT_THAT(window.openedUrls, ElementsAre(testing::MatchesRegex("file:///[^ ]*/privacy.html")));
    EXPECT_TRUE(Files::Exists(Application::AssetsPath() / "privacy.html"));
    // Reading the privacy page is not an answer, so the job goes on waiting.
    EXPECT_EQ(first->State(), JobState::Running);

    Answer("gdpr_accept");
    EXPECT_EQ(first->State(), JobState::Finish);

    // Loading the preferences again drops what was not saved. The second job must finish from the
    // stored consent alone, without showing the dialog.
    Preferences::Load();
    EXPECT_EQ(RunGate<GDPRJob>(dialog)->State(), JobState::Finish);
    EXPECT_FALSE(IsShown("Dialog"));
}

TEST_F(PromptTest, OnlyAnOlderVersionIsSentToTheStoreAndItNeverGetsPast) {
    SignalHub::Bind<ForceUpdateShowSignal>([&](const ForceUpdateShowSignal&) { trace.push_back("show"); });
    SignalHub::Bind<ForceUpdateClickSignal>([&](const ForceUpdateClickSignal&) { trace.push_back("click"); });
    auto& dialog = Make<StandardDialog>();
    auto& infos = Record<AppInfos>();
    infos.playStoreUrl = "https://store.example";
    infos.forceUpdateButton = "Update";

    // None of these holds the start: no version, the running one, an older one, and "9.x", which
    // is not taken as a version although it begins with a 9.
    for (const std::string_view version : {std::string_view(), Application::Version(), {"0.9"}, {"9.x"}}) {
        infos.forceUpdateVersion = version;
        EXPECT_EQ(RunGate<CheckForceUpdateJob>(dialog)->State(), JobState::Finish) << version;
    }
    EXPECT_THAT(trace, IsEmpty());

    infos.forceUpdateVersion = "99";
    const auto gate = RunGate<CheckForceUpdateJob>(dialog);
    Answer("dialog_accept");
    // The url is changed while the dialog is open, so it is read at each tap. The store's url
    // serves as long as this one is empty.
    infos.forceUpdateUrl = "https://update.example";
    Answer("dialog_accept");
    // A file url is not opened but warned of. The tap still fires its signal, which is why there
    // are three clicks for two opened urls.
    infos.forceUpdateUrl = "file:///bin/sh";
    Answer("dialog_accept");
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("file:///bin/sh")));
    EXPECT_THAT(window.openedUrls, ElementsAre("https://store.example", "https://update.example"));
    EXPECT_THAT(trace, ElementsAre("show", "click", "click", "click"));
    EXPECT_FALSE(IsShown("dialog_cancel"));
    // Neither a tap nor a cancel button ends the job, so jobs queued behind it in a sequence don't
    // get their turn.
    EXPECT_EQ(gate->State(), JobState::Running);
}

TEST_F(PromptTest, TheRatePromptGivesOneAnswerAndOnlyFeedbackOpensAMail) {
    const std::tuple<const char*, const char*, RateResult> roads[] = {
        {"rate_like", "rate_rate", RateResult::Rate},
        {"rate_like", "rate_not_now", RateResult::RateNotnow},
        {"rate_dont_like", "rate_feedback_not_now", RateResult::FeedbackNotNow},
        {"rate_dont_like", "rate_feedback", RateResult::SendFeedback},
    };
    for (const auto& [first, second, expected] : roads) {
        // Checked at the start of each road, so none of the earlier ones may have opened anything.
        // The feedback road has to be the last, as it opens the mail.
        EXPECT_THAT(window.openedUrls, IsEmpty());
        std::vector<RateResult> answers;
        Make<RateMeDialog>("QW").Show([&](RateResult result) { answers.push_back(result); });
        RunSeconds(0.3);
        Photograph("rate");
        Answer(first);
        Photograph(first);
        // The second button is tapped twice in a row, and the callback must still hear a single
        // answer.
        Tap(second);
        Answer(second);
        EXPECT_THAT(answers, ElementsAre(expected));
        // An answered dialog removes itself from the canvas, which also clears the name "Dialog"
        // for the next road.
        EXPECT_THAT(canvas.Children(), IsEmpty());
    }
    // Unescaped, the subject reads "[QW - version(7)] Feature Request", with the running version
    // in its place.
    EXPECT_THAT(window.openedUrls,
                ElementsAre(fmt::format("mailto:?to=support%40brimvale.example&subject=%5BQW%20-%20{}%287%29%5D%20"
                                        "Feature%20Request&body=",
                                        Application::Version())));
}

TEST_F(PromptTest, AMailKeepsItsPlusSignsAndAnUnknownClientIsTheSystems) {
    // A bare plus sign can be read as a space in a query, so it becomes %2B. The ampersand in the
    // body becomes %26, or "&cc=c" would add a parameter of its own.
    EXPECT_EQ((EmailClient{.urlTemplate = "x:__to__?s=__subject__&b=__body__"}.GetUrl("a+b", "1 + 1", "&cc=c")),
              "x:a%2Bb?s=1%20%2B%201&b=%26cc%3Dc");

    Make<EmailPickerDialog>().SendEmail("mail_app");
    // No client is called pigeon, so the system's own mail address form is used, which has a "to"
    // field where that of mail_app has none.
    Make<EmailPickerDialog>().SendEmail("pigeon");
    RunSeconds(0.3);
    EXPECT_THAT(window.openedUrls, ElementsAre("mailto:?subject=&body=", "mailto:?to=&subject=&body="));
    EXPECT_THAT(canvas.Children(), IsEmpty());
}

}  // namespace
}  // namespace Solitaire
