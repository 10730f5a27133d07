/*
 * Drives Spider's dialogs and bars by touching controls by name, then checks what is on screen and
 * what the dialogs answered. Callbacks and signals write their answers as strings into one shared
 * list, `trace`, so a test can check both that something was answered and in which order. A test
 * that goes through several rounds empties the list with `std::exchange` as it checks it, or the
 * next round would see old answers. Dialogs need some simulated time after `Show` before they are
 * touched, hence the `RunSeconds` calls between steps.
 */
#include "spider/table/spider_dialogs.h"

#include <fmt/core.h>

#include "cardgame/signals.h"
#include "cardgame/ui/look.h"
#include "shell/prompts/standard_dialog.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/rules/statistics_data.h"
#include "spider_screens_harness.h"

namespace Solitaire::Spider {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpiderDialogsTest : public Testing::SpiderScreensHarness {
public:
    SpiderDialogsTest() { BuildUI(); }

    // Each call instantiates a new dialog, so choices made in an earlier one do not carry over.
    // The reference may be used only while that dialog lives.
    SelectDifficultyDialog& ShowDifficulty() {
        auto& dialog = ui->selectDifficultyDialog.Instantiate(&ui->Owner());
        dialog.Show([this](int suits, bool winnable, bool assistant) {
            // fmt writes a bool as a word, so 4 suits with winnable deals off and the assistant on
            // is noted as "4 false true".
            trace.push_back(fmt::format("{} {} {}", suits, winnable, assistant));
        });
        RunSeconds(0.5);
        return dialog;
    }

    // The text is captured by value because the callback runs long after this call has returned.
    Callback<> Note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }
};

TEST_F(SpiderDialogsTest, TheDifficultyDialogAnswersWithWhatWasChosenAndGoes) {
    // Each case lists the touches before Play and the answer expected. With no touches the
    // defaults come back, and a touch on a switch turns it off. The third case expects winnable
    // deals to be on again although the second turned them off.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{}, "1 true true"},
        {{"Number of suits/4 Suits", "Winnable deals"}, "4 false true"},
        {{"Number of suits/2 Suits", "Game assistant"}, "2 true false"},
    };
    for (const auto& [taps, answer] : cases) {
        SCOPED_TRACE(answer);
        ShowDifficulty();
        for (const char* tap : taps) Open(tap);
        Open("select_difficulty_play");
        // Exactly one entry must be there, so a dialog that answered twice would fail as well.
        EXPECT_THAT(std::exchange(trace, {}), ElementsAre(answer));
        EXPECT_FALSE(IsShown("Select difficulty"));
    }
}

