// What tweens and sequences have in common: a delay, loops, a speed, callbacks, and an end. An animation never jumps
// over a moment at which something in it starts or stops, so a long frame or a Complete gives the same values and the
// same order of callbacks as smooth play. A callback may do anything to any animation; what it throws is logged.
#pragma once

#include <concepts>
#include <limits>
#include <memory>

#include "platform/core/callback.h"
#include "platform/tween/ease.h"

namespace Tween {

inline constexpr int kEndless = -1;

// The callbacks of everything inside a sequence, as opposed to its own.
enum class InnerCallbacks { Skip, Run };

class Animation : public std::enable_shared_from_this<Animation> {
public:
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    virtual ~Animation() = default;

    // These two shape a tween. A sequence leaves that to its children.
    Animation& SetEase(Ease ease);
    Animation& SetRelative();  // the goal is a distance from the start value

    // These three throw once the animation is in a sequence, which has planned with its duration.
    Animation& SetDelay(float seconds);
    Animation& SetLoops(int loops);  // each from the start values of the first
    Animation& SetTimeScale(float timeScale);

    // After the delay, and before the start values are read.
    Animation& OnStart(Platform::Callback<> callback);
    Animation& OnComplete(Platform::Callback<> callback);

    // For undoing what OnStart did: follows it exactly once, ahead of OnComplete, and also when the animation is killed
    // or the rest of it is skipped. Once a tween's target is gone, none of its callbacks runs.
    Animation& OnEnd(Platform::Callback<> callback);

    void Play();

    // Goes to the end at once, played or not. An endless animation has none, and is killed where it stands.
    void Complete(InnerCallbacks inner);

    // Stops for good: where it stands, or after completing with all its callbacks.
    void Kill(bool complete = false);

    // Seconds at a time scale of 1, the delay and all loops included.
    float Duration() const { return static_cast<float>(EndTime()); }

    // Neither completed nor killed.
    bool IsActive() const { return _state == State::Waiting || _state == State::Running; }

protected:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    // Times that are meant to be equal differ in their last digits when they come from different sums.
    static bool HasCome(double moment, double time) { return time >= moment - 1e-4; }

    Animation() = default;

    // Seconds of one loop. The times of the next two count from the start of the loop.
    virtual double Length() const = 0;
    virtual void Show(double time, InnerCallbacks inner) = 0;
    virtual double NextInnerCue() const { return kNever; }

    // Whether what it shows changes from one moment to the next, rather than standing still until its next cue.
    virtual bool IsChanging() const { return _state == State::Running; }

    virtual void RewindChildren() {}
    virtual void DisposeChildren(InnerCallbacks /*inner*/) {}

    virtual bool Moves(const Platform::Trackable& /*target*/) const { return false; }
    virtual bool HasLostTarget() const { return false; }

    Ease _ease = Ease::OutQuad;
    bool _isRelative = false;

private:
    friend class Player;
    friend class Timeline;

    // A sequence's inner callbacks are its children's own.
    using OwnCallbacks = InnerCallbacks;

    // A completed child runs again in its sequence's next loop; a disposed one does not.
    enum class State { Waiting, Running, Completed, Disposed };

    bool IsPlayingAlone() const { return _isPlayed && !_isInSequence && IsActive(); }
    void RequireAlone() const;

    // From here on, times are on the animation's own clock, which starts with its delay.
    int Loops() const;
    double EndTime() const;
    double LoopStart() const { return _loop == 0 ? _delay : _delay + _loop * Length(); }

    // The next moment at which this animation, or anything in it, starts or stops.
    double NextCue() const;

    // Asks the clock for the frame that a lone animation needs next: the very next one while it changes, else the
    // one at its next cue.
    void AskForFrame() const;

    void Advance(float seconds);
    void RunTo(double time, InnerCallbacks inner);
    void Reach(double time, OwnCallbacks own, InnerCallbacks inner);
    void Finish(OwnCallbacks own);
    void Rewind();
    void AnnounceEnd();

    // Lets go of callbacks and children, which may well be holding on to this animation.
    void Dispose(OwnCallbacks own);

    Platform::Callback<> _onStart;
    Platform::Callback<> _onComplete;
    Platform::Callback<> _onEnd;
    double _delay = 0;
    double _timeScale = 1;
    double _time = 0;
    int _loops = 1;
    int _loop = 0;
    State _state = State::Waiting;
    bool _isPlayed = false;
    bool _isInSequence = false;
    bool _owesEnd = false;
};

using Ptr = std::shared_ptr<Animation>;

// An animation as an argument: takes what a factory returns as well as what a chain of setters does. Never empty.
class Ref {
public:
    template <std::derived_from<Animation> Kind>
    Ref(std::shared_ptr<Kind> animation) : _animation(std::move(animation)) {
        if (!_animation) throw std::invalid_argument("There is no animation");
    }
    Ref(Animation& animation) : _animation(animation.shared_from_this()) {}

    operator Ptr() const { return _animation; }
    Animation* operator->() const { return _animation.get(); }

private:
    Ptr _animation;
};

}  // namespace Tween
