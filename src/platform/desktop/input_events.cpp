/*
 * Translates SDL's events into reports to the game's input. Mouse and fingers take the same path:
 * each position becomes a fraction of the window, then a pixel on a screen whose y counts upwards,
 * and is reported under an id that tells the pointers apart. Nothing is kept between events here.
 */
#include "platform/desktop/input_events.h"

#include <limits>

#include "platform/scene/input.h"
#include "platform/scene/screen.h"

namespace Desktop {
namespace {

// The lowest id there is, to keep the mouse apart from fingers, whose ids are passed on as SDL
// gives them.
constexpr Input::Finger kMouse = std::numeric_limits<Input::Finger>::min();

// From fractions of the window, counted from its top left corner.
glm::vec2 OnScreen(glm::vec2 fraction) {
    // On a screen of 800 by 600, the fraction (0.25, 0.1) is the pixel (200, 540).
    return glm::vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

// The mouse moves in the window's points, which on a dense screen are several pixels each.
glm::vec2 OnScreen(SDL_Window& window, int x, int y) {
    glm::ivec2 points;
    SDL_GetWindowSize(&window, &points.x, &points.y);
    // The half takes the middle of a point: with 400 points over 800 pixels, x = 10 becomes 21. A
    // window without a size is counted as one point, so that nothing is divided by zero.
    return OnScreen((glm::vec2(x, y) + 0.5f) / glm::vec2(max(points, 1)));
}

}  // namespace

void ReportInput(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            const glm::vec2 point = OnScreen(window, event.motion.x, event.motion.y);
            Input::ReportHover(point);
            return Input::ReportMove(kMouse, point);
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const auto report = event.type == SDL_MOUSEBUTTONDOWN ? Input::ReportPress : Input::ReportRelease;
            return report(kMouse, OnScreen(window, event.button.x, event.button.y));
        }
        case SDL_MOUSEWHEEL: return Input::ReportWheel(event.wheel.preciseY);

        case SDL_FINGERDOWN:
            // A finger does not hover, so the place where the mouse last was must not stay lit.
            Input::ReportHover(std::nullopt);
            return Input::ReportPress(event.tfinger.fingerId, OnScreen({event.tfinger.x, event.tfinger.y}));
        case SDL_FINGERMOTION:
            return Input::ReportMove(event.tfinger.fingerId, OnScreen({event.tfinger.x, event.tfinger.y}));
        case SDL_FINGERUP:
            return Input::ReportRelease(event.tfinger.fingerId, OnScreen({event.tfinger.x, event.tfinger.y}));

        case SDL_KEYDOWN:
            // A held key sends further key-down events, which would go back several steps at once.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::ReportBackKey();
            return;

        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::ReportHover(std::nullopt);
            // The release may go to another window from here on, so a press under way is called
            // off instead of staying down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                Input::ReportCancel();
            }
            return;
    }
}

}  // namespace Desktop
