/*
 * Reports game events to the table and checks what the player is offered next: the no-moves
 * dialog, the solution offer beside it, the rating prompt and the way into a replay. The
 * constructor binds listeners that write a line into the shared trace for the signals of interest,
 * and Take() hands over the lines gathered since its last call. Much of the feedback waits in the
 * animation queue, so time usually has to run between a report and its checks.
 */
#include "feedback_rig.h"
#include "platform/core/clock.h"
#include "shell/config/rate_data.h"
#include "shell/prompts/rate_me_dialog.h"
#include "shell/prompts/standard_dialog.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/table/replay_game_controller.h"
#include "spider/table/spider_dialogs.h"
#include "spider_screens_harness.h"
#include "table/rate_prompt.h"

namespace Solitaire::Spider {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PromptFeedbackTest : public FeedbackTest {
public:
    PromptFeedbackTest() {
        // Column 0 ends in a six and a five of different suits. The assistant test needs exactly
        // that pair, to find the six covered and the five left open.
        Arrange(AmongKings({{0, "-3D 6D 5S"}, {1, "9S"}, {2, "6H"}}));
        RunSeconds(0.1);
        // Emptied so that a later check can tell a label nobody has written to from one that shows
        // a score.
        ui->textScore->SetText("");
        Trace<OutOfMovesSignal>("out of moves");
        Trace<UndoRequestSignal>("undo");
        Trace<RateShowSignal>("rate show");
        // Bound by hand because the line carries the signal's values: a request without a seed or
        // a win reads "new game 0 false".
        SignalHub::Bind<NewGameRequestSignal>(
            [this](const NewGameRequestSignal& signal) {
                trace.push_back(fmt::format("new game {} {}", signal.seed, signal.isWin));
            },
            true);
        SignalHub::Bind<RateResultSignal>(
            [this](const RateResultSignal& signal) { trace.push_back(fmt::format("rated {}", int(signal.result))); },
            true);

        RateConfig& config = Record<RateConfig>();
        config.enable = true;
        // Both addresses are the same, so the expected link does not depend on which of the two is
        // opened.
        Record<AppInfos>().playStoreUrl = Record<AppInfos>().appStoreUrl = "https://store.example/solitaire";
        ui->rateMeDialogTemplate = TemplateOf<RateMeDialog>("Rate me", std::string("[QZ - "));
    }

