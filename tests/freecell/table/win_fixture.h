// The records that the end of a FreeCell game reads and writes, and a win dialog on a canvas of its own over a camera
// like the table's.
#pragma once

#include "cardgame/board/camera_auto_size.h"
#include "freecell/rules/freecell_types.h"
#include "freecell/rules/freecell_user_data.h"
#include "freecell/rules/statistics_data.h"
#include "freecell/table/win_game_dialog.h"
#include "shell/config/badge_list.h"
#include "shell/config/config_records.h"
#include "shell/config/level_config.h"
#include "shell/config/shell_types.h"
#include "shell/layout/universal_ui.h"
#include "support/table_harness.h"

namespace Solitaire::FreeCell {

class WinFixture : public Testing::TableHarness {
public:
    // Level 1 takes 100, levels 2 and 3 take 150 each; the rank changes at level 3. Every win brings 300.
    WinFixture() {
        GameCore::TypeCollector::Load(ShellTypes());
        Testing::ProvideRecords(FreeCellTypes());
        auto& records = *Locator<GameCore::IDataSystem>::Instance();
        records.SetDefault<LevelConfig>(R"({
            "levelXPs": {"1-1": 100, "2-3": 150, "4-9": 1000},
            "ranks": {"1-2": {"title": "Novice", "badge": "badges/bronze", "color": "#94501c"},
                      "3-9": {"title": "Adept", "badge": "badges/gold", "color": "#8f6500"}},
            "rankExtension": {"fromLevel": 10, "stepLevel": 5, "baseTitle": "Legend", "badge": "badges/diamond"}})");
        records.SetDefault<FreeCellXPConfig>(R"({"randomGameXP": 300})");
        Record<LevelConfig>().Setup(BadgeList::Load());
    }

    // Inside a builder.
    WinGameDialog& BuildDialog() {
        Object& camera = Object::Create("Camera");
        camera.Add<CameraAutoSize>(camera.Add<Platform::Camera>());
        Object& ui = Object::Create("UI");
        GameCore::UniversalUI::UniversalUI::AddCanvas(ui);
        return TemplateOf<WinGameDialog>("Win dialog").Instantiate(&ui);
    }

    static StatisticsData& Statistics() { return Record<StatisticsData>(); }
    static FreeCellUserData& User() { return Record<FreeCellUserData>(); }
};

}  // namespace Solitaire::FreeCell
