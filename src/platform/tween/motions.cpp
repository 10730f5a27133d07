/*
 * Builds tweens out of a pair of closures that read and write one value. Each factory passes such
 * a pair to Start, which wraps it in a Motion, hands that to the player and plays it. At its first
 * Show the motion reads where it begins; from then on it writes a point on the straight way to the
 * goal, plus a detour if it has one. Jump, Punch and Shake differ from the rest only in that
 * detour.
 */
#include "platform/tween/motions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/random.h"
#include "platform/tween/player.h"

namespace Tween {
namespace {

using Platform::Object;
using Platform::Trackable;

// The closures hold plain references, so they may run only while the target lives. Motion keeps a
// handle to the target to tell.
template <class T>
struct Property {
    const Trackable* target;
    std::function<T()> read;
    std::function<void(T)> write;
};

template <class T>
Property<T> FieldOf(Trackable& target, T& field) {
    return {&target, [&field] { return field; }, [&field](T value) { field = value; }};
}

Property<glm::vec3> PositionOf(Object& object) {
    return {&object, [&object] { return object.Position(); }, [&object](glm::vec3 to) { object.SetPosition(to); }};
}

// How far a motion is off the straight way, for a progress from 0 up to but not including 1.
template <class T>
using Detour = std::function<T(float progress)>;

template <class T>
class Motion final : public Animation {
public:
    Motion(Property<T> property, T to, float duration, Detour<T> detour)
        : _target(property.target),
          _property(std::move(property)),
          _detour(std::move(detour)),
          _to(to),
          _duration(std::max(0.f, duration)) {
        // The default OutQuad would crowd arcs and swings towards the start, with three quarters
        // of them in the first half of the time.
        if (_detour) _ease = Ease::Linear;
    }

private:
    double Length() const override { return _duration; }
    bool Moves(const Trackable& target) const override { return _target.Get() == &target; }
    bool HasLostTarget() const override { return !_target; }

    void Show(double time, InnerCallbacks) override {
        // Read only once, so later loops begin from the same value and a relative goal is shifted
        // a single time: from 3 by 2 it becomes 5 and stays 5.
        if (!_from) {
            _from = _property.read();
            if (_isRelative) _to += *_from;
        }
        // The comparison also covers a duration of 0, which goes straight to 1 without a division.
        const float progress = time < _duration ? Eased(_ease, static_cast<float>(time / _duration)) : 1;
        // Writes the goal itself, since the sum below could miss it by a rounding error, and
        // leaves out the detour.
        if (progress == 1) return _property.write(_to);
        _property.write(*_from + (_to - *_from) * progress + (_detour ? _detour(progress) : T(0)));
    }

    Platform::Handle<const Trackable> _target;
    Property<T> _property;
    Detour<T> _detour;
    std::optional<T> _from;
    T _to;
    float _duration;
};

// The player holds on to the motion while it plays, so a caller may drop the result. The identity
// type keeps the detour out of deduction, which lets a lambda convert.
template <class T>
Ptr Start(Property<T> property, T to, float duration, std::type_identity_t<Detour<T>> detour = {}) {
    const Ptr motion = std::make_shared<Motion<T>>(std::move(property), to, duration, std::move(detour));
    Player::Current().Add(motion);
    motion->Play();
    return motion;
}

// A motion that is all detour.
template <class T>
Ptr StartInPlace(Property<T> property, float duration, std::type_identity_t<Detour<T>> detour) {
    // A relative goal of zero makes start and goal the same, so the value returns to where it was.
    return Ref(Start(std::move(property), T(0), duration, std::move(detour))->SetRelative());
}

// A whole number, so that a sine over the swings ends at zero. At least 2, since a shake of one
// swing would have no corner away from zero.
int Swings(int vibrato, float duration) {
    return std::max(2, static_cast<int>(std::lround(vibrato * duration)));
}

}  // namespace

template <class T>
Ptr Value(Trackable& target, T& field, std::type_identity_t<T> to, float duration) {
    return Start(FieldOf(target, field), to, duration);
}

// The template's body is visible only here, so a further type of field needs its own line.
template Ptr Value(Trackable&, float&, float, float);
template Ptr Value(Trackable&, glm::vec2&, glm::vec2, float);
template Ptr Value(Trackable&, glm::vec3&, glm::vec3, float);
template Ptr Value(Trackable&, glm::vec4&, glm::vec4, float);

Ptr Move(Object& object, glm::vec3 to, float duration) {
    return Start(PositionOf(object), to, duration);
}

Ptr MoveY(Object& object, float to, float duration) {
    // Takes x and z afresh at each write, so another motion may change them meanwhile.
    const auto setY = [&object](float y) {
        const glm::vec3 position = object.Position();
        object.SetPosition({position.x, y, position.z});
    };
    return Start(Property<float>{&object, [&object] { return object.Position().y; }, setY}, to, duration);
}

Ptr Scale(Object& object, glm::vec3 to, float duration) {
    return Value(object, object.localScale, to, duration);
}

Ptr Scale(Object& object, float to, float duration) {
    return Scale(object, glm::vec3(to), duration);
}

Ptr ScaleX(Object& object, float to, float duration) {
    return Value(object, object.localScale.x, to, duration);
}

// The angle is a plain number: from 350 to 10 it turns back through 340 degrees, not on through
// 20.
Ptr Rotate(Object& object, float to, float duration) {
    return Value(object, object.localRotation, to, duration);
}

Ptr Fade(Platform::SpriteRenderer& renderer, float alpha, float duration) {
    return Value(renderer, renderer.color.a, alpha, duration);
}

Ptr Jump(Object& object, glm::vec3 to, float height, int jumps, float duration) {
    return Start(PositionOf(object), to, duration, [=](float progress) {
        // With 2 jumps, a progress of 0.25 gives an arc of 0.5 and the full height; at 0.5 the arc
        // is back at 0, on the ground.
        const float arc = glm::fract(progress * jumps);
        return glm::vec3(0, 4 * height * arc * (1 - arc), 0);
    });
}

Ptr Punch(Object& object, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return StartInPlace(PositionOf(object), duration, [=, swings = Swings(vibrato, duration)](float progress) {
        // Each swing is half a sine wave. With 5 swings, a progress of 0.1 gives 0.9 of the punch,
        // and 0.3 gives -0.7, which elasticity then scales.
        const float swing = std::sin(progress * swings * std::numbers::pi_v<float>) * (1 - progress);
        return punch * (swing < 0 ? swing * elasticity : swing);
    });
}

Ptr Shake(Trackable& target, glm::vec2& field, float duration, float strength, int vibrato, float randomness) {
    const int swings = Swings(vibrato, duration);
    // One corner more than swings; the first and last stay zero. They are drawn once, so each loop
    // repeats the same path.
    std::vector<glm::vec2> corners(swings + 1, glm::vec2(0));
    float angle = glm::radians(Random::Between(0, 360));
    for (int i = 1; i < swings; ++i) {
        corners[i] = strength * glm::vec2(std::cos(angle), std::sin(angle));
        angle += glm::radians(180 + Random::Between(-randomness, randomness));
    }
    return StartInPlace(FieldOf(target, field), duration, [swings, corners = std::move(corners)](float progress) {
        // Just below 1, the product can round up to the number of swings, and the next corner
        // would lie past the end.
        const int swing = std::min(static_cast<int>(progress * swings), swings - 1);
        return glm::mix(corners[swing], corners[swing + 1], progress * swings - swing);
    });
}

}  // namespace Tween