    StandardDialog& Dialog() const { return *ui->standardDialog; }
    RateData& Rate() const { return Record<RateData>(); }
    int Version() const { return rig.Game().Version; }
};

// The event is reported twice because an answer closes the question: the first round accepts and
// gets a new deal, the second cancels and gets the undo.
TEST_F(PromptFeedbackTest, OutOfMovesOffersANewDealOrTheUndoOnceTheTurnHasPlayed) {
    Report(OutOfMovesEvent());
    RunSeconds(0.1);
    EXPECT_THAT(Take(), ElementsAre("out of moves"));
    EXPECT_EQ(Dialog().title, "No more moves!");
    EXPECT_EQ(Dialog().content, "You have run out of moves. Good game!");
    EXPECT_EQ(Dialog().buttonAccept, "New Game");
    EXPECT_EQ(Dialog().buttonCancel, "Undo");

    Dialog().OnAcceptClicked();
    EXPECT_THAT(Take(), ElementsAre("new game 0 false"));

    Report(OutOfMovesEvent());
    RunSeconds(0.5);
    Dialog().OnCancelClicked();
    EXPECT_THAT(Take(), ElementsAre("out of moves", "undo"));
}

// Beside "No more moves!" the solution is offered only for a deal whose stored solution the replay takes, and only by
// an ads system that knows "reward_solution" enabled or not at all. Taken, the offer closes both dialogs; the solution
// comes at once when it is unlocked already or no video can be shown, and otherwise only once a video has been watched
// to its end.
TEST_F(PromptFeedbackTest, OutOfMovesOffersAReplayableSolutionAndGivesItAfterTheVideoIfAnyIsToBeWatched) {
    // None leaves the deal without a record, while Refused has a record whose text the replay does
    // not take. Both must end without an offer.
    enum class Stored { None, Refused, Replayable };
    // None means that no ads system is registered at all, and Unknown that there is one whose
    // placement list is empty.
    enum class Ads { None, Unknown, Enabled, Disabled };
    // Unlocked sets the game's own flag and leaves the ads without a video, so nothing but the
    // flag can be what gives the solution.
    enum class Watch { Unlocked, NoVideo, Video };
    struct Case {
        Stored stored;
        Ads ads;
        Watch watch;
        bool offers;
    };
    // The first six rows each lack one condition or more; the last six are the two ads states that
    // permit the offer, times the three ways to get the solution.
    const Case cases[] = {
        {Stored::None, Ads::Unknown, Watch::NoVideo, false},
        {Stored::None, Ads::Enabled, Watch::Video, false},
        {Stored::Refused, Ads::Unknown, Watch::NoVideo, false},
        {Stored::Refused, Ads::Enabled, Watch::Video, false},
        {Stored::Replayable, Ads::None, Watch::NoVideo, false},
        {Stored::Replayable, Ads::Disabled, Watch::Video, false},
        {Stored::Replayable, Ads::Unknown, Watch::Unlocked, true},
        {Stored::Replayable, Ads::Unknown, Watch::NoVideo, true},
        {Stored::Replayable, Ads::Unknown, Watch::Video, true},
        {Stored::Replayable, Ads::Enabled, Watch::Unlocked, true},
        {Stored::Replayable, Ads::Enabled, Watch::NoVideo, true},
        {Stored::Replayable, Ads::Enabled, Watch::Video, true},
    };
    world.Build([&] {
        ui->watchAdBottomDialog =
            &TemplateOf<SpiderWatchAdBottomDialog>("Solution bottom offer").Instantiate(&ui->Owner());
    });
    SignalHub::Bind<ViewMatchSolutionSignal>(
        [this](const ViewMatchSolutionSignal& signal) {
            trace.push_back(fmt::format("solution undo {}", signal.undo));
        },
        true);

    for (int seed = 10'000'100; const Case& c : cases) {
        SCOPED_TRACE(fmt::format("stored {}, ads {}, watch {}", int(c.stored), int(c.ads), int(c.watch)));
        ++seed;  // a deal of its own, which nothing has been asked about
        if (c.stored != Stored::None) {
            // As the first step of a deal "d:14" can be replayed and "d:13" cannot.
            Record<SolvedMatchesData>().Add({{seed, 1, 1, c.stored == Stored::Replayable ? "d:14" : "d:13"}});
        }
        rig.Game().seed = seed;
        rig.Game().unlockSolution = c.watch == Watch::Unlocked;
        // The test keeps its own pointer, since it later asks which placement was shown and ends
        // the video itself.
        auto ads = std::make_shared<Testing::NotedAds>();
        ads->hasVideo = c.watch == Watch::Video;
        if (c.ads == Ads::Enabled || c.ads == Ads::Disabled) {
            ads->placements.push_back({.id = "reward_solution", .enable = c.ads == Ads::Enabled});
        }
        Locator<GameCore::IAdsSystem>::Set(c.ads == Ads::None ? nullptr : ads);

        Report(OutOfMovesEvent());
        RunSeconds(0.5);
        EXPECT_THAT(Take(), ElementsAre("out of moves"));
        EXPECT_EQ(Dialog().title, "No more moves!");
        ASSERT_EQ(ui->watchAdBottomDialog->IsShow(), c.offers);
        if (!c.offers) {
            // Answers the dialog that is still open, so that the next case starts from a closed
            // one.
            Dialog().OnCancelClicked();
            EXPECT_THAT(Take(), ElementsAre("undo"));
            RunSeconds(0.5);
            continue;
        }

        ui->watchAdBottomDialog->OnWatchClicked();
        RunSeconds(0.5);
        EXPECT_FALSE(ui->watchAdBottomDialog->IsShow());
        EXPECT_FALSE(Dialog().Owner().IsActive());
        if (c.watch == Watch::Video) {
            EXPECT_THAT(Take(), IsEmpty()) << "not before the video has been watched";
            EXPECT_EQ(ads->shownPlacement, "reward_solution");
            // Until this call the trace had to stay empty, although both dialogs were already
            // gone.
            ads->Complete();
        } else {
            EXPECT_FALSE(ads->shown);
        }
        EXPECT_THAT(Take(), ElementsAre("solution undo true"));
    }
}

// A turn of screen finishes every queued animation at once, and what waited behind them must happen all the same.
TEST_F(PromptFeedbackTest, QueuedFeedbackStillHappensWhenTheQueueIsFinishedAtOnce) {
    Settings().enableGameAssistant = true;
    shared->animController.Async = true;
    // Ten seconds of nothing at the head of the queue hold back all that is reported below, so
    // after 0.1 s neither a signal nor a score may have come through.
    auto blocker = Tween::Sequence();
    blocker->AppendInterval(10);
    shared->animController.Enqueue(blocker, Version());

    Report(UpdateScoreEvent(480));
    Report(GameAssistantEvent());
    Report(OutOfMovesEvent());
    Report(CheckShowRateEvent());
    RunSeconds(0.1);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(ui->textScore->GetText(), "");

    shared->animController.CompleteAll();
    RunSeconds(0.5);
    EXPECT_EQ(ui->textScore->GetText(), "Score 480");
    EXPECT_TRUE(Top(0, 1).IsShowCover());  // the six cannot take the five of another suit along
    EXPECT_FALSE(Top(0).IsShowCover());
    // The signals keep the order of their reports, even though the queue was finished in one go.
    EXPECT_THAT(Take(), ElementsAre("out of moves", "rate show"));
    EXPECT_EQ(Dialog().title, "No more moves!");
}

TEST_F(PromptFeedbackTest, EachRateAnswerIsStoredAtOnceAndOnlyARatingOpensTheStore) {
    struct Case {
        RateResult result;
        RateStatus status;
        int counters;  // won games and streak afterwards
        bool opensStore;
    };
    // Both counters start at 4. RateNotnow sets them to 0 and keeps the status at NotShowYet,
    // while the other three answers leave them at 4.
    const Case cases[] = {{RateResult::Rate, RateStatus::Rated, 4, true},
                          {RateResult::RateNotnow, RateStatus::NotShowYet, 0, false},
                          {RateResult::FeedbackNotNow, RateStatus::WaiveOnThisVersion, 4, false},
                          {RateResult::SendFeedback, RateStatus::WaiveOnThisVersion, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.result));
        Rate().gamesWon = Rate().winStreak = 4;
        // Zeroed so that finding the current time afterwards proves that this answer wrote it.
        Rate().lastShowTime = 0;
        // The version must rise by exactly one, however many fields the answer changes.
        const int saves = Rate().Version;
        window.openedUrls.clear();

        Table::RecordRateAnswer(c.result);
        EXPECT_EQ(Rate().status, c.status);
        EXPECT_EQ(Rate().gamesWon, c.counters);
        EXPECT_EQ(Rate().winStreak, c.counters);
        EXPECT_EQ(Rate().lastShowTime, Clock::UnixSeconds());
        EXPECT_EQ(Rate().Version, saves + 1);
        EXPECT_EQ(window.openedUrls.size(), c.opensStore ? 1u : 0u);
        EXPECT_THAT(Take(), ElementsAre(fmt::format("rated {}", int(c.result))));
    }
}

