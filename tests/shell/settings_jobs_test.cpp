/*
 * Runs the start-up jobs one by one or in sequence and checks what they leave behind in the front
 * end, the service locators and the saved user data. A job takes its settings from CommonUserData,
 * so a test fills that record before it runs the job or fires the signal. Restart stands for a new
 * start of the program: what comes back after it has come from the saved file.
 */
#include "shell/boot/settings_jobs.h"

#include <set>

#include <fmt/format.h>

#include "cardgame/signals.h"
#include "cardgame/themes/theme_manager.h"
#include "cardgame/ui/common_user_data.h"
#include "cardgame/ui/device_screen.h"
#include "framework/group_job.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "shell/boot/engine_jobs.h"
#include "shell/boot/show_tips_job.h"
#include "shell/boot_rig.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire;
using namespace GameCore;
using Platform::Rotation;

using StartUpTest = BootRig;

TEST_F(StartUpTest, WhatTheJobsSetUpSurvivesTheSceneThatTheyLoad) {
    // Set before the jobs run, so that the effect played at the end shows whether the audio system
    // took its volume from the record.
    Get<CommonUserData>().soundEffectsVolume = 0.25f;
    world.AddScene("Table", [&] { trace.push_back("built"); });
    SignalHub::Bind<LoadSceneCompleteSignal>([&](const LoadSceneCompleteSignal& e) { trace.push_back(e.name); }, true);

    const auto boot = std::make_shared<SequenceGroupJob>();
    boot->Add(std::make_shared<InitGameSettingJob>(), std::make_shared<InitAudioSystemJob>(AudioList::Load()),
              std::make_shared<InitScreenOrientationObserverJob>(), std::make_shared<LoadSceneJob>("Table"));
    boot->Run();
    EXPECT_EQ(boot->State(), JobState::Finish);
    // The group is finished as soon as Run returns, but the scene is built in the frames that
    // follow. The trace shows the signal with the scene's name coming before the build.
    RunFrames(2);
    EXPECT_THAT(trace, ElementsAre("Table", "built"));

    Locator<IAudioSystem>::Instance()->PlayEffect("win_game");
    EXPECT_EQ(frontEnd.lastVolume, 0.25f);
    EXPECT_TRUE(Locator<DeviceScreen>::Instance());
    EXPECT_FALSE(frontEnd.maySleep);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
}

TEST_F(StartUpTest, TheScreenTurnsAsTheRecordSaysWhateverTheSignalSays) {
    RunJob<InitScreenOrientationJob>();
    EXPECT_EQ(frontEnd.rotation, Rotation::AutoRotation);

    for (const auto& [saved, rotation] : {std::pair(ScreenOrientation::Landscape, Rotation::LandscapeLeft),
                                          std::pair(ScreenOrientation::Portrait, Rotation::Portrait)}) {
        Get<CommonUserData>().orientation = saved;
        // The signal says Auto both times while the record says something else, so a handler that
        // trusted the signal would leave the screen on AutoRotation.
        SignalHub::Fire(ScreenOrientationChangedSignal(ScreenOrientation::Auto));
        RunFrames();
        EXPECT_EQ(frontEnd.rotation, rotation);
    }
}

TEST_F(StartUpTest, AThemeIsSavedAsItIsChosenAndComesBackWithoutASignal) {
    RunJob<InitThemeJob>(ThemeManager::Load());
    const auto themes = Locator<ThemeManager>::Instance();
    // The last theme of each kind is picked, since a first one could pass for a default that was
    // never saved.
    const Lines chosen = {themes->CardFrontThemes().back().Id(), themes->CardBackThemes().back().Id(),
                          themes->BackgroundThemes().back().Id()};
    themes->SetCardFrontTheme(chosen[0], true);
    themes->SetCardBackTheme(chosen[1], true);
    themes->SetBackgroundTheme(chosen[2], true);

    Restart();
    const auto restored = ThemeManager::Load();
    RunJob<InitThemeJob>(restored);
    EXPECT_EQ(
        (Lines{restored->CardFrontTheme().Id(), restored->CardBackTheme().Id(), restored->BackgroundTheme().Id()}),
        chosen);
    EXPECT_EQ(Get<CommonUserData>().Version, 3);
}

TEST_F(StartUpTest, AThemeNotYetChosenIsStoredAsNullAndAnEmptyIdOfAnOlderFileIsUnsetToo) {
    const Files::Path file = folder / "SharedData" / "Common";
    Get<CommonUserData>().Save(true);
    for (const char* id : {"backgroundThemeId", "cardFrontThemeId", "cardBackThemeId"}) {
        EXPECT_THAT(Files::Read(file), HasSubstr(fmt::format("\"{}\":null", id)));
    }

    const auto themes = ThemeManager::Load();
    RunJob<InitThemeJob>(themes);
    const Lines unset = {themes->CardFrontTheme().Id(), themes->CardBackTheme().Id()};
    const std::string background = themes->BackgroundThemes().back().Id();
    themes->SetBackgroundTheme(background, true);
    std::string saved = Files::Read(file);
    EXPECT_THAT(saved, HasSubstr(fmt::format("\"backgroundThemeId\":\"{}\"", background)));

    // An older version wrote the two it had no choice for as empty texts.
    for (const std::string id : {"\"cardFrontThemeId\":", "\"cardBackThemeId\":"}) {
        const size_t at = saved.find(id + "null");
        // Stops the test here if the field is not stored as null, because replace would throw on
        // npos.
        ASSERT_NE(at, std::string::npos) << saved;
        // Cuts out the key together with the four letters of null, and puts back the key with an
        // empty text.
        saved.replace(at, id.size() + 4, id + "\"\"");
    }
    // Written before the restart, so that the next Get reads the edited file.
    Files::Write(file, saved);
    Restart();
    EXPECT_EQ(Get<CommonUserData>().cardFrontThemeId, "");
    const auto restored = ThemeManager::Load();
    RunJob<InitThemeJob>(restored);
    // An empty id leads to the same themes that were in use when the ids were null, while the
    // background chosen above is still restored.
    EXPECT_EQ((Lines{restored->CardFrontTheme().Id(), restored->CardBackTheme().Id()}), unset);
    EXPECT_EQ(restored->BackgroundTheme().Id(), background);
}

TEST_F(StartUpTest, EveryTipCanComeUp) {
    auto& label = Platform::Object::Create("Tips").Add<Platform::UI::Text>("", Platform::UI::TextStyle());
    std::set<std::string> tips;
    // If the 12 tips are drawn evenly, one of them stays away for 200 draws with a chance of
    // (11/12)^200, so a false failure comes about three times in ten million runs. A new tip has
    // to be counted in the 12 below.
    for (int i = 0; i < 200; ++i) {
        RunJob<ShowTipsJob>(&label);
        tips.insert(label.GetText());
    }
    EXPECT_THAT(tips, AllOf(SizeIs(12), Each(StartsWith("<b>Tips</b>: "))));
}

TEST_F(StartUpTest, AWaitCountsFromWhenItsJobWasMade) {
    // These frames pass before the job exists and must not count. At 60 frames a second, the 60
    // before Run and the 29 after it make 1.48 seconds, just short of 1.5, and 14 more pass it.
    // Counted from Run, the wait would still be going on at the end.
    RunFrames(60);
    const auto wait = std::make_shared<WaitForSecondsJob>(1.5f);
    RunFrames(60);
    wait->Run();
    RunFrames(29);
    EXPECT_EQ(wait->State(), JobState::Running);
    RunFrames(14);
    EXPECT_EQ(wait->State(), JobState::Finish);
}

}  // namespace
