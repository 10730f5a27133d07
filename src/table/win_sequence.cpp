/*
 * Queues the win animation and listens for touches only while it runs. A touch, Complete and the
 * natural end all lead to the sequence's completion callback, which clears the state before it
 * calls the ending.
 */
#include "table/win_sequence.h"

namespace Solitaire {

WinSequence::~WinSequence() {
    Listen(false);
}

void WinSequence::Play(Tween::SequencePtr sequence, AnimationController& queue, int dataVersion,
                       Platform::Callback<> ending) {
    // An older sequence ends first, or its completion would later reset the new one.
    Complete();
    _sequence = sequence;
    sequence->OnStart({this, [this] { Listen(true); }});
    sequence->OnComplete({this, [this, ending = std::move(ending)] {
                              _sequence.reset();
                              Listen(false);
                              ending();
                          }});
    queue.Enqueue(sequence, dataVersion);
}

void WinSequence::Complete() {
    // The local copy keeps the sequence alive while its completion callback resets _sequence.
    if (const auto sequence = _sequence) sequence->Complete(Tween::InnerCallbacks::Skip);
}

void WinSequence::OnTouchBegan(const TouchBeganSignal& /*signal*/) {
    Complete();
}

void WinSequence::Listen(bool isListening) {
    if (isListening == _isListening) return;
    _isListening = isListening;
    const GameCore::Subscriber<TouchBeganSignal> listener(this, &WinSequence::OnTouchBegan);
    isListening ? SignalHub::Bind<TouchBeganSignal>(listener) : SignalHub::Unbind<TouchBeganSignal>(listener);
}

}  // namespace Solitaire
