// The tweens. Each changes one value of a target over some seconds, from whatever that value is when the tween starts.
// It plays by itself unless it is put into a sequence, and it ends quietly when its target is destroyed.
#pragma once

#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/object.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/tween/animation.h"

namespace Tween {

// For a float or a vector. The field must live as long as the target does.
template <class T>
Ptr Value(Platform::Trackable& target, T& field, std::type_identity_t<T> to, float duration);

// Positions are in the world; scales and the rotation, in degrees, are local.
Ptr Move(Platform::Object& object, glm::vec3 to, float duration);
Ptr MoveY(Platform::Object& object, float to, float duration);
Ptr Scale(Platform::Object& object, glm::vec3 to, float duration);
Ptr Scale(Platform::Object& object, float to, float duration);
Ptr ScaleX(Platform::Object& object, float to, float duration);
Ptr Rotate(Platform::Object& object, float to, float duration);

Ptr Fade(Platform::SpriteRenderer& renderer, float alpha, float duration);

// The three below have a rhythm of their own, so their ease is linear. Vibrato is in swings a second.

// Travels in arcs that rise by the height above the straight way.
Ptr Jump(Platform::Object& object, glm::vec3 to, float height, int jumps, float duration);

// Swings out by about the punch and dies down where it began. Elasticity, from 0 to 1, is how far it swings back.
Ptr Punch(Platform::Object& object, glm::vec3 punch, float duration, int vibrato, float elasticity);

// Darts to and fro at full strength and ends where it began. Each dart strays from the straight way back by up to the
// randomness, in degrees.
Ptr Shake(Platform::Trackable& target, glm::vec2& field, float duration, float strength, int vibrato, float randomness);

}  // namespace Tween
