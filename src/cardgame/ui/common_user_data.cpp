#include "cardgame/ui/common_user_data.h"

#include <limits>

namespace Solitaire {

// Ties each setting to its member name in the stored JSON, and supplies the module that registers
// the record's type. The names are the file format: changing one here would cut the setting off
// from files already written.
void CommonUserData::MapRecord(GameCore::JsonNode& json) {
    // A theme not yet chosen is null; files of older versions hold an empty text instead.
    const auto themeId = [&](std::string_view name, std::string& id) {
        json.Member(name, [&](GameCore::JsonNode& member) { member.ValueOrNull(id); });
    };
    themeId("backgroundThemeId", backgroundThemeId);
    themeId("cardFrontThemeId", cardFrontThemeId);
    themeId("cardBackThemeId", cardBackThemeId);
    // This volume is given the bounds 0 to 1, whereas musicVolume below is given none.
    json.Field("soundEffectsVolume", soundEffectsVolume, 0.f, 1.f);
    json.Field("musicVolume", musicVolume);
    json.Field("singleTapToMove", singleTapToMove);
    json.Field("autoHideBottomBar", autoHideBottomBar);
    json.Field("winGameAnimation", winGameAnimation);
    json.Field("orientation", orientation, ScreenOrientation::Portrait, ScreenOrientation::Auto);
    json.Field("firstLaunchTime", firstLaunchTime, 0, std::numeric_limits<int64_t>::max());
    json.Field("updateGameTime", updateGameTime, 0, std::numeric_limits<int64_t>::max());
    json.Field("currentVersion", currentVersion);
}

const GameCore::TypeModule& CommonTypes() {
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    static const GameCore::TypeModule kTypes = {
        GameCore::Type::Of<CommonUserData, GameCore::Data>("Solitaire.CommonUserData"),
    };
    return kTypes;
}

}  // namespace Solitaire
