#include "platform/desktop/speaker.h"

#include "platform/core/log.h"

namespace Desktop {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

}  // namespace

Speaker::Speaker() {
    _isOpen =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (_isOpen) {
        Mix_AllocateChannels(kChannels);
    } else {
        Log::Info("Playing without sound: {}", SDL_GetError());
    }
}

Speaker::~Speaker() {
    _clips.clear();
    if (_isOpen) Mix_CloseAudio();
}

void Speaker::Play(const std::filesystem::path& file, float volume) {
    if (!_isOpen) return;

    const auto [clip, isNew] = _clips.try_emplace(file);
    if (isNew) {
        clip->second.reset(Mix_LoadWAV(file.c_str()));
        if (!clip->second) Log::Warning("Can not play {}: {}", file.string(), SDL_GetError());
    }

    const int channel = Mix_GroupAvailable(-1);
    if (!clip->second || channel < 0) return;
    Mix_Volume(channel, std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, clip->second.get(), 0);
}

}  // namespace Desktop
