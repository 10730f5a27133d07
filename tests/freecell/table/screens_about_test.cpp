/*
 * Checks the tag on the interface's feedback mails by two routes: the about page, through an
 * inherited check, and the rate prompt, followed from a dislike to the link it opens.
 */
#include "cardgame/signals.h"
#include "screens_harness.h"

namespace Solitaire::FreeCell {
namespace {

class ScreensAboutTest : public Testing::FreeCellScreensHarness {};

TEST_F(ScreensAboutTest, TheAboutPageNamesTheBuildAndTagsItsMails) {
    Hear(+[](const ButtonPressedSignal& s) { return "button " + s.buttonName; });
    ExpectTheAboutPageNamesTheBuildAndTagsItsMails(
        {.title = "FreeCell Solitaire", .mailTag = "QW", .seed = 31999, .storeUrl = "https://store.example/freecell"});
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
    // In a link %5B is an opening bracket and %20 a space, so the subject must begin with "[QW ".
    EXPECT_THAT(window.openedUrls[0], testing::HasSubstr("subject=%5BQW%20"));
}

}  // namespace
}  // namespace Solitaire::FreeCell