TEST_F(SpiderDialogsTest, HowToPlayPagesThroughItsTextsWithoutRunningOffEitherEnd) {
    SelectDifficultyDialog& dialog = ShowDifficulty();
    Open("select_difficulty_howtoplay");
    EXPECT_FALSE(IsShown("Game mode"));
    EXPECT_EQ(TextOf("How to play/Title"), "1 of 8");
    EXPECT_FALSE(Find("select_difficulty_previous").Find<UI::Button>()->interactable);

    // The set starts with page 1 and the seven steps add pages 2 to 8. Two pages with the same
    // text would collapse into one entry and leave fewer than 8.
    std::set<std::string> texts{TextOf("How to play/Page")};
    for (int i = 0; i < 7; ++i) {
        Open("select_difficulty_next");
        texts.insert(TextOf("How to play/Page"));
    }
    EXPECT_EQ(texts.size(), 8u) << "every page has a text of its own";
    EXPECT_EQ(TextOf("How to play/Title"), "8 of 8");
    EXPECT_FALSE(Find("select_difficulty_next").Find<UI::Button>()->interactable);
    // Calls the handler directly, past the disabled button, to check that the handler itself stops
    // at the last page.
    dialog.OnNext();
    EXPECT_EQ(TextOf("How to play/Title"), "8 of 8");

    // The page is kept while the dialog lives.
    Open("select_difficulty_previous");
    // One step back from page 8 leaves page 7 open, which is the page that must come back when the
    // text is opened again.
    Open("select_difficulty_howtoplay_close");
    EXPECT_TRUE(IsShown("Game mode") && !IsShown("How to play"));
    Open("select_difficulty_howtoplay");
    EXPECT_EQ(TextOf("How to play/Title"), "7 of 8");
    EXPECT_TRUE(Find("select_difficulty_previous").Find<UI::Button>()->interactable);
    // Paging and closing the text are not an answer: the callback belongs to Play, which was not
    // touched here.
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SpiderDialogsTest, HowToPlayKeepsTheHeightOfItsLongestPageAndPointsOnwardsAfterItsWord) {
    Resize(540, 960);
    ShowDifficulty();
    Open("select_difficulty_howtoplay");
    const UI::RectTransform& text = UI::RectTransform::Of(Find("How to play/Page/Content/Text"));

    // The height on page 1 is the measure for every later page, so the panel may not jump as the
    // player pages on.
    const float panel = BoxOf("Select difficulty/Panel").Size().y;
    float longest = 0;
    for (int page = 0; page < 8; ++page) {
        SCOPED_TRACE(page + 1);
        EXPECT_NEAR(BoxOf("Select difficulty/Panel").Size().y, panel, 0.01f);
        // The preferred height is in layout units while `BoxOf` measures the screen, so it is
        // scaled first: 300 units at 1.5 pixels per unit count as 450.
        longest = std::max(longest, text.Wanted(UI::Vertical).preferred * text.OnScreen().pixelsPerUnit);
        Open("select_difficulty_next");
    }
    // The page area must lie between the longest text and that text plus two gaps: less would make
    // it scroll, more would leave an empty strip.
    const float room = BoxOf("How to play/Page").Size().y;
    EXPECT_GE(room, longest) << "the longest page scrolls in a window that has room for it";
    EXPECT_LE(room, longest + 2 * Look::kGap) << "the panel is taller than its longest page";

    // The two buttons mirror each other: Next has its word first and then the picture, Previous
    // the picture first and then the word.
    EXPECT_LE(BoxOf("select_difficulty_next/Caption").max.x, BoxOf("select_difficulty_next/Picture").min.x);
    EXPECT_LE(BoxOf("select_difficulty_previous/Picture").max.x, BoxOf("select_difficulty_previous/Caption").min.x);
}

TEST_F(SpiderDialogsTest, TheSolutionOfferGivesTheSolutionAtOnceWithoutAVideoAndAfterOneWithIt) {
    const auto ads = std::make_shared<Testing::NotedAds>();
    const auto offer = [&] {
        ui->watchAdDialog->Show(Note("solution"));
        RunSeconds(0.5);
        Open("view_solution_watchad");
    };

    offer();  // no ads system at all
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("solution"));
    EXPECT_FALSE(IsShown("Solution offer"));

    // From here an ads system is present but `hasVideo` is still false, so the solution must come
    // at once and no video may be requested, which leaves `shown` null.
    Locator<GameCore::IAdsSystem>::Set(ads);
    offer();
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("solution"));
    EXPECT_FALSE(ads->shown);

    ads->hasVideo = true;
    offer();
    EXPECT_THAT(trace, IsEmpty()) << "not before the video has been watched";
    EXPECT_TRUE(IsShown("Solution offer"));
    // `Complete` calls through `shown`, which is set only once the offer has asked for a video, so
    // it must come after `offer()`.
    ads->Complete();
    RunSeconds(0.5);
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("solution"));
    EXPECT_FALSE(IsShown("Solution offer"));

    ui->watchAdDialog->Show(Note("solution"));
    RunSeconds(0.5);
    Open("view_solution_cancel");
    EXPECT_FALSE(IsShown("Solution offer"));
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SpiderDialogsTest, TheBottomOfferLiesInFrontOfTheQuestionAndLeavesOnlyWhenClosed) {
    // Button signals go into the same list as the offer's callback, which lets the test below
    // check that the callback runs before the signal.
    SignalHub::Bind<ButtonPressedSignal>([&](const ButtonPressedSignal& s) { trace.push_back(s.buttonName); }, true);
    StandardDialog& question = *ui->standardDialog;
    question.title = "Warning!";
    question.content = "Quitting the game or restarting counts as a loss in statistics.";
    question.buttonAccept = "New Game";
    question.buttonCancel = "Cancel";
    question.Show({});
    // The question is already open when the offer appears, so the touches below must reach the
    // offer past it.
    ui->watchAdBottomDialog->Show(Note("watch"));
    RunSeconds(0.5);
    EXPECT_TRUE(ui->watchAdBottomDialog->IsShow());

    Open("view_solution_bottom_watchad");
    // The second touch shows that taking the offer does not close it: each touch adds its own
    // "watch" and button name.
    Open("view_solution_bottom_watchad");
    EXPECT_THAT(trace, ElementsAre("watch", "view_solution_bottom_watchad", "watch", "view_solution_bottom_watchad"));
    EXPECT_TRUE(IsShown("view_solution_bottom_watchad"));

    ui->watchAdBottomDialog->Close();
    // `IsShow` turns false as soon as `Close` is called, while the picture is checked only after
    // it has had time to leave.
    EXPECT_FALSE(ui->watchAdBottomDialog->IsShow());
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("view_solution_bottom_watchad"));
    // Closing an offer that is already closed must do no harm, and the question behind it must
    // still take its Cancel.
    ui->watchAdBottomDialog->Close();
    Open("dialog_cancel");
}

