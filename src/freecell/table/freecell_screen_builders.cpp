// What the FreeCell interface looks like: the scene's bars and sheets, and the pages of the settings sheet.

#include "cardgame/ui/widgets.h"
#include "freecell/table/freecell_about_content.h"
#include "freecell/table/freecell_settings_content.h"
#include "freecell/table/freecell_statistics_content.h"
#include "freecell/table/freecell_ui_controller.h"

namespace Solitaire::FreeCell {
namespace {

using namespace Look;
using namespace Widgets;
using UI::Padding;

constexpr float kStatisticsWidth = 480;

}  // namespace

FreeCellUIController& FreeCellUIController::Build(Object& root) {
    auto& ui = root.Add<FreeCellUIController>();
    const Hud hud = BuildTable<FreeCellSettingsContent, FreeCellStatisticsContent, FreeCellAboutContent>(ui);
    // FreeCell keeps no score, so the clock leads the bar; and every deal is a numbered one, shown as Spider shows its
    // dealt games.
    ui.textScore->Owner().SetActive(false);
    hud.dealIcon.SetActive(true);
    return ui;
}

FreeCellSettingsContent& FreeCellSettingsContent::Build(Object& page) {
    BeginPage(page);
    auto& autoMove = Switch(page, "Auto move", "Sends each card that may go home up to its foundation");
    Rows rows = BuildRows(page, "Free cells and foundations");
    return page.Add<FreeCellSettingsContent>(&autoMove, std::move(rows));
}

FreeCellStatisticsBlockUI& FreeCellStatisticsBlockUI::Build(Object& root) {
    auto& block = BuildPanel<FreeCellStatisticsBlockUI>(root);
    // Not much wider than a phone held upright, so that the figures stay near their captions.
    Wishes(root).width = {0, kStatisticsWidth, 0};
    block.BuildContent("All games");
    return block;
}

FreeCellStatisticsContent& FreeCellStatisticsContent::Build(Object& page, StandardDialog& standardDialog) {
    AsColumn(page, {.padding = Padding::All(kMargin), .alignment = UI::Alignment::UpperCenter});
    page.Find<UI::LinearLayoutGroup>()->childForceExpand.x = false;
    return page.Add<FreeCellStatisticsContent>(TemplateOf<FreeCellStatisticsBlockUI>("Statistics block"),
                                               standardDialog, page);
}

FreeCellAboutContent& FreeCellAboutContent::Build(Object& page) {
    auto& about = page.Add<FreeCellAboutContent>(BuildHeader(page, "brand/freecell_icon", kGameTitle));
    about.BuildButtons(page);
    return about;
}

}  // namespace Solitaire::FreeCell
