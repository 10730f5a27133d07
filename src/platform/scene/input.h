// The player's hand: the first finger (or the mouse), the wheel and the back key. The front end reports what happens
// as it happens; the game sees one step of it per frame, so that even the quickest tap has a beginning and an end.
// Positions are screen pixels from the bottom left corner.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/callback.h"

namespace Input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    TouchPhase phase;
    glm::vec2 position;
};

// This frame's state.
std::optional<Touch> FirstTouch();
std::optional<glm::vec2> Hover();  // where the mouse rests or moves; a finger does not hover
float Wheel();                     // notches away from the player
bool IsBackKeyDown();              // once per press

// For something that covers the whole game: while its object lives, it alone hears of the back key.
void CaptureBackKey(Platform::Callback<> onPress);

// For the front end. While one finger is down, all others are ignored.
using Finger = int64_t;
void ReportPress(Finger finger, glm::vec2 position);
void ReportMove(Finger finger, glm::vec2 position);
void ReportRelease(Finger finger, glm::vec2 position);
void ReportCancel();
void ReportHover(std::optional<glm::vec2> position);
void ReportWheel(float notches);
void ReportBackKey();

// The world calls this.
void BeginFrame();

}  // namespace Input
