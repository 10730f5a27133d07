// What the start-up leaves behind for a table: records, timings, themes and a screen watcher.
#pragma once

#include "cardgame/themes/theme_manager.h"
#include "cardgame/ui/common_user_data.h"
#include "cardgame/ui/device_screen.h"
#include "cardgame/ui/kit.h"
#include "cardgame/ui/shared_ui_config.h"

namespace Testing {

// A data system that has read the data folder, knowing the classes of the module besides those known already. A game's
// records must be known before the files are read.
inline void ProvideRecords(const GameCore::TypeModule& types) {
    GameCore::TypeCollector::Load(types);
    const auto records = std::make_shared<GameCore::DataSystem>(std::make_unique<GameCore::JsonDataSerializer>());
    records->Load();
    GameCore::Locator<GameCore::IDataSystem>::Set(records);
}

inline void ProvideTableServices() {
    using namespace Solitaire;

    ProvideRecords(CommonTypes());
    Locator<SharedUIConfig>::Set(SharedUIConfig::Load());

    const auto themes = ThemeManager::Load();
    themes->SetCardFrontTheme("", false);
    themes->SetCardBackTheme("", false);
    themes->SetBackgroundTheme("", false);
    Locator<ThemeManager>::Set(themes);

    Object::Create("Screen watcher").Add<DeviceScreen>();
}

}  // namespace Testing
