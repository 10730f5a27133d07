// Tweens, callbacks and other sequences on one line of time. What is put into a sequence belongs to it: it no longer
// plays by itself, and killing by target does not reach it. Things that start together do so in the order of adding.
#pragma once

#include <vector>

#include "platform/tween/animation.h"

namespace Tween {

// Adding throws once the sequence has started or is inside another, and for a child that is under way or endless.
class Timeline final : public Animation {
public:
    // After everything so far.
    Timeline& Append(Ref child);
    Timeline& AppendInterval(float seconds);
    Timeline& AppendCallback(Platform::Callback<> callback);

    // Together with what was last appended.
    Timeline& Join(Ref child);

    Timeline& Insert(float time, Ref child);
    Timeline& InsertCallback(float time, Platform::Callback<> callback);

private:
    struct Step {
        double Start() const { return ToSequenceTime(child->_delay); }
        double ToSequenceTime(double childTime) const { return at + childTime / child->_timeScale; }
        double ToChildTime(double time) const { return (time - at) * child->_timeScale; }

        double at;
        Ptr child;
    };

    void RequireOpen() const;
    Timeline& Place(double time, Ptr child);

    double Length() const override { return _length; }
    void Show(double time, InnerCallbacks inner) override;
    double NextInnerCue() const override;
    bool IsChanging() const override;
    void RewindChildren() override;
    void DisposeChildren(InnerCallbacks inner) override;

    std::vector<Step> _steps;  // by start, so that what ends at some moment comes before what starts at it
    double _length = 0;
    double _lastAppendedAt = 0;
};

using SequencePtr = std::shared_ptr<Timeline>;

// An empty sequence, which waits to be played.
SequencePtr Sequence();

}  // namespace Tween
