/*
 * Keeps children sorted by start and passes the sequence's time on to each, converted to the
 * child's own clock. All ways of adding end in Place, which checks the child, takes it over and
 * lengthens the sequence. A callback becomes an empty sequence that completes at its moment, so
 * there is only one kind of step to handle.
 */
#include "platform/tween/sequence.h"

#include <algorithm>
#include <utility>

#include "platform/tween/player.h"

namespace Tween {
namespace {

// A callback is a child that is over as soon as it starts.
Ptr Moment(Platform::Callback<> callback) {
    const Ptr moment = std::make_shared<Timeline>();
    moment->OnComplete(std::move(callback));
    return moment;
}

}  // namespace

SequencePtr Sequence() {
    const auto sequence = std::make_shared<Timeline>();
    Player::Current().Add(sequence);
    return sequence;
}

Timeline& Timeline::Append(Ref child) {
    _lastAppendedAt = _length;
    return Join(std::move(child));
}

Timeline& Timeline::AppendInterval(float seconds) {
    RequireOpen();
    // A Join after this starts along with the interval, not after it.
    _lastAppendedAt = _length;
    _length += std::max(0.f, seconds);
    return *this;
}

Timeline& Timeline::AppendCallback(Platform::Callback<> callback) {
    return Append(Moment(std::move(callback)));
}

Timeline& Timeline::Join(Ref child) {
    return Place(_lastAppendedAt, child);
}

Timeline& Timeline::Insert(float time, Ref child) {
    return Place(std::max(0.f, time), child);
}

Timeline& Timeline::InsertCallback(float time, Platform::Callback<> callback) {
    return Insert(time, Moment(std::move(callback)));
}

void Timeline::RequireOpen() const {
    RequireAlone();
    if (_state != State::Waiting) throw std::logic_error("The sequence has started already");
}

Timeline& Timeline::Place(double time, Ptr child) {
    RequireOpen();
    child->RequireAlone();
    if (child.get() == this) throw std::invalid_argument("A sequence can not hold itself");
    if (child->_state == State::Running) throw std::invalid_argument("The animation has started already");
    if (child->Loops() == kEndless) throw std::invalid_argument("A sequence can not hold an endless animation");

    // Makes the player drop the child at its next frame; from then on the step keeps it alive.
    child->_isInSequence = true;
    const Step step{.at = time, .child = std::move(child)};
    const auto startsNoLater = [&](const Step& other) { return HasCome(other.Start(), step.Start()); };
    // Searches from the back and inserts behind the last step that starts no later, so equal
    // starts keep the order of adding.
    _steps.insert(std::find_if(_steps.rbegin(), _steps.rend(), startsNoLater).base(), step);
    // A child placed at 1 that ends at 2 on its own clock, with a time scale of 2, ends here at 1
    // + 2 / 2 = 2.
    _length = std::max(_length, step.ToSequenceTime(step.child->EndTime()));
    return *this;
}

void Timeline::Show(double time, InnerCallbacks inner) {
    // Size and state are checked anew each round, because a callback may dispose of the sequence.
    for (size_t i = 0; i < _steps.size() && IsActive(); ++i) {
        if (!_steps[i].child->IsActive()) continue;
        // A copy, since a callback that ends the sequence empties the list.
        const Step step = _steps[i];
        // Seen from the sequence, a child's own callbacks are inner ones too, hence the same
        // choice twice.
        step.child->Reach(step.ToChildTime(time), inner, inner);
    }
}

double Timeline::NextInnerCue() const {
    double cue = kNever;
    for (const Step& step : _steps) cue = std::min(cue, step.ToSequenceTime(step.child->NextCue()));
    return cue;
}

// Between its cues, a sequence whose children all wait or are over shows the same.
bool Timeline::IsChanging() const {
    return _state == State::Running &&
           std::ranges::any_of(_steps, [](const Step& step) { return step.child->IsChanging(); });
}

void Timeline::RewindChildren() {
    for (const Step& step : _steps) step.child->Rewind();
}

void Timeline::DisposeChildren(InnerCallbacks inner) {
    // The list is emptied first, so callbacks that run here can not disturb the loop.
    for (const Step& step : std::exchange(_steps, {})) step.child->Dispose(inner);
}

}  // namespace Tween
