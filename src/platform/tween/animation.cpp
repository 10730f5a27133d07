/*
 * Moves an animation through its states: waiting for its delay, running its loops, completed,
 * disposed. Advance adds scaled time and RunTo walks to it from cue to cue, calling Reach at each
 * stop to start the animation, show its position and finish it. Callbacks may kill the animation
 * or drop the last reference to it, so the code holds a pointer to itself and checks the state
 * again after they run. AskForFrame books the next frame only when something is due.
 */
#include "platform/tween/animation.h"

#include <algorithm>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace Tween {

Animation& Animation::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Animation& Animation::SetRelative() {
    _isRelative = true;
    return *this;
}

Animation& Animation::SetDelay(float seconds) {
    RequireAlone();
    _delay = std::max(0.f, seconds);
    return *this;
}

Animation& Animation::SetLoops(int loops) {
    RequireAlone();
    if (loops < 1 && loops != kEndless) throw std::invalid_argument("An animation runs at least once");
    _loops = loops;
    return *this;
}

Animation& Animation::SetTimeScale(float timeScale) {
    RequireAlone();
    // Written with a negation so that NaN is refused too.
    if (!(timeScale > 0)) throw std::invalid_argument("A time scale must be above zero");
    _timeScale = timeScale;
    return *this;
}

Animation& Animation::OnStart(Platform::Callback<> callback) {
    _onStart = std::move(callback);
    return *this;
}

Animation& Animation::OnComplete(Platform::Callback<> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Animation& Animation::OnEnd(Platform::Callback<> callback) {
    _onEnd = std::move(callback);
    return *this;
}

void Animation::Play() {
    _isPlayed = true;
    Clock::WakeNextFrame();
}

void Animation::Complete(InnerCallbacks inner) {
    // Endless loops have no last position to run to, so the animation is killed instead. An
    // endless one of no length counts as a single loop and does complete.
    if (Loops() == kEndless) return Kill();
    RunTo(kNever, inner);
}

void Animation::Kill(bool complete) {
    // A callback may let go of the last reference, and Dispose still needs the object afterwards.
    const Ptr keptAlive = shared_from_this();
    if (complete) Complete(InnerCallbacks::Run);
    Dispose(OwnCallbacks::Run);
}

void Animation::RequireAlone() const {
    if (_isInSequence) throw std::logic_error("The animation is in a sequence already");
}

int Animation::Loops() const {
    // Endless loops that take no time would never let the frame end.
    return _loops == kEndless && HasCome(Length(), 0) ? 1 : _loops;
}

// On the animation's own clock: a delay of 0.5 and 3 loops of 2 seconds end at 6.5.
double Animation::EndTime() const {
    return Loops() == kEndless ? kNever : _delay + Loops() * Length();
}

double Animation::NextCue() const {
    if (!IsActive()) return kNever;
    return _state == State::Waiting ? _delay : LoopStart() + std::min(Length(), NextInnerCue());
}

void Animation::AskForFrame() const {
    // With the cue at 3, the time at 1 and a time scale of 2, the frame is due in (3 - 1) / 2 = 1
    // second.
    if (IsChanging()) return Clock::WakeNextFrame();
    // On its own clock, which runs at its time scale.
    if (const double cue = NextCue(); cue != kNever) Clock::WakeBy(Clock::Time() + (cue - _time) / _timeScale);
}

void Animation::Advance(float seconds) {
    _time += seconds * _timeScale;
    RunTo(_time, InnerCallbacks::Run);
}

void Animation::RunTo(double time, InnerCallbacks inner) {
    const Ptr keptAlive = shared_from_this();
    // Stops at each cue on the way, so a long frame skips none. With a delay of 0.5, one loop of 2
    // seconds and no inner cues, running to 3 stops at 0.5 and then at 2.5, where it finishes. The
    // first stop lies below any time, so at least one step is taken.
    for (double stop = -kNever; IsActive() && stop < time;) {
        stop = std::min(time, NextCue());
        Reach(stop, OwnCallbacks::Run, inner);
    }
}

// Any callback may end this animation, so the state changes before each and is read afresh after it.
void Animation::Reach(double time, OwnCallbacks own, InnerCallbacks inner) {
    if (_state == State::Waiting && HasCome(_delay, time) && !HasLostTarget()) {
        _state = State::Running;
        // Set before onStart runs, so that an animation killed by that callback still announces
        // its end.
        _owesEnd = own == OwnCallbacks::Run;
        if (_owesEnd) Log::Guard(_onStart);
    }
    if (HasLostTarget()) return Dispose(OwnCallbacks::Skip);

    while (_state == State::Running) {
        const bool isLoopOver = HasCome(Length(), time - LoopStart());
        // A loop that is over is shown at exactly its length, so it does not stop short of or
        // beyond its last position.
        Show(isLoopOver ? Length() : time - LoopStart(), inner);
        if (!isLoopOver || !IsActive()) return;
        if (Loops() != kEndless && _loop + 1 >= Loops()) return Finish(own);
        ++_loop;
        RewindChildren();
    }
}

void Animation::Finish(OwnCallbacks own) {
    _state = State::Completed;
    // Copied because Dispose clears the callbacks. In a sequence the animation is not disposed
    // here, so that it can be rewound and run again.
    const Platform::Callback<> onComplete = _onComplete;
    AnnounceEnd();
    if (!_isInSequence) Dispose(own);
    if (own == OwnCallbacks::Run) Log::Guard(onComplete);
}

void Animation::Rewind() {
    if (_state == State::Disposed) return;
    _state = State::Waiting;
    _loop = 0;
    RewindChildren();
}

void Animation::AnnounceEnd() {
    // Clears the debt before the call, so onEnd runs at most once for each start, and not at all
    // if the target is gone.
    if (std::exchange(_owesEnd, false) && !HasLostTarget()) Log::Guard(_onEnd);
}

void Animation::Dispose(OwnCallbacks own) {
    // The state changes first, so a callback that kills the animation again returns here at once.
    if (std::exchange(_state, State::Disposed) == State::Disposed) return;
    DisposeChildren(own);
    if (own == OwnCallbacks::Run) AnnounceEnd();
    // Dropping the callbacks also frees whatever they have captured.
    _onStart = _onComplete = _onEnd = {};
}

}  // namespace Tween
