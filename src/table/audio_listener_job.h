// What both games play when their signals come: a card picked up, dropped or dealt, a refusal, a win, and the beats
// of the win dialog. A frame's signals of one type play their sound once, so that a whole deal is one sound. A game's
// own job adds the sounds that only it has.
#pragma once

#include <span>
#include <string>

#include "framework/job.h"
#include "framework/locator.h"
#include "framework/signal_hub.h"

namespace GameCore {
class IAudioSystem;
}

namespace Solitaire {

using GameCore::SignalHub;
struct WinGameAnimSignal;

class AudioListenerJob : public GameCore::Job {
protected:
    // Bound after the dealing sounds.
    virtual void BindGameSounds() {}

    template <class Signal>
    void PlayOn(std::string soundId) {
        SignalHub::Bind<Signal>(GameCore::BatchSubscriber<Signal>(
            {this, [this, soundId = std::move(soundId)](std::span<const Signal>) { Play(soundId); }}));
    }

private:
    void Execute() final;
    void Play(const std::string& soundId);
    void OnWinGameAnimation(const WinGameAnimSignal& signal);

    GameCore::Service<GameCore::IAudioSystem> _audioSystem;
};

}  // namespace Solitaire
