// The badges that a rank may wear, from assets/badges.json.
#pragma once

#include <algorithm>
#include <vector>

#include "cardgame/ui/asset_file.h"

namespace Solitaire {

struct BadgeList {
    static BadgeList Load() { return GameCore::LoadAsset<BadgeList>("badges.json"); }

    // No picture when none has that name.
    Platform::Sprite Find(const std::string& name) const {
        const auto badge = std::ranges::find(sprites, name, &Platform::Sprite::Name);
        return badge != sprites.end() ? *badge : Platform::Sprite();
    }

    // A badge whose picture can not be read is left out with a warning: the ranks that wear it show none.
    void MapFields(GameCore::JsonNode& json);

    std::vector<Platform::Sprite> sprites;
};

}  // namespace Solitaire