// The button shows only for a deal whose stored solution the replay would play: one that it refuses is as none.
TEST_F(SpiderDialogsTest, TheBarsShowTheGameNumberTheTimerAndASolutionOnlyForAStoredDealThatReplays) {
    // Both deals are stored and differ in their solution text: the replay accepts the first and
    // refuses the second. The third number used below is not stored at all.
    Record<SolvedMatchesData>().Add({{10001234, 1, 1, "d:14"}, {10002468, 1, 1, "d:13"}});
    ui->SetGameNumber(10001234, GameType::RandomWinnable);
    EXPECT_EQ(TextOf("Game number"), "<sprite name=\"random\"> #10001234");
    EXPECT_TRUE(IsShown("view_solution"));
    ui->SetGameNumber(10002468, GameType::RandomWinnable);
    EXPECT_FALSE(IsShown("view_solution"));
    ui->SetGameNumber(10005678, GameType::Custom);
    EXPECT_EQ(TextOf("Game number"), "<sprite name=\"custom\"> #10005678");
    EXPECT_FALSE(IsShown("view_solution"));

    EXPECT_TRUE(IsShown("Timer"));
    Record<SpiderUserData>().enableShowTimer = false;
    // The record is changed first and the signal sent after it; the frames that follow let the bar
    // take up the change.
    SignalHub::Fire(ShowTimerChangedSignal(false));
    RunFrames();
    EXPECT_FALSE(IsShown("Timer"));
    // Compares addresses: the locator must hand out this very controller, not just one of the same
    // type.
    EXPECT_EQ(&*Locator<SpiderUIController>::Instance(), &*ui);
}

