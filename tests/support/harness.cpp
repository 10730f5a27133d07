/*
 * Plays a user's part by queuing SDL mouse, wheel and key events, then stepping the window so that
 * the world meets them in a frame. Input calls share the last mouse position: a press or move sets
 * it and a release reuses it, so the order of calls matters. Taps on objects go from a name path
 * to a search of the active tree, then to a screen point, and a raycast must confirm that point
 * before anything is posted.
 */
#include "support/harness.h"

#include <chrono>
#include <cstdlib>

#include <SDL.h>

#include "framework/runner.h"
#include "platform/core/clock.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace Testing {
namespace {

using namespace Platform;

// Runs while the base window's argument is evaluated, so the variables are set before that window
// is constructed.
Desktop::WindowOptions WithoutDevices() {
    if (const char* display = std::getenv("SOLITAIRE_BENCH_DISPLAY")) {
        setenv("DISPLAY", display, true);
        // An inherited "dummy" here would keep the window off the named display.
        unsetenv("SDL_VIDEODRIVER");
    } else {
        setenv("SDL_VIDEODRIVER", "dummy", true);
    }
    setenv("SDL_AUDIODRIVER", "dummy", true);
    return {.title = "Test", .size = {540, 960}};
}

// SDL counts y from the top: on a 960 pixel high screen, y = 900 becomes 60.
glm::ivec2 FromTop(glm::vec2 point) {
    return floor(glm::vec2(point.x, Screen::Size().y - point.y));
}

void Post(SDL_Event event) {
    SDL_PushEvent(&event);
}

// Depth first, parent before children; an inactive object hides its whole subtree. The path is a
// copy, so a prefix dropped here holds for this object's descendants but not for its siblings.
Object* Search(Object& object, std::string_view path) {
    if (!object.IsActive()) return nullptr;
    if (path == object.name) return &object;
    if (path.starts_with(object.name + '/')) path.remove_prefix(object.name.size() + 1);
    for (const auto& child : object.Children()) {
        if (Object* found = Search(*child, path)) return found;
    }
    return nullptr;
}

const UI::Text* FirstLabel(const Object& object) {
    if (const auto* label = object.Find<UI::Text>()) return label;
    for (const auto& child : object.Children()) {
        if (const auto* label = child->IsActive() ? FirstLabel(*child) : nullptr) return label;
    }
    return nullptr;
}

}  // namespace

TestWindow::TestWindow() : Window(WithoutDevices()) {}

// Unlike the other overrides, this still passes the call on to the real window.
void TestWindow::PlaySound(const std::filesystem::path& clip, float volume) {
    sounds.push_back(clip.stem());
    Window::PlaySound(clip, volume);
}

Harness::Harness() {
    GameCore::Runner::InitRunner();
}

void Harness::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The step is fixed however long the frame really takes; only the timing below reads the
        // wall clock.
        Clock::Advance(1.0 / 60);
        const auto start = std::chrono::steady_clock::now();
        window.Step(world);
        _slowestFrame =
            std::max(_slowestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++framesRun;
    }
}

void Harness::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, so one that already holds costs none. With 30
    // seconds, it throws after 1801 frames.
    for (int frame = 0; !condition(); ++frame) {
        if (frame > seconds * 60) throw std::runtime_error("The awaited moment never came");
        RunFrames();
    }
}

void Harness::Resize(int width, int height) {
    window.Resize({width, height});
    RunFrames();
}

void Harness::Press(glm::vec2 point) {
    _mouse = FromTop(point);
    PostButton(true);
    RunFrames();
}

void Harness::MoveTo(glm::vec2 point) {
    _mouse = FromTop(point);
    Post({.motion = {.type = SDL_MOUSEMOTION, .x = _mouse.x, .y = _mouse.y}});
    RunFrames();
}

void Harness::Release() {
    PostButton(false);
    RunFrames();
}

void Harness::TurnWheel(float notches) {
    // The integer y stays 0; preciseY can carry part of a notch.
    Post({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}});
    RunFrames();
}

void Harness::PressBackKey() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        Post({.key = {.type = type, .keysym = {.scancode = SDL_SCANCODE_ESCAPE, .sym = SDLK_ESCAPE}}});
    }
    RunFrames();
}

void Harness::Tap(glm::vec2 point) {
    _mouse = FromTop(point);
    PostButton(true);
    PostButton(false);
    RunFrames(2);
}

void Harness::Drag(glm::vec2 from, glm::vec2 to) {
    constexpr int kSteps = 4;
    Press(from);
    // Quarter steps: from x = 0 to 100 the mouse visits 25, 50, 75 and 100, so the release lands
    // on the end point. The 1.f keeps the division from being an integer one.
    for (int step = 1; step <= kSteps; ++step) MoveTo(from + (to - from) * (1.f * step / kSteps));
    Release();
}

void Harness::Tap(const std::string& path) {
    Tap(Find(path));
}

bool Harness::IsWithinReach(const Object& target) const {
    UI::Canvas::LayOutAll();
    const glm::vec2 point = UI::RectTransform::Of(target).OnScreen().box.Centre();
    const Object* hit = Box{{0, 0}, Screen::Size()}.Contains(point) ? UI::Canvas::Raycast(point) : nullptr;
    while (hit && hit != &target) hit = hit->Parent();
    return hit != nullptr;
}

void Harness::Tap(const Object& target) {
    const std::string& path = target.name;
    const UI::Placement& placement = UI::RectTransform::Of(target).OnScreen();
    UI::Canvas::LayOutAll();

    auto* scrollView = target.FindInParents<UI::ScrollView>();
    if (scrollView && !placement.clip.Contains(placement.box.Centre())) {
        const float gap = placement.clip.Centre().y - placement.box.Centre().y;
        // The gap is in pixels and the offset in units: a box centred 300 pixels below the clip's
        // centre, at 2 pixels per unit, adds 150.
        scrollView->ScrollTo(scrollView->Offset() + gap / placement.pixelsPerUnit);
        UI::Canvas::LayOutAll();
    }

    const glm::vec2 point = placement.box.Centre();
    const Object* hit = Box{{0, 0}, Screen::Size()}.Contains(point) ? UI::Canvas::Raycast(point) : nullptr;
    while (hit && hit != &target) hit = hit->Parent();
    if (!hit) throw std::runtime_error(path + " is out of reach");
    Tap(point);
}

Object* Harness::TryFind(const std::string& path) const {
    for (const auto& root : world.Roots()) {
        if (Object* found = Search(*root, path)) return found;
    }
    return nullptr;
}

// Throws rather than returning null, so callers can use the result unchecked.
Object& Harness::Find(const std::string& path) const {
    if (Object* found = TryFind(path)) return *found;
    throw std::runtime_error(path + " is not shown");
}

std::string Harness::TextOf(const std::string& path) const {
    if (const auto* label = FirstLabel(Find(path))) return label->GetText();
    throw std::runtime_error(path + " has no label");
}

void Harness::Photograph(const std::string& name) {
    if (const char* album = std::getenv("SOLITAIRE_PHOTOS")) {
        Files::CreateFolder(album);
        window.SaveFrame(Files::Path(album) / (name + ".png"));
    }
}

void Harness::PostButton(bool isDown) {
    const Uint32 type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    Post({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = _mouse.x, .y = _mouse.y}});
}

}  // namespace Testing
