#include "cardgame/signals.h"
#include "persistence/mem_cache.h"
#include "platform/core/application.h"
#include "screens_harness.h"
#include "shell/config/config_records.h"

namespace Solitaire::FreeCell {
namespace {

using testing::ElementsAre;

class ScreensAboutTest : public Testing::FreeCellScreensHarness {};

TEST_F(ScreensAboutTest, TheAboutPageNamesTheBuildAndTagsItsMails) {
    Hear(+[](const ButtonPressedSignal& s) { return s.buttonName; });
    Record<AppInfos>().playStoreUrl = "";
    BuildUI();
    OpenSheet("setting_tab_about");
    const std::string version(Application::Version());
    EXPECT_EQ(TextOf("About page/Name"), "FreeCell Solitaire");
    EXPECT_EQ(TextOf("About page/Version"), "Brimvale - FreeCell Solitaire " + version + " (7)");

    Open("setting_about_rate");  // nowhere to go yet
    Open("setting_about_reportbug");
    GameCore::MemCache::Set("game_seed", 31999, 60);
    Open("setting_about_reportbug");
    Open("setting_about_requestfeature");
    Record<AppInfos>().playStoreUrl = "https://store.example/freecell";
    Open("setting_about_rate");

    const std::string mail = "mailto:?to=support%40brimvale.example&subject=";
    EXPECT_THAT(window.openedUrls,
                ElementsAre(mail + "%5BQW%20%230%20-%20" + version + "%287%29%5D%20Bug%20Report&body=",
                            mail + "%5BQW%20%2331999%20-%20" + version + "%287%29%5D%20Bug%20Report&body=",
                            mail + "%5BQW%20-%20" + version + "%287%29%5D%20Feature%20Request&body=",
                            "https://store.example/freecell"));
    EXPECT_THAT(trace, ElementsAre("setting_about_rate", "setting_about_reportbug", "setting_about_reportbug",
                                   "setting_about_requestfeature", "setting_about_rate"));
    EXPECT_FALSE(IsShown("Email picker"));
}

TEST_F(ScreensAboutTest, TheRatePromptTagsItsFeedbackMailAsTheAboutPageDoes) {
    BuildUI();
    auto& prompt = ui->rateMeDialogTemplate.Instantiate(&ui->Owner());
    prompt.Show([](RateResult) {});
    RunSeconds(0.6);
    prompt.OnDontLike();
    RunSeconds(0.6);
    prompt.OnSendFeedBack();
    RunSeconds(0.6);
    ASSERT_EQ(window.openedUrls.size(), 1u);
    EXPECT_THAT(window.openedUrls[0], testing::HasSubstr("subject=%5BQW%20"));
}

}  // namespace
}  // namespace Solitaire::FreeCell