TEST_F(SpiderDialogsTest, EveryScreenFitsEveryShape) {
    // The bars are checked for a touchable `view_solution` at every shape, and that button needs a
    // stored deal whose solution replays.
    Record<SolvedMatchesData>().Add({{10001234, 1, 1, "d:14"}});
    ui->SetGameNumber(10001234, GameType::RandomWinnable);
    Record<StatisticsData>().twoSuits = {{.gamesPlayed = 12,
                                          .gamesWon = 7,
                                          .gamesLost = 5,
                                          .bestTime = 312,
                                          .averageTime = 655.2f,
                                          .worstTime = 1480,
                                          .bestMoves = 118,
                                          .averageMoves = 164.8f,
                                          .currentWinStreak = 2,
                                          .longestWinStreak = 4},
                                         /*highScore*/ 1102,
                                         /*averageScore*/ 960.4f};
    // And a low landscape window, where each screen still shows these controls.
    std::vector<glm::ivec2> shapes(std::begin(kDesignShapes), std::end(kDesignShapes));
    shapes.emplace_back(960, 540);
    // Every screen opened in a round is closed again before the round ends, since one left open
    // would cover the controls checked at the next shape.
    for (const glm::ivec2 shape : shapes) {
        const std::string name = fmt::format("{}x{}", shape.x, shape.y);
        SCOPED_TRACE(name);
        Resize(shape.x, shape.y);
        RunSeconds(0.3);
        for (const char* button : {"new_game", "hint", "undo", "view_solution"}) ExpectTouchable(button);

        Open("setting");
        Open("setting_tab_setting");
        ExpectTouchable("Number of suits/4 Suits");
        // The options of every choice stand in the same columns.
        for (const auto& column : std::vector<std::vector<std::string>>{
                 {"Number of suits/1 Suit", "Screen orientation/Portrait", "Stock and finished runs/Left"},
                 {"Number of suits/2 Suits", "Screen orientation/Landscape", "Stock and finished runs/Right"},
                 {"Number of suits/4 Suits", "Screen orientation/Auto"}}) {
            for (const std::string& option : column) {
                // Left edges may differ by half a pixel, which allows for rounding: 200.3 against
                // 200 passes, 201 does not. The first option is compared with itself.
                EXPECT_NEAR(BoxOf(option).min.x, BoxOf(column[0]).min.x, 0.5f) << option;
            }
        }
        Photograph("spider_settings_" + name);
        Open("setting_tab_statistic");
        ExpectTouchable("2 Suits statistics/setting_statistics_reset");
        Photograph("spider_statistics_" + name);
        Open("setting_tab_about");
        for (const char* button : {"setting_about_rate", "setting_about_reportbug", "setting_about_requestfeature"}) {
            ExpectTouchable(button);
        }
        Photograph("spider_about_" + name);
        Open("sheet_close");

        SelectDifficultyDialog& dialog = ShowDifficulty();
        for (const char* control :
             {"Number of suits/2 Suits", "Winnable deals", "select_difficulty_howtoplay", "select_difficulty_play"}) {
            ExpectTouchable(control);
        }
        Photograph("spider_difficulty_" + name);
        Open("select_difficulty_howtoplay");
        // Moves to page 2, because Previous is disabled on page 1.
        Open("select_difficulty_next");
        for (const char* control :
             {"select_difficulty_previous", "select_difficulty_next", "select_difficulty_howtoplay_close"}) {
            ExpectTouchable(control);
        }
        Photograph("spider_how_to_play_" + name);
        // No answer is given here, so the dialog is removed by destroying its owner; `dialog` must
        // not be used after this.
        dialog.Owner().Destroy();

        ui->watchAdDialog->Show({});
        RunSeconds(0.5);
        ExpectTouchable("view_solution_watchad");
        Photograph("spider_solution_offer_" + name);
        Open("view_solution_cancel");

        ui->standardDialog->title = "Warning!";
        ui->standardDialog->content = "Quitting the game or restarting counts as a loss in statistics.";
        ui->standardDialog->buttonAccept = "New Game";
        ui->standardDialog->buttonCancel = "Cancel";
        ui->standardDialog->Show({});
        ui->watchAdBottomDialog->Show({});
        RunSeconds(0.5);
        ExpectTouchable("view_solution_bottom_watchad");
        ExpectTouchable("dialog_accept");
        // An empty overlap means that the offer's card and the question's panel do not cover each
        // other, so both stay readable and touchable at this shape.
        EXPECT_TRUE(BoxOf("Solution bottom offer/Card").Overlap(BoxOf("Standard dialog/Panel")).IsEmpty());
        Photograph("spider_bottom_offer_" + name);
        ui->watchAdBottomDialog->Close();
        Open("dialog_cancel");
    }
}

}  // namespace
}  // namespace Solitaire::Spider
