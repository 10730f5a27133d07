/*
 * Opens the settings sheet in a running Spider scene and checks it against the user data and
 * statistics behind it. Tests either set the records first and read the texts shown, or press
 * controls and then look at the records, at how often they were saved, and at the trace of signals
 * and button names. The records are shared with the page, so those that shape its first look have
 * to be set before BuildUI.
 */
#include <fmt/core.h>

#include "cardgame/signals.h"
#include "spider/rules/statistics_data.h"
#include "spider/signals.h"
#include "spider/table/spider_settings_content.h"
#include "spider_screens_harness.h"

namespace Solitaire::Spider {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsPagesTest : public Testing::SpiderScreensHarness {
public:
    SettingsPagesTest() {
        HearSettings();
        // The plus turns the lambda into a plain function pointer.
        Hear(+[](const NumberOfSuitsChangedSignal& s) { return fmt::format("suits {}", s.numberOfSuits); });
    }

    // The number of saves of each record so far.
    std::pair<int, int> Saves() const { return {common.Version, spider.Version}; }

    CommonUserData& common = Record<CommonUserData>();
    SpiderUserData& spider = Record<SpiderUserData>();
    StatisticsData& statistics = Record<StatisticsData>();
};

TEST_F(SettingsPagesTest, TheRowsShowTheRecordsAndFireNothingForThem) {
    spider.numberOfSuit = 2;
    spider.enableShowTimer = false;
    spider.layoutDirection = LayoutDirection::Left;
    common.orientation = ScreenOrientation::Landscape;
    common.soundEffectsVolume = 0.3f;
    BuildUI();
    Open("setting");

    // Only the press that opened the sheet is in the trace; filling the rows from the records adds
    // no signal of its own.
    EXPECT_THAT(trace, ElementsAre("button setting"));
    EXPECT_EQ(Saves(), std::pair(0, 0));
    EXPECT_EQ(TextOf("Show timer/State"), "Off");
    EXPECT_EQ(TextOf("Game assistant/State"), "Off");
    EXPECT_EQ(TextOf("Sound effects/Value"), "30%");
    // The record says 0.3 but the page does not pass it on while it is being built.
    EXPECT_EQ(audio->volume, 1) << "the sound system had its volume from the start";
    // A chosen option cannot be chosen again.
    for (const char* chosen :
         {"Number of suits/2 Suits", "Screen orientation/Landscape", "Stock and finished runs/Left"}) {
        EXPECT_FALSE(Find(chosen).Find<UI::Button>()->interactable) << chosen;
    }
}

TEST_F(SettingsPagesTest, EachRowWritesAndSavesItsRecordAndFiresItsSignalAndName) {
    // Each row names a control, a check on the two records, and the lines its press must leave in
    // the trace, in order. An empty list means that the row saves its value without a signal or a
    // button name.
    std::vector<Testing::SettingsRow<SpiderUserData>> rows = {
        {"Number of suits/4 Suits",
         [](auto&, auto& s) { return s.numberOfSuit == 4; },
         true,
         {"suits 4", "button setting_suit"}},
        {"Winnable deals", [](auto&, auto& s) { return !s.enableWinnableDeal; }, true, {}},
        {"Unrestricted deal", [](auto&, auto& s) { return s.enableUnrestrictedDeal; }, true, {}},
        {"Stock and finished runs/Left",
         [](auto&, auto& s) { return s.layoutDirection == LayoutDirection::Left; },
         true,
         {"layout 0", "button setting_layout_direction"}},
        {"Show timer",
         [](auto&, auto& s) { return !s.enableShowTimer; },
         true,
         {"timer false", "button setting_show_timer"}},
        {"Game assistant", [](auto&, auto& s) { return s.enableGameAssistant; }, true, {"assistant true"}},
    };
    // The rows shared with other games run after Spider's own, on the same page and records.
    std::ranges::copy(Testing::CommonSettingsRows<SpiderUserData>(), std::back_inserter(rows));
    BuildUI();
    OpenSettings();
    ExpectEachRowWrites(spider, rows);
    // None of the later rows has changed the number set by the first.
    EXPECT_EQ(spider.numberOfSuit, 4) << "kept for the next new game";
}

TEST_F(SettingsPagesTest, TheVolumeIsSavedOnceItHasRestedForTwoSeconds) {
    BuildUI();
    OpenSettings();
    auto& slider = *Find("Sound effects/Slider").Find<UI::Slider>();
    // Each change starts the wait again. The volume is set at 0, 1 and 2 seconds and checked at 3;
    // a wait that ran on from the first change would have saved by then.
    for (const float volume : {0.2f, 0.4f, 0.6f}) {
        slider.SetValue(volume);
        RunSeconds(1);
    }
    EXPECT_EQ(audio->volume, 0.6f) << "heard at once";
    EXPECT_FLOAT_EQ(common.soundEffectsVolume, 0.6f);
    EXPECT_EQ(common.Version, 0);
    // Now 2.1 seconds after the last change, just past the two that are needed.
    RunSeconds(1.1);
    EXPECT_EQ(common.Version, 1);
    // The wait ends with its save and does not repeat.
    RunSeconds(3);
    EXPECT_EQ(common.Version, 1);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SettingsPagesTest, AWaitingVolumeIsSavedWhenThePageOrTheAppGoesAway) {
    BuildUI();
    OpenSettings();
    auto& slider = *Find("Sound effects/Slider").Find<UI::Slider>();
    // The order matters: destroying the scene takes the page and its slider along, so it has to be
    // the last way of leaving.
    const std::pair<const char*, std::function<void()>> leavings[] = {
        {"the sheet closes", [&] { Open("sheet_close"); }},
        {"another tab opens", [&] { Open("setting_tab_about"); }},
        {"the app is sent away", [&] { world.SetPaused(true); }},
        {"the scene goes", [&] { ui->Owner().Destroy(); }},
    };
    for (const auto& [leaving, leave] : leavings) {
        SCOPED_TRACE(leaving);
        const int saves = common.Version;
        // An earlier round may have closed the sheet or left it on another tab, so both are put
        // right before the slider is used.
        if (!IsShown("Settings sheet")) Open("setting");
        Open("setting_tab_setting");
        // Jumps to the other side of the middle, so that each round is a real change. The four
        // rounds set 0.1, 0.9, 0.1 and 0.9, which is why the file ends with 0.9.
        slider.SetValue(slider.Value() > 0.5f ? 0.1f : 0.9f);
        // Well within the two seconds of rest, so a save seen after leave() is due to the leaving.
        RunSeconds(0.5);
        leave();
        RunFrames();
        EXPECT_EQ(common.Version, saves + 1);
        // Ends the pause of the round that sent the app away, and then gives the old wait time to
        // run out, which must not save again.
        world.SetPaused(false);
        RunSeconds(2.5);
        EXPECT_EQ(common.Version, saves + 1) << "saved only once";
    }
    const auto saved = Files::Read(folder / "SharedData" / "Common");
    EXPECT_THAT(saved, testing::HasSubstr("\"soundEffectsVolume\":0.9,"));
}

TEST_F(SettingsPagesTest, BlocksShowEachSuitCountsFiguresAndDashesForWhatNoGameOrNoWinHasSet) {
    // The fractions show that averages are cut and not rounded: 95.7 seconds read 01:35, a score
    // of 845.9 reads 845 and 12.9 moves read 12. The 4000 seconds make 1 hour, 6 minutes and 40
    // seconds, so the hours appear only there. Two wins in three games give 66.67%.
    statistics.oneSuit = {{.gamesPlayed = 3,
                           .gamesWon = 2,
                           .gamesLost = 1,
                           .bestTime = 95,
                           .averageTime = 95.7f,
                           .worstTime = 4000,
                           .bestMoves = 101,
                           .averageMoves = 12.9f,
                           .currentWinStreak = 2,
                           .longestWinStreak = 5},
                          /*highScore*/ 1234,
                          /*averageScore*/ 845.9f};
    statistics.twoSuits = {{.gamesPlayed = 2, .gamesLost = 2, .currentLoseStreak = 2, .longestLoseStreak = 2}};
    BuildUI();
    OpenSettings("setting_tab_statistic");

    // Returns the title first and then the rows in a fixed order, so index 0 is not a figure.
    const auto rows = [&](const std::string& block) {
        std::vector<std::string> texts{TextOf(block + "/Title")};
        for (const char* row : {"Games played", "Games won", "Games lost", "Win percentage", "High score",
                                "Average score", "Best time", "Average time", "Worst time", "Best moves",
                                "Average moves", "Current win streak", "Longest win streak"}) {
            texts.push_back(TextOf(block + "/" + row));
        }
        return texts;
    };
    EXPECT_THAT(rows("1 Suit statistics"),
                ElementsAre("1 Suit", "Games played <pos=50%>3", "Games won <pos=50%>2", "Games lost <pos=50%>1",
                            "Win percentage <pos=50%>66.67%", "High score <pos=50%>1234", "Average score <pos=50%>845",
                            "Best time <pos=50%>01:35", "Average time <pos=50%>01:35", "Worst time <pos=50%>01:06:40",
                            "Best moves <pos=50%>101", "Average moves <pos=50%>12", "Current win streak <pos=50%>2",
                            "Longest win streak <pos=50%>5"));
    std::vector<std::string> untouched = rows("4 Suits statistics");
    EXPECT_EQ(untouched.front(), "4 Suits");
    // Without a single game even the counts and streaks are dashes, while one lost game is enough
    // to turn them into numbers.
    for (size_t i = 1; i < untouched.size(); ++i) EXPECT_THAT(untouched[i], testing::EndsWith("<pos=50%>-"));
    // Games lost and none won: the figures that only a win sets are not yet there.
    EXPECT_THAT(
        rows("2 Suits statistics"),
        ElementsAre("2 Suits", "Games played <pos=50%>2", "Games won <pos=50%>0", "Games lost <pos=50%>2",
                    "Win percentage <pos=50%>0.00%", "High score <pos=50%>-", "Average score <pos=50%>-",
                    "Best time <pos=50%>-", "Average time <pos=50%>-", "Worst time <pos=50%>-", "Best moves <pos=50%>-",
                    "Average moves <pos=50%>-", "Current win streak <pos=50%>0", "Longest win streak <pos=50%>0"));
}

TEST_F(SettingsPagesTest, AResetAsksFirstAndClearsOnlyItsSuitCount) {
    // All three start with the same figures, so a reset that reached the wrong suit count would
    // show.
    for (StatisticsSuit* suit : {&statistics.oneSuit, &statistics.twoSuits, &statistics.fourSuits}) {
        *suit = {{.gamesPlayed = 4, .gamesWon = 1, .gamesLost = 3}};
    }
    BuildUI();
    OpenSettings("setting_tab_statistic");

    Open("2 Suits statistics/setting_statistics_reset");
    EXPECT_THAT(trace, ElementsAre("button setting_statistics_reset"));
    EXPECT_EQ(TextOf("Standard dialog/Title"), "Reset Statistics");
    EXPECT_EQ(TextOf("Standard dialog/Text"), "Are you sure you want to reset statistics of <b>[2 Suits]?");
    Open("dialog_cancel");
    EXPECT_EQ(statistics.twoSuits.gamesPlayed, 4);
    // Cancelling neither changes nor saves the record.
    EXPECT_EQ(statistics.Version, 0);

    Open("2 Suits statistics/setting_statistics_reset");
    Open("dialog_accept");
    EXPECT_EQ(statistics.Version, 1);
    EXPECT_EQ(statistics.twoSuits.gamesLost, 0);
    EXPECT_EQ(statistics.oneSuit.gamesPlayed, 4);
    EXPECT_EQ(statistics.fourSuits.gamesPlayed, 4);
    // With no games played left the block shows dashes again, and the page has redrawn without
    // being reopened.
    EXPECT_EQ(TextOf("2 Suits statistics/Games played"), "Games played <pos=50%>-");
    EXPECT_EQ(TextOf("4 Suits statistics/Games lost"), "Games lost <pos=50%>3");

    // A game that ends while the page is open shows up at once.
    statistics.fourSuits.gamesLost = 4;
    // The page takes up the new figure on the save, within the call, as no frame runs before the
    // text is read.
    statistics.Save(true);
    EXPECT_EQ(TextOf("4 Suits statistics/Games lost"), "Games lost <pos=50%>4");
}

TEST_F(SettingsPagesTest, TheAboutPageNamesTheBuildAndTagsItsMails) {
    // The checks themselves are in the harness; only the values that belong to Spider are given
    // here.
    ExpectTheAboutPageNamesTheBuildAndTagsItsMails(
        {.title = "Spider Solitaire", .mailTag = "QZ", .seed = 41234567, .storeUrl = "https://store.example/spider"});
}

}  // namespace
}  // namespace Solitaire::Spider
