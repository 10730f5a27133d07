// What the pages that both games have look like.

#include "cardgame/ui/widgets.h"
#include "table/settings_content.h"
#include "table/statistics_page.h"

namespace Solitaire {

using namespace Look;
using namespace Widgets;

void Widgets::SectionHeading(Object& page, std::string text) {
    Object& row = Row(page, text + " heading", {.padding = {.left = kGap, .right = kGap, .top = kMargin}});
    Label(row, "Text", std::move(text), Tinted(Heading(), Colors().accent));
}

SettingsContent::Rows SettingsContent::BuildRows(Object& page, const std::string& layoutCaption) {
    Rows rows;
    SectionHeading(page, "Table");
    rows.screenOrientation = &Choice(page, "Screen orientation", {"Portrait", "Landscape", "Auto"});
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

Handle<UI::Text> StatisticsBlockUI::BuildRow(Object& rows, std::string name) {
    UI::TextStyle style = Body();
    style.size = 15;
    Object& row = Row(rows, name, {.padding = UI::Padding::Sides(kGap, 3)});
    UI::Text& text = Label(row, "Text", "", style);
    Wishes(text.Owner()).width.flexible = 1;
    return &text;
}

}  // namespace Solitaire
