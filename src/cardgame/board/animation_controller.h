// The queue in which the table's animations wait their turn. The sequences of one data version form a line and play one
// after another; different lines play side by side, so a quick next move does not wait for the last one to land. Undo
// and the shake of a refused tap use line 0.
#pragma once

#include <deque>
#include <map>
#include <queue>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/routine_scheduler.h"
#include "platform/tween/animation.h"

namespace Solitaire {

class AnimationController {
public:
    AnimationController() = default;

    // Kills what is still queued or playing: its callbacks belong to a table that is going away.
    ~AnimationController();

    // The sequence must not have been played. The first of a line is played at once.
    void Enqueue(Tween::Ref sequence, int dataVersion);

    // Finishes every sequence now, with all its callbacks, and also any that those enqueue. The lines notice in their
    // next step, and count as playing until then.
    void CompleteAll();

    bool IsPlaying() const { return !_sequences.empty(); }
    bool IsPlayingAndNotUndoing() const { return _sequences.upper_bound(0) != _sequences.end(); }

    // For the sequences that start from now on. Throws unless it is above 0, for they would never end.
    void SetTimeScale(float timeScale);
    float TimeScale() const { return _timeScale; }

    // Raised when a line ends and no sequence is waiting. Another line's last one may still be playing.
    Platform::CallbackList<> OnAnimationCompleted;

    // While false, everything goes into line 0.
    bool Async = false;

private:
    using Lines = std::map<int, std::deque<Tween::Ptr>>;

    void OpenLine(int key);
    Platform::Routine ExecuteAction(int key);

    // Those that play come before those that wait. Null when there is none.
    Tween::Ptr FirstUnfinished() const;

    Lines _sequences;  // for each running line, what waits behind the sequence that plays
    std::queue<Lines::node_type> _sequencesPool;
    std::vector<Tween::Ptr> _currentSequences;
    std::map<int, Platform::RoutineHandle> _routines;
    float _timeScale = 1;
};

}  // namespace Solitaire
