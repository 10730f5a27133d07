/*
 * Reads the sound list from JSON and picks a clip for a sound's id. The JsonForm readers turn
 * strings into an AudioType or a file path, and MapFields drops clips without a file as an entry
 * is read, so GetAudioClip chooses among the remaining ones without looking at the disk.
 */
#include "shell/audio/audio_list.h"

#include <algorithm>

#include "cardgame/ui/asset_file.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace GameCore {

template <>
struct JsonForm<AudioType> {
    static void Read(JsonNode& json, AudioType& type) {
        std::string name;
        json.Value(name);
        // Checked before the assignment, which would otherwise take any unknown word for Random.
        if (name != "Single" && name != "Random") throw JsonError("expected \"Single\" or \"Random\"");
        type = name == "Single" ? AudioType::Single : AudioType::Random;
    }
};

template <>
struct JsonForm<Platform::AudioClip> {
    static void Read(JsonNode& json, Platform::AudioClip& clip) {
        std::string name;
        json.Value(name);
        // The list gives a bare name: "tap" becomes sounds/tap.wav in the assets folder.
        clip = Application::AssetsPath() / "sounds" / (name + ".wav");
    }
};

std::optional<Platform::AudioClip> AudioInfo::GetAudioClip() const {
    // MapFields may have removed every clip, and index 0 would then be out of range.
    if (clips.empty()) return std::nullopt;
    return clips[audioType == AudioType::Random ? Random::Index(static_cast<int>(clips.size())) : 0];
}

void AudioInfo::MapFields(JsonNode& json) {
    // Read before the clips are checked, because the warning names the sound.
    json.Field("id", id);
    json.Field("audioType", audioType);
    json.Field("clips", clips);
    // The game plays on without a clip that is not there: its sound draws from the others, or stays silent.
    std::erase_if(clips, [this](const Platform::AudioClip& clip) {
        if (Files::Exists(clip)) return false;
        Log::Warning("Can not find {}; the sound {} plays without it", clip.string(), id);
        return true;
    });
}

AudioList AudioList::Load() {
    return LoadAsset<AudioList>("sounds.json");
}

std::optional<Platform::AudioClip> AudioList::GetAudioClip(std::string_view id) const {
    const auto info = std::ranges::find(audioInfos, id, &AudioInfo::id);
    // An unknown id and an entry left without clips give the same empty result.
    return info != audioInfos.end() ? info->GetAudioClip() : std::nullopt;
}

}  // namespace GameCore
