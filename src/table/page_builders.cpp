// What the pages that both games have look like.

#include "cardgame/ui/widgets.h"
#include "table/about_content.h"
#include "table/settings_content.h"
#include "table/statistics_page.h"

namespace Solitaire {

using namespace Look;
using namespace Widgets;
using UI::Alignment;
using UI::Padding;

// The row's name is put together from the text before the text is moved into the label; the other
// way round the name would lose it.
void Widgets::SectionHeading(Object& page, std::string text) {
    Object& row = Row(page, text + " heading", {.padding = {.left = kGap, .right = kGap, .top = kMargin}});
    Label(row, "Text", std::move(text), Tinted(Heading(), Colors().accent));
}

void SettingsContent::BeginPage(Object& page) {
    AsColumn(page, {.padding = Padding::All(kMargin)});
    SectionHeading(page, "Game");
}

// SetUp later fills these rows through the returned handles and listens to them, so a new shared
// row needs a field in Rows and its wiring there as well.
SettingsContent::Rows SettingsContent::BuildRows(Object& page, const std::string& layoutCaption) {
    Rows rows;
    SectionHeading(page, "Table");
    // The order of the options matters: the chosen index is cast straight to ScreenOrientation.
    rows.screenOrientation = &Choice(page, "Screen orientation", {"Portrait", "Landscape", "Auto"});
    // Must keep the order of kLayoutDirections, which turns the index back into a direction: index
    // 1 is Right in both.
    rows.layoutDirection = &Choice(page, layoutCaption, {"Left", "Right"});
    rows.singleTapToMove = &Switch(page, "Tap to move", "A tap sends the cards to their best place");
    rows.gameAssistant = &Switch(page, "Game assistant", "Dims the cards that cannot move");
    rows.showTimer = &Switch(page, "Show timer");
    rows.autoHideBottomBar = &Switch(page, "Hide the bars on a tap", "A tap on the empty table hides or shows them");
    rows.winGameAnimation = &Switch(page, "Win animation", "A celebration when a game is won");
    SectionHeading(page, "Sound");
    rows.soundEffects = &PercentSlider(page, "Sound effects");
    return rows;
}

void StatisticsBlockUI::BuildPanelFrame(Object& root) {
    root.Add<UI::RectTransform>();
    AsColumn(root, {.padding = Padding::All(kGap)});
    Paint(root, Colors().wash);
}

// Rows appear in the order in which they are built: the shared counts, the game's own rows, then
// times, moves and streaks. Each entry pairs the address of a handle with a name, and the loops
// fill the handle through that address, so the handles have to exist before the call.
UI::Text& StatisticsBlockUI::BuildContent(std::string title, std::initializer_list<OwnRow> ownRows) {
    Object& root = Owner();
    Object& header = Row(root, "Header", {kGap, {.left = kGap}});
    UI::Text& titleText = Label(header, "Title", std::move(title), Heading());
    // The title takes the spare width, which pushes the reset button to the far end of the header.
    Wishes(titleText.Owner()).width.flexible = 1;
    _buttonReset = &IconButton(header, "setting_statistics_reset", "reset");

    for (auto [row, name] : std::initializer_list<OwnRow>{
             {&_gamesPlayed, "Games played"},
             {&_gamesWon, "Games won"},
             {&_gamesLost, "Games lost"},
             {&_winPercentage, "Win percentage"},
         }) {
        *row = BuildRow(root, name);
    }
    for (auto [row, name] : ownRows) *row = BuildRow(root, name);
    for (auto [row, name] : std::initializer_list<OwnRow>{
             {&_bestTime, "Best time"},
             {&_averageTime, "Average time"},
             {&_worstTime, "Worst time"},
             {&_bestMoves, "Best moves"},
             {&_averageMoves, "Average moves"},
             {&_currentWinStreak, "Current win streak"},
             {&_longestWinStreak, "Longest win streak"},
         }) {
        *row = BuildRow(root, name);
    }
    return titleText;
}

// The name goes to the row object alone. The label starts empty, so the row shows nothing until a
// text is set through the returned handle.
Handle<UI::Text> StatisticsBlockUI::BuildRow(Object& rows, std::string name) {
    UI::TextStyle style = Body();
    style.size = 15;
    Object& row = Row(rows, name, {.padding = UI::Padding::Sides(kGap, 3)});
    UI::Text& text = Label(row, "Text", "", style);
    Wishes(text.Owner()).width.flexible = 1;
    return &text;
}

// Returns the version label still empty, for the caller to fill in.
UI::Text& AboutContent::BuildHeader(Object& page, const std::string& icon, const std::string& gameTitle) {
    AsColumn(page, {kMargin, {kMargin, kMargin, kWideMargin, kWideMargin}, Alignment::UpperCenter});
    // With forced expansion the column would share out its full width to the children; without it
    // they can keep their own and stand centred.
    page.Find<UI::LinearLayoutGroup>()->childForceExpand.x = false;
    Picture(page, icon, glm::vec2(88));
    Label(page, "Name", gameTitle, Centred(Title()));
    return Label(page, "Version", "", Centred(Note()));
}

// The presses are bound to this very component, so it has to be the one that lives on the finished
// page.
void AboutContent::BuildButtons(Object& page) {
    Object& buttons = Column(page, "Buttons", {kGap});
    Wishes(buttons).width = {0, 320, 0};
    TextButton(buttons, "setting_about_rate", "Rate the game", Emphasis::Main, "rate")
        .button.onClick.Add({this, &AboutContent::OnRatePressed});
    TextButton(buttons, "setting_about_reportbug", "Report a bug", Emphasis::Plain, "report_bug")
        .button.onClick.Add({this, &AboutContent::OnReportBugPressed});
    TextButton(buttons, "setting_about_requestfeature", "Request a feature", Emphasis::Plain, "request_feature")
        .button.onClick.Add({this, &AboutContent::OnRequestFeaturePressed});
    // Only the template is fetched here; no picker is created along with the page.
    emailPickerTemplate = TemplateOf<EmailPickerDialog>("Email picker");
}

}  // namespace Solitaire