TEST_F(PromptFeedbackTest, ThePromptAsksAfterTheTurnAndAMissingDialogIsOnlyLogged) {
    Report(CheckShowRateEvent());
    RunSeconds(0.1);
    EXPECT_THAT(Take(), ElementsAre("rate show"));
    // The prompt is looked up by the name its template was given in the constructor.
    Object* prompt = FindNamed(ui->Owner(), "Rate me");
    ASSERT_NE(prompt, nullptr);
    RateMeDialog* dialog = prompt->Find<RateMeDialog>();
    dialog->OnLikeIt();
    RunSeconds(1);
    dialog->OnRate();
    RunSeconds(1);
    EXPECT_THAT(Take(), ElementsAre(fmt::format("rated {}", int(RateResult::Rate))));
    EXPECT_THAT(window.openedUrls, ElementsAre("https://store.example/solitaire"));
    EXPECT_EQ(FindNamed(ui->Owner(), "Rate me"), nullptr);

    // Rated players are not asked again.
    Report(CheckShowRateEvent());
    RunSeconds(0.1);
    EXPECT_THAT(Take(), IsEmpty());

    // The status has to be put back first: a rated player is not asked, and the missing template
    // would never be noticed.
    Rate().status = RateStatus::NotShowYet;
    ui->rateMeDialogTemplate = {};
    Report(CheckShowRateEvent());
    RunSeconds(0.1);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("The rate prompt cannot be shown")));
}

TEST_F(PromptFeedbackTest, TheTableMakesWayForTheReplayAndComesBackWhenItCannotStart) {
    // Stands in for a replay that fails while it is created. It notes whether cards and outlines
    // show at that moment, then throws; the return type is spelled out because a body that only
    // throws would be deduced as void.
    ui->replayControllerTemplate = {
        "Replay", [this](Object&) -> SpiderReplayGameController& {
            trace.push_back(fmt::format("cards {} outlines {}", shared->playingCardRoot->IsActive(),
                                        shared->cardPlaceHolderRoot->IsActive()));
            throw std::runtime_error("There is no solution to show");
        }};
    Report(ViewSolutionStartEvent());
    // No time has run since the report, so the table was hidden before the replay was created,
    // within the same call.
    EXPECT_THAT(Take(), ElementsAre("cards false outlines false"));
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("There is no solution to show")));

    RunSeconds(0.6);
    EXPECT_TRUE(shared->playingCardRoot->IsActive());
    EXPECT_TRUE(shared->cardPlaceHolderRoot->IsActive());
    EXPECT_TRUE(ui->IsShowBottomBar());
    EXPECT_TRUE(ui->buttonSolution->interactable);
}

}  // namespace
}  // namespace Solitaire::Spider
