/*
 * Queues what the front end reports and hands out one touch step per frame. The reports gather in
 * one shared record; BeginFrame takes the next step, all of the wheel's movement and one back key
 * press from it into a second record, which the game reads until the next frame. Hovering skips
 * the queue and shows at once.
 */
#include "platform/scene/input.h"

#include <deque>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace Input {
namespace {

struct Reported {
    std::optional<Finger> finger;
    glm::vec2 position{0};
    std::deque<Touch> touches;
    float wheel = 0;
    int backKeyPresses = 0;
} reported;

struct Frame {
    std::optional<Touch> touch;
    float wheel = 0;
    bool isBackKeyDown = false;
} frame;

std::optional<glm::vec2> hover;
Platform::Callback<> backKeyCaptor;

void Report(TouchPhase phase, glm::vec2 position) {
    reported.touches.push_back({phase, position});
    reported.position = position;
}

std::optional<Touch> NextTouch() {
    if (!reported.touches.empty()) {
        const Touch next = reported.touches.front();
        reported.touches.pop_front();
        return next;
    }
    // A finger held still queues nothing, yet it must be seen in the frame.
    if (reported.finger) return Touch{TouchPhase::Stationary, reported.position};
    return std::nullopt;
}

}  // namespace

std::optional<Touch> FirstTouch() {
    return frame.touch;
}

std::optional<glm::vec2> Hover() {
    return hover;
}

float Wheel() {
    return frame.wheel;
}

bool IsBackKeyDown() {
    return frame.isBackKeyDown;
}

void CaptureBackKey(Platform::Callback<> onPress) {
    backKeyCaptor = std::move(onPress);
}

void ReportPress(Finger finger, glm::vec2 position) {
    // The moves and the release of a finger refused here fail the checks below as well.
    if (reported.finger) return;
    reported.finger = finger;
    Report(TouchPhase::Began, position);
}

void ReportMove(Finger finger, glm::vec2 position) {
    if (reported.finger != finger || position == reported.position) return;
    // Moves in a row shrink to the latest, so the touch does not trail behind the finger.
    if (!reported.touches.empty() && reported.touches.back().phase == TouchPhase::Moved) reported.touches.pop_back();
    Report(TouchPhase::Moved, position);
}

void ReportRelease(Finger finger, glm::vec2 position) {
    if (reported.finger != finger) return;
    // Must run before the finger is forgotten, or the last move would be ignored.
    ReportMove(finger, position);
    Report(TouchPhase::Ended, position);
    reported.finger.reset();
}

void ReportCancel() {
    if (std::exchange(reported.finger, std::nullopt)) Report(TouchPhase::Canceled, reported.position);
}

void ReportHover(std::optional<glm::vec2> position) {
    hover = position;
}

void ReportWheel(float notches) {
    reported.wheel += notches;
}

void ReportBackKey() {
    ++reported.backKeyPresses;
}

void BeginFrame() {
    frame = {NextTouch(), std::exchange(reported.wheel, 0.f), reported.backKeyPresses > 0};
    if (frame.isBackKeyDown) --reported.backKeyPresses;
    // With a captor, the flag is cleared before the call, so IsBackKeyDown is false in that frame.
    if (backKeyCaptor && std::exchange(frame.isBackKeyDown, false)) Log::Guard(backKeyCaptor);
    // A finger that is down, or steps still to be seen, keep the frames coming.
    if (reported.finger || !reported.touches.empty() || reported.backKeyPresses > 0) Clock::WakeNextFrame();
}

}  // namespace Input
