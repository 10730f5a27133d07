/*
 * Keeps loaded sounds by path, in the format of the open device. Play reopens a closed device and
 * pushes back the time at which the last sound ends. Settle reads that time and has Close shut the
 * device. If the constructor can not open one, Play does nothing from then on.
 */
#include "platform/desktop/speaker.h"

#include <tuple>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace Desktop {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

// Long enough that a game in play keeps its device.
constexpr double kQuietSeconds = 10;

}  // namespace

Speaker::Speaker() {
    _hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Open();
    if (!_hasDevice) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        // Else the system's watch for a device that might yet come would go on, on a thread of its own.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Speaker::~Speaker() {
    _clips.clear();
    if (_isOpen) Mix_CloseAudio();
}

bool Speaker::Open() {
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) return false;
    _isOpen = true;
    Mix_AllocateChannels(kChannels);

    // The clips are kept in the device's format.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Clips outlive a closed device, but samples converted for another format would play wrongly,
    // so they are loaded afresh.
    if (std::tie(frequency, format, channels) != std::tie(_frequency, _format, _channels)) _clips.clear();
    std::tie(_frequency, _format, _channels) = std::tie(frequency, format, channels);
    return true;
}

void Speaker::Play(const std::filesystem::path& file, float volume) {
    if (!_hasDevice) return;
    if (!_isOpen && !Open()) return Log::Warning("Can not play {}: {}", file.string(), SDL_GetError());

    // A failed load stays as a null clip, so it is logged once and not tried at each play.
    const auto [clip, isNew] = _clips.try_emplace(file);
    if (isNew) {
        clip->second.reset(Mix_LoadWAV(file.c_str()));
        if (!clip->second) Log::Warning("Can not play {}: {}", file.string(), SDL_GetError());
    }

    // With all channels busy the new sound is dropped rather than cutting one off.
    const int channel = Mix_GroupAvailable(-1);
    if (!clip->second || channel < 0) return;
    Mix_Volume(channel, std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, clip->second.get(), 0);

    // At 44100 Hz, 2 channels and 16 bits this is 176400, so a clip of 88200 bytes lasts half a
    // second.
    const int bytesPerSecond = _frequency * _channels * SDL_AUDIO_BITSIZE(_format) / 8;
    _quietFrom = std::max(_quietFrom, Clock::Time() + static_cast<double>(clip->second->alen) / bytesPerSecond);
}

void Speaker::Settle(bool isStill) {
    if (!_isOpen) return;
    const double closeAt = _quietFrom + kQuietSeconds;
    // If a channel still plays after closeAt, that time is past, so it looks again in a second.
    if (Clock::Time() < closeAt || Mix_Playing(-1) > 0) return Clock::WakeBy(std::max(closeAt, Clock::Time() + 1));
    if (isStill) Close();
}

bool Speaker::Close() {
    if (!_isOpen) return true;
    if (Mix_Playing(-1) > 0) return false;
    Mix_CloseAudio();
    _isOpen = false;
    return true;
}

}  // namespace Desktop
