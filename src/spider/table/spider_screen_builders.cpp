// What the Spider interface looks like: the scene's bars and sheets, the pages of the settings sheet, and the
// dialogs.

#include "cardgame/ui/asset_file.h"
#include "cardgame/ui/widgets.h"
#include "shell/prompts/prompt_builders.h"
#include "shell/prompts/rate_me_dialog.h"
#include "shell/prompts/standard_dialog.h"
#include "spider/table/spider_about_content.h"
#include "spider/table/spider_dialogs.h"
#include "spider/table/spider_settings_content.h"
#include "spider/table/spider_statistics_content.h"
#include "spider/table/spider_ui_controller.h"

namespace Solitaire::Spider {
namespace {

using namespace Look;
using namespace Widgets;
using UI::Alignment;
using UI::Padding;

// The pages that teach the game, from assets/spider_how_to_play.json.
struct HowToPlay {
    // Ties the key "pages" to the list, which is how LoadAsset fills this struct for the
    // difficulty dialog.
    void MapFields(GameCore::JsonNode& json) { json.Field("pages", pages); }

    std::vector<std::string> pages;
};

// The order must match SpiderSettingsContent::kNumberOfSuits, which is 1, 2, 4. The settings page
// turns the chosen index into a number by position, so index 2, "4 Suits", is stored as 4. An
// option added or moved here needs the same change there.
const std::vector<std::string> kSuitOptions = {"1 Suit", "2 Suits", "4 Suits"};

}  // namespace

// Has BuildTable make the common table interface around the three Spider pages, then adds what is
// Spider's own: the solution button, the two offers and the template of the difficulty dialog.
SpiderUIController& SpiderUIController::Build(Object& root) {
    auto& ui = root.Add<SpiderUIController>();
    const Hud hud = BuildTable<SpiderSettingsContent, SpiderStatisticsContent, SpiderAboutContent>(ui);
    ui.buttonSolution = &BarButton(hud.buttonRow, "view_solution", "Solution", "solution").button;
    // Hidden until SetGameNumber finds that the deal in play has a solution to replay.
    ui.buttonSolution->Owner().SetActive(false);

    ui.watchAdDialog = &TemplateOf<SpiderWatchAdDialog>("Solution offer").Instantiate(&hud.dialogLayer);
    // The offer beside the new-game question must lie in front of it.
    Object& offers = Box(root, "Offers");
    ui.watchAdBottomDialog = &TemplateOf<SpiderWatchAdBottomDialog>("Solution bottom offer").Instantiate(&offers);
    // Only the template is kept here, while the two offers above are instantiated at once.
    ui.selectDifficultyDialog = TemplateOf<SelectDifficultyDialog>("Select difficulty");
    return ui;
}

// The Spider rows are made before the common ones, so they come first on the page. The component
// is added last because its constructor takes both sets of rows, and its OnCreate then puts the
// saved values into them.
SpiderSettingsContent& SpiderSettingsContent::Build(Object& page) {
    BeginPage(page);
    SpiderRows spiderRows{
        &Choice(page, "Number of suits", kSuitOptions),
        &Switch(page, "Winnable deals", "Only deals that are known to be won"),
        &Switch(page, "Unrestricted deal", "Deal from the stock even when a column is empty"),
    };
    Rows rows = BuildRows(page, "Stock and finished runs");
    return page.Add<SpiderSettingsContent>(std::move(spiderRows), std::move(rows));
}

SpiderStatisticsBlockUI& SpiderStatisticsBlockUI::Build(Object& root) {
    auto& block = BuildPanel<SpiderStatisticsBlockUI>(root);
    // The title follows the block's number of suits.
    block._title =
        &block.BuildContent("", {{&block._highScore, "High score"}, {&block._averageScore, "Average score"}});
    return block;
}

SpiderStatisticsContent& SpiderStatisticsContent::Build(Object& page, StandardDialog& standardDialog) {
    Grid(page, 300, {kMargin, Padding::All(kMargin)});
    // No block is made here. The component keeps the template and copies it in OnCreate, once each
    // for 1, 2 and 4 suits, and it gets the page as the place for the copies.
    return page.Add<SpiderStatisticsContent>(TemplateOf<SpiderStatisticsBlockUI>("Statistics block"), standardDialog,
                                             page);
}

SpiderAboutContent& SpiderAboutContent::Build(Object& page) {
    auto& about = page.Add<SpiderAboutContent>(BuildHeader(page, "brand/spider_icon", kGameTitle));
    about.BuildButtons(page);
    return about;
}

// Builds two panels in one frame: the question about suits with its two switches, and the pages
// that teach the game. The dialog keeps both, so that its button handlers can swap them. The help
// panel is filled completely and then hidden, which leaves the question in view at first.
SelectDifficultyDialog& SelectDifficultyDialog::Build(Object& root) {
    auto& dialog = root.Add<SelectDifficultyDialog>();
    Object& panel = dialog.BuildFrame(440);

    Object& mode = Column(panel, "Game mode", {kGap});
    dialog._selectGameModePanel = &mode;
    DialogTitle(mode, "Welcome to Spider");
    Label(mode, "Text", "How many suits would you like to play with? You can change it at any time in the settings.",
          Centred(Tinted(Body(), Colors().quietInk)));
    dialog._radioNumberOfSuits = &Choice(mode, "Number of suits", kSuitOptions);
    dialog._toggleWinningDeal = &Switch(mode, "Winnable deals", "Only deals that are known to be won");
    dialog._toggleGameAssistant = &Switch(mode, "Game assistant", "Dims the cards that cannot move");
    Object& choices = ButtonRow(mode);
    RowButton(choices, "select_difficulty_howtoplay", "How to play", Emphasis::Plain, "help")
        .button.onClick.Add({&dialog, &SelectDifficultyDialog::OnHowToPlay});
    RowButton(choices, "select_difficulty_play", "Let's play", Emphasis::Main, "play")
        .button.onClick.Add({&dialog, &SelectDifficultyDialog::OnLetsPlay});

    Object& help = Column(panel, "How to play", {kGap});
    dialog._howToPlayPanel = &help;
    // The padding on the left matches the close button and its gap on the right, so that the title is centred.
    Object& header = Row(help, "Header", {kGap, {.left = kTouchSize + kGap}});
    dialog._howToPlayTitle = &Label(header, "Title", "", Centred(Tinted(Heading(), Colors().quietInk)));
    // The title takes all the width that the close button leaves, which keeps that button at the
    // right edge.
    Wishes(dialog._howToPlayTitle->Owner()).width.flexible = 1;
    IconButton(header, "select_difficulty_howtoplay_close", "close")
        .onClick.Add({&dialog, &SelectDifficultyDialog::OnCloseHowToPlay});

    // Under the page in view lie all of them, unseen, so that the panel keeps the height of the longest. It asks for
    // that height, and scrolls in a window too low for it.
    dialog._howToPlayTexts = GameCore::LoadAsset<HowToPlay>("spider_how_to_play.json").pages;
    UI::ScrollView& page = Scroller(help, "Page");
    Object& pages = page.Content().Owner();
    // The labels share one place in the stack, so its height follows the tallest and not the sum.
    // Pages 200, 350 and 280 high need 350, padding aside, and not 830.
    pages.Add<UI::StackLayoutGroup>().padding = Padding::Sides(kHair, kHair);
    UI::TextStyle text = Body();
    text.alignment = Alignment::UpperLeft;
    dialog._howToPlayContent = &Label(pages, "Text", "", text);
    // A clear colour hides these labels while they still count in the layout, which deactivating
    // them would not ensure. Apart from the colour they use the style of the label in view, so
    // their lines break at the same places and the height they reserve is right.
    for (const std::string& each : dialog._howToPlayTexts) Label(pages, "Room", each, Tinted(text, Platform::kClear));

    Object& steps = ButtonRow(help);
    // This button and the next are kept in the dialog, unlike its other buttons, so that it can
    // still reach them once it is built.
    dialog._buttonPrevious =
        &RowButton(steps, "select_difficulty_previous", "Back", Emphasis::Plain, "previous").button;
    dialog._buttonNext =
        &RowButton(steps, "select_difficulty_next", "Next", Emphasis::Main, "next", IconSide::After).button;
    dialog._buttonPrevious->onClick.Add({&dialog, &SelectDifficultyDialog::OnPrevious});
    dialog._buttonNext->onClick.Add({&dialog, &SelectDifficultyDialog::OnNext});

    help.SetActive(false);
    return dialog;
}

// Builds a question with two answers, each bound to a method of the dialog. Nothing here looks at
// whether a video is ready; the text covers both cases.
SpiderWatchAdDialog& SpiderWatchAdDialog::Build(Object& root) {
    auto& dialog = root.Add<SpiderWatchAdDialog>();
    Object& panel = dialog.BuildFrame();
    DialogIcon(panel, "solution");
    DialogTitle(panel, "See the solution?");
    DialogText(panel, "Watch this deal being won, one move at a time. When a short video is ready, it plays first.");
    Object& buttons = ButtonRow(panel);
    RowButton(buttons, "view_solution_cancel", "Not now", Emphasis::Plain)
        .button.onClick.Add({&dialog, &SpiderWatchAdDialog::OnCancelClicked});
    RowButton(buttons, "view_solution_watchad", "Show me", Emphasis::Main, "play")
        .button.onClick.Add({&dialog, &SpiderWatchAdDialog::OnWatchClicked});
    return dialog;
}

// The root carries the dialog and stays active; only the banner beneath it is switched off. The
// component therefore remains live while nothing of it shows.
SpiderWatchAdBottomDialog& SpiderWatchAdBottomDialog::Build(Object& root) {
    root.Add<UI::RectTransform>();
    auto& dialog = root.Add<SpiderWatchAdBottomDialog>();

    // It rests on the bottom bar, with its margins inside it, so that the bar's captions are not cut off beneath it.
    Object& banner = Column(root, "Panel", {.padding = Padding::All(kMargin)});
    UI::RectTransform& bannerRect = RectOf(banner).Dock(0, 0);
    // Caps the width, so that the banner does not stretch across a wide window.
    bannerRect.maxSize.x = 520;
    // The banner's padding already lifts the card by kMargin, so that much is taken off here and
    // the card ends up kBarHeight + kGap high. With a bar of 60, a gap of 8 and a margin of 16,
    // say, the banner sits at 52 and the card at 68.
    bannerRect.anchoredPosition.y = kBarHeight + kGap - kMargin;
    // The width is left to the rectangle above, while the height follows the content, so text that
    // wraps to more lines makes the banner taller.
    banner.Add<UI::ContentSizeFitter>(UI::FitMode::Unconstrained, UI::FitMode::PreferredSize);
    // Gives the dialog one handle on the whole banner, card and button included.
    dialog._canvasGroupPanel = &banner.Add<UI::CanvasGroup>();
    banner.SetActive(false);

    Object& card = Row(banner, "Card", {kMargin, Padding::Sides(kMargin, kGap + kHair)});
    Raise(card, Colors().panel);
    Picture(card, "icons/solution", glm::vec2(kIconSize + kGap), Colors().accent);
    UI::Text& text = Label(card, "Text", "Stuck? See how this deal is won.", Body());
    // The text takes the width that the picture and the button leave.
    Wishes(text.Owner()).width.flexible = 1;
    TextButton(card, "view_solution_bottom_watchad", "Show me", Emphasis::Main, "play")
        .button.onClick.Add({&dialog, &SpiderWatchAdBottomDialog::OnWatchClicked});
    return dialog;
}

}  // namespace Solitaire::Spider
