// The win animation while it plays, from the moment the win handler queues it behind the winning turn until it ends.
// A touch cuts it short, and so may the new-game button, which must not deal under jumping cards: the cards go
// straight to where their jumps end, those not yet on their way stay hidden, and the ending (the dialog) runs at once.
#pragma once

#include "cardgame/board/animation_controller.h"
#include "cardgame/signals.h"
#include "platform/core/handle.h"
#include "platform/tween/sequence.h"

namespace Solitaire {

class WinSequence final : public Platform::Trackable {
public:
    WinSequence() = default;
    WinSequence(const WinSequence&) = delete;
    WinSequence& operator=(const WinSequence&) = delete;
    ~WinSequence();

    // `ending` runs once it is over, however it came to be.
    void Play(Tween::SequencePtr sequence, AnimationController& queue, int dataVersion, Platform::Callback<> ending);

    // From the queuing to the end, also while it still waits for the winning turn's animations.
    bool IsPlaying() const { return _sequence != nullptr; }

    // Nothing when none plays.
    void Complete();

private:
    void OnTouchBegan(const TouchBeganSignal& signal);
    void Listen(bool isListening);

    Tween::SequencePtr _sequence;
    bool _isListening = false;
};

}  // namespace Solitaire
