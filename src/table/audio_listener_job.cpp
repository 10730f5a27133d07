/*
 * Binds game signals to sound effects, all played through one audio system. Execute fetches that
 * system before it binds anything, since the handlers use it whenever a signal comes. Signals with
 * one fixed sound go through PlayOn, while the win animation's signal has its own handler, because
 * its state picks the sound.
 */
#include "table/audio_listener_job.h"

#include "cardgame/signals.h"
#include "shell/audio/audio_system.h"

namespace Solitaire {

void AudioListenerJob::Play(const std::string& soundId) {
    _audioSystem->PlayEffect(soundId);
}

void AudioListenerJob::Execute() {
    _audioSystem = GameCore::Locator<GameCore::IAudioSystem>::Instance();

    PlayOn<TapCardSignal>("card_pickup");
    PlayOn<TapCardFailedSignal>("card_tap_failed");
    PlayOn<DropCardSignal>("card_drop");
    PlayOn<DealCardSignal>("card_deal");
    PlayOn<DealCardFailedSignal>("card_deal_failed");
    BindGameSounds();
    PlayOn<OutOfMovesSignal>("out_of_moves");
    PlayOn<WinGameSignal>("win_game");
    PlayOn<EndGameAnim1Signal>("win_game_anim_1");
    PlayOn<ButtonPressedSignal>("generic_button");
    SignalHub::Bind<WinGameAnimSignal>({this, &AudioListenerJob::OnWinGameAnimation});
}

// The state must match exactly, and one not listed here is silent. Signals come singly, not
// batched as in PlayOn, so two in a frame ask for two sounds.
void AudioListenerJob::OnWinGameAnimation(const WinGameAnimSignal& signal) {
    if (signal.state == "xp_spawn") {
        _audioSystem->PlayEffect("win_game_xp_spawn");
    } else if (signal.state == "xp_fill") {
        _audioSystem->PlayEffect("win_game_xp_fill");
    } else if (signal.state == "xp_full") {
        _audioSystem->PlayEffect("win_game_xp_full");
    } else if (signal.state == "rank_transition_start") {
        _audioSystem->PlayEffect("win_game_rank_transition_start");
    } else if (signal.state == "rank_transition_burst") {
        _audioSystem->PlayEffect("win_game_rank_transition_burst");
        _audioSystem->PlayEffect("win_game_rank_transition_finish");
    }
}

}  // namespace Solitaire
