// Which clips each sound effect has, from assets/sounds.json.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/json_node.h"
#include "platform/scene/audio_source.h"

namespace GameCore {

// Always the first clip, or any of them.
enum class AudioType { Single = 0, Random = 1 };

struct AudioInfo {
    std::optional<Platform::AudioClip> GetAudioClip() const;
    void MapFields(JsonNode& json);

    std::string id;
    AudioType audioType = AudioType::Single;
    std::vector<Platform::AudioClip> clips;
};

struct AudioList {
    // Throws when the list is missing or can not be read. A clip that it names and that is missing is left out.
    static AudioList Load();

    // From the first entry with that id.
    std::optional<Platform::AudioClip> GetAudioClip(std::string_view id) const;
    void MapFields(JsonNode& json) { json.Field("audioInfos", audioInfos); }

    std::vector<AudioInfo> audioInfos;
};

}  // namespace GameCore
