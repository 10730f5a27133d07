/*
 * Reads a list of picture names and loads each one into the badge list, replacing what was there.
 */
#include "shell/config/badge_list.h"

#include "platform/core/log.h"

namespace Solitaire {

void BadgeList::MapFields(GameCore::JsonNode& json) {
    std::vector<std::string> names;
    json.Field("sprites", names);
    sprites.clear();
    for (const std::string& name : names) {
        // Caught inside the loop, so one bad picture costs only its own badge.
        try {
            sprites.push_back(Platform::Sprite::Load(name));
        } catch (const std::runtime_error& error) {
            Log::Warning("{}; the ranks that wear it show no badge", error.what());
        }
    }
}

}  // namespace Solitaire
