/*
 * Runs single start-up jobs in the boot rig and checks what they save, log and wait for. The first
 * fixture restarts after each run, so its checks see the records as they come back from the files.
 * The service tests step the frames by hand, because a job may finish some time after Run has
 * returned.
 */
#include "cardgame/ui/common_user_data.h"
#include "platform/core/application.h"
#include "shell/boot/service_jobs.h"
#include "shell/boot_rig.h"
#include "shell/config/rate_data.h"
#include "support/wait_for_threads.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire;
using GameCore::JobState;

struct FirstLaunchTest : BootRig {
    // The records are read back from their files, so what was not saved does not count.
    void Launch(bool showAgainInNewVersion = false) {
        // The flag is set on every launch, before the job reads it, since the restart below
        // forgets what is only in memory.
        Get<RateConfig>().showAgainInNewVersion = showAgainInNewVersion;
        RunJob<CheckFirstLaunchJob>();
        Restart();
    }

    static auto Times() {
        return std::tuple(Get<CommonUserData>().firstLaunchTime, Get<CommonUserData>().updateGameTime,
                          Get<RateData>().lastShowTime);
    }
};

TEST_F(FirstLaunchTest, TheFirstStartIsNotedAndLaterOnesSaveNothing) {
    // The second round starts at a later time, yet expects the first round's times. Version is
    // still 1 after two starts, which shows that the second one saved nothing.
    for (int start = 0; start < 2; ++start) {
        Launch();
        EXPECT_THAT(Times(), FieldsAre(kToday, kToday, kToday));
        EXPECT_EQ(Get<CommonUserData>().Version, 1);
        EXPECT_EQ(Get<RateData>().Version, 1);
        Clock::Advance(100);
    }
    EXPECT_TRUE(Files::Exists(folder / "SharedData/Solitaire.RateData"));
}

TEST_F(FirstLaunchTest, ANewVersionRestartsTheWaitForARatingAndForgetsTheAnswerOnlyIfConfigured) {
    Launch();
    for (const bool showAgain : {false, true}) {
        // Each round has to fake the old version again, because the launch before it has noted the
        // real one. These values are only in memory, but the job runs before the restart and so
        // sees them.
        Get<CommonUserData>().currentVersion = "0.9";
        Get<RateData>().gamesWon = 9;
        Get<RateData>().winStreak = 3;
        Get<RateData>().status = RateStatus::Rated;
        Clock::Advance(100);
        Launch(showAgain);

        // The time of the first launch stays, while the other two move to the advanced clock.
        // Without the advance, a renewed time would look like an old one.
        EXPECT_THAT(Times(), FieldsAre(kToday, Clock::UnixSeconds(), Clock::UnixSeconds()));
        EXPECT_EQ(Get<RateData>().gamesWon, showAgain ? 0 : 9);
        EXPECT_EQ(Get<RateData>().winStreak, showAgain ? 0 : 3);
        EXPECT_EQ(Get<RateData>().status, showAgain ? RateStatus::NotShowYet : RateStatus::Rated);
    }
}

using ServiceJobsThreadsTest = BootRig;

TEST_F(ServiceJobsThreadsTest, TheStartGoesOnAfterTheDependencyCheckWhateverItFinds) {
    // The job has to finish in both cases; only the errors and App() tell a failed check from a
    // good one.
    const auto check = [&] {
        const auto job = RunJob<InitFirebaseJob>();
        EXPECT_TRUE(RunFramesUntil(*this, [&] { return job->State() == JobState::Finish; }));
        return TakeLog(Log::Level::Error);
    };
    // A plain file at the folder's path makes the services unavailable. Deleting it below lets the
    // same job succeed on its second run.
    Files::Write(Platform::LocalServices::Folder(), "a file in the folder's place");
    EXPECT_THAT(check(), ElementsAre("Could not resolve all Firebase dependencies: Unavailable"));
    EXPECT_EQ(InitFirebaseJob::App(), nullptr);

    Files::Delete(Platform::LocalServices::Folder());
    EXPECT_THAT(check(), IsEmpty());
    EXPECT_NE(InitFirebaseJob::App(), nullptr);
}

TEST_F(ServiceJobsThreadsTest, TheSocialKitIsWaitedForAndThenHearsOfEveryResume) {
    struct SlowSocial final : Platform::Social {
        void Init() override { ++inits; }
        bool IsInitialized() const override { return isReady; }
        void ActivateApp() override { ++activations; }
        void LogAppEvent(std::string_view, const Platform::EventParameters&) override {}
        int inits = 0, activations = 0;
        bool isReady = false;
    };
    // The rig's own services have to go first, so that the job finds the social kit made on the
    // next line.
    services.reset();
    SlowSocial social;

    const auto job = RunJob<InitFacebookJob>();
    RunFrames(5);
    EXPECT_EQ(job->State(), JobState::Running);
    social.isReady = true;
    RunFrames();
    EXPECT_EQ(job->State(), JobState::Finish);
    // The list holds two resumes, the two false values. Together with the activation that follows
    // the kit's getting ready, they make the three expected below.
    for (const bool isPaused : {true, false, true, false}) world.SetPaused(isPaused);
    EXPECT_EQ(social.inits, 1);
    EXPECT_EQ(social.activations, 3);
}

TEST_F(ServiceJobsThreadsTest, PushMessagesAreLoggedOnAndroidOnlyAndTheTokenNever) {
    const auto logOn = [&](Application::PlatformId platform) {
        Application::SetRunningOn(platform);
        RunJob<InitFirebaseMessageJob>();
        // Throws away what the job itself has logged, so that only lines about the token and the
        // message are returned.
        TakeInfo();
        Platform::PushMessaging::Current().OnTokenReceived("secret");
        Platform::PushMessaging::Current().OnMessageReceived({.from = "news"});
        return TakeInfo();
    };
    EXPECT_THAT(logOn(Application::PlatformId::Desktop), IsEmpty());
    // The token was received on Android too, so a list with this one line also proves that it was
    // not logged.
    EXPECT_THAT(logOn(Application::PlatformId::Android), ElementsAre("Received a new message from: news"));
}

}  // namespace
