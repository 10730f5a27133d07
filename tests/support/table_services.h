// What the start-up leaves behind for a table: records, timings, themes and a screen watcher.
#pragma once

#include "cardgame/themes/theme_manager.h"
#include "cardgame/ui/common_user_data.h"
#include "cardgame/ui/device_screen.h"
#include "cardgame/ui/kit.h"
#include "cardgame/ui/shared_ui_config.h"

namespace Testing {

inline void ProvideTableServices() {
    using namespace Solitaire;

    GameCore::TypeCollector::Load(CommonTypes());
    const auto records = std::make_shared<GameCore::DataSystem>(std::make_unique<GameCore::JsonDataSerializer>());
    records->Load();
    Locator<GameCore::IDataSystem>::Set(records);
    Locator<SharedUIConfig>::Set(SharedUIConfig::Load());

    const auto themes = ThemeManager::Load();
    themes->SetCardFrontTheme("", false);
    themes->SetCardBackTheme("", false);
    themes->SetBackgroundTheme("", false);
    Locator<ThemeManager>::Set(themes);

    Object::Create("Screen watcher").Add<DeviceScreen>();
}

}  // namespace Testing
