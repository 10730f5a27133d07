// Keeps the animations alive and steps those that play, once a frame and oldest first. It sits on an object of its own,
// which it makes on first use and which outlives every scene. When the world ends, so does every animation, silently.
// The frames that it asks for are those of the animations that move; one that waits for its next cue lets the loop
// rest until then.
#pragma once

#include <vector>

#include "platform/core/routine.h"
#include "platform/scene/component.h"
#include "platform/tween/animation.h"

namespace Tween {

// Kills the target's lone tweens, also those still in their delay, and says how many there were.
int Kill(const Platform::Trackable& target, bool complete = false);

// Kills all that is playing. A sequence that waits to be played is left alone.
void KillAll(bool complete = false);

// Makes room ahead of time. It is no limit.
void SetCapacity(int tweens, int sequences);

// How many the player keeps alive, whether they play or wait; a count that should not creep up over a long session.
int AliveCount();

// Ends when the animation has completed or has been killed.
Platform::Routine WaitForCompletion(Ref animation);

class Player final : public Platform::Component {
public:
    static Player& Current();

    ~Player() override;

    void Add(Ptr animation);

private:
    friend int Kill(const Platform::Trackable&, bool);
    friend void KillAll(bool);
    friend void SetCapacity(int, int);
    friend int AliveCount();

    // Null stands for every target.
    int KillPlaying(const Platform::Trackable* target, bool complete);

    void OnFrame() override;

    std::vector<Ptr> _animations;
};

}  // namespace Tween
