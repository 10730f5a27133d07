#include "platform/desktop/window.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <SDL_image.h>

#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/desktop/input_events.h"
#include "platform/desktop/overlay_host.h"
#include "platform/desktop/painter.h"
#include "platform/desktop/rasteriser.h"
#include "platform/desktop/speaker.h"
#include "platform/scene/screen.h"

namespace Desktop {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int kIconSize = 128;
constexpr float kShareOfDisplay = 0.9f;  // leaves room for the window's frame

// A rest looks at the events this often, for what a signal has left there and a driver does not wake for.
constexpr double kLongestGlance = 0.25;

// A minimised window looks this often whether its last sound has played out.
constexpr int kSoundGlanceMilliseconds = 50;

// What ends a rest from another thread: an event for a driver that waits on its events, and this for one that has
// none to wait on.
struct Alarm {
    std::mutex lock;
    std::condition_variable ring;
    bool isRung = false;
} alarm;

void RingAlarm() {
    {
        const std::scoped_lock lock(alarm.lock);
        alarm.isRung = true;
    }
    alarm.ring.notify_all();
    SDL_Event wake{.type = SDL_USEREVENT};
    SDL_PushEvent(&wake);
}

struct Video {
    Video() {
        // A finger is reported as a finger only, and the click that focuses the window counts.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

        // Without a session to look in, Wayland's library would print a complaint of its own.
        const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        if (!isDriverChosen && !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        }
        const bool hasStarted = SDL_Init(SDL_INIT_VIDEO) == 0;
        if (isDriverChosen && !hasStarted) Fail("open a window");

        // Left to itself, SDL falls back on a driver that shows nothing.
        const std::string_view driver = hasStarted ? SDL_GetCurrentVideoDriver() : "";
        if (!isDriverChosen && (!hasStarted || driver == "offscreen" || driver == "dummy")) {
            SDL_Quit();
            throw std::runtime_error("Can not open a window: there is no display");
        }
    }
    ~Video() { SDL_Quit(); }
};

// The same shape, no larger than fits on the display.
glm::ivec2 Fitted(glm::ivec2 size, int display) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(display, &room) != 0 || (size.x <= room.w && size.y <= room.h)) return size;
    const glm::vec2 ratio = glm::vec2(room.w, room.h) / glm::vec2(size);
    return glm::vec2(size) * std::min(ratio.x, ratio.y) * kShareOfDisplay;
}

SDL_Window* Open(const WindowOptions& options) {
    return Checked(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.size.x, options.size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                   "open a window");
}

// Without a screen to wait for, SDL would make up a refresh rate and sleep.
SDL_Renderer* RendererFor(SDL_Window& window) {
    const bool hasScreen = std::string_view(SDL_GetCurrentVideoDriver()) != "dummy";
    return Checked(SDL_CreateRenderer(&window, -1, hasScreen ? SDL_RENDERER_PRESENTVSYNC : 0), "draw in the window");
}

}  // namespace

struct Window::Parts {
    explicit Parts(const WindowOptions& options) : window(Open(options)), renderer(RendererFor(*window)) {}

    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Typeface typeface;
    Painter painter{*renderer, typeface};
    OverlayHost overlay{*window, *renderer};
    Speaker speaker;

    Platform::Picture shown;
    Platform::Picture next;
    bool isDamaged = true;
    bool hasPainted = false;  // in the last step
    int64_t paintedFrames = 0;
    const bool hasSystemEvents = std::string_view(SDL_GetCurrentVideoDriver()) != "dummy" &&
                                 std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
};

Window::Window(const WindowOptions& options) : _parts(std::make_unique<Parts>(options)) {
    SDL_SetWindowMinimumSize(_parts->window.get(), kSmallestSide, kSmallestSide);
    if (options.icon) SDL_SetWindowIcon(_parts->window.get(), Rasterise({options.icon, kIconSize, kIconSize}).get());
    ReportShape();
    Clock::SetInterruption(&RingAlarm);
}

Window::~Window() {
    Clock::SetInterruption(nullptr);
}

void Window::Run(Platform::World& world) {
    auto due = Steady::now();
    while (Step(world) && !world.Failure()) {
        if (_isMinimised) {
            // No frame runs and no sound starts until it comes back, so its device closes once the last one ends.
            while (!_parts->speaker.Close() && SDL_WaitEventTimeout(nullptr, kSoundGlanceMilliseconds) == 0) {
            }
            SDL_WaitEvent(nullptr);
        }
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + Steady::duration(std::chrono::seconds(1)) / Application::TargetFrameRate(), Steady::now());
        std::this_thread::sleep_until(due);
        _parts->speaker.Settle(IsStill());
        if (!IsStill()) continue;
        // Only the rest counts in full: a minimised window's spell counts as one slow frame when it comes back.
        const auto restFrom = Steady::now();
        Rest(Clock::SecondsToWake());
        Clock::CountRest(std::chrono::duration<double>(Steady::now() - restFrom).count());
    }
}

// Nothing moves, nothing is under way, and what was painted is as good as it gets.
bool Window::IsStill() const {
    return !_isMinimised && !_parts->hasPainted && !_parts->isDamaged && !_parts->painter.IsProvisional();
}

void Window::Rest(double seconds) {
    const auto until = Steady::now() + std::chrono::duration_cast<Steady::duration>(
                                           std::chrono::duration<double>(std::min(seconds, 1e9)));
    for (auto now = Steady::now(); now < until; now = Steady::now()) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) break;
        const auto glance = std::min(
            until, now + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(kLongestGlance)));
        if (_parts->hasSystemEvents) {
            const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(glance - now).count();
            if (SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds)) == 1) break;
        }
        std::unique_lock lock(alarm.lock);
        if (!_parts->hasSystemEvents) alarm.ring.wait_until(lock, glance, [] { return alarm.isRung; });
        if (alarm.isRung) break;
    }
    // Whatever rang it has been queued for the frame that comes now.
    const std::scoped_lock lock(alarm.lock);
    alarm.isRung = false;
}

bool Window::Step(Platform::World& world) {
    // What waited through a rest moves on in a frame of its own, before the events that ended it are taken: a motion
    // that they start then steps on as at the target rate, and does not take the rest's seconds in its first frame.
    if (!_isMinimised && Clock::CountedRest() > 1.0 / Application::TargetFrameRate()) RunFrame(world);
    TakeEvents();
    if (_isClosed) return false;

    world.SetPaused(_isMinimised);
    _parts->hasPainted = false;
    if (!_isMinimised) RunFrame(world);
    return true;
}

void Window::RunFrame(Platform::World& world) {
    _parts->hasPainted = false;
    if (_parts->overlay.Update()) _parts->isDamaged = true;
    world.RunFrame([&] { Show(world); });
}

void Window::TakeEvents() {
    SDL_PumpEvents();
    ReportShape();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (!_parts->overlay.Take(event)) ReportInput(event, *_parts->window);
        if (event.type == SDL_QUIT) _isClosed = true;
        if (event.type == SDL_RENDER_DEVICE_RESET) _parts->painter.ForgetTextures();
        if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_WINDOWEVENT) _parts->isDamaged = true;
        if (event.type != SDL_WINDOWEVENT) continue;

        const int change = event.window.event;
        if (change == SDL_WINDOWEVENT_MINIMIZED) _isMinimised = true;
        if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) _isMinimised = false;
    }
}

void Window::ReportShape() {
    glm::ivec2 pixels;
    SDL_GetWindowSizeInPixels(_parts->window.get(), &pixels.x, &pixels.y);
    Screen::Set(Screen::Shape::OfWindow(pixels.x, pixels.y));
}

void Window::Show(Platform::World& world) {
    Parts& parts = *_parts;
    world.Draw(parts.next);
    if (parts.next == parts.shown && !parts.isDamaged && !parts.painter.IsProvisional()) return;

    // What was painted last is still there to mend, unless something else has been over it.
    const bool isMendable = !parts.isDamaged && !parts.painter.IsProvisional();
    std::swap(parts.shown, parts.next);
    parts.painter.Paint(parts.shown, isMendable ? &parts.next : nullptr);
    parts.overlay.Paint();
    SDL_RenderPresent(parts.renderer.get());
    parts.isDamaged = false;
    parts.hasPainted = true;
    ++parts.paintedFrames;
}

void Window::SetOverlay(Platform::Overlay& overlay) {
    _parts->overlay.Set(&overlay);
}

void Window::Resize(glm::ivec2 size) {
    SDL_SetWindowSize(_parts->window.get(), size.x, size.y);
}

void Window::SaveFrame(const std::filesystem::path& file) {
    // What has been presented can no longer be read.
    _parts->painter.Paint(_parts->shown);
    _parts->overlay.Paint();

    const glm::ivec2 size = _parts->shown.size;
    const SDL_Rect whole{0, 0, size.x, size.y};
    const Surface frame(
        Checked(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), "make room for a frame"));
    if (SDL_RenderReadPixels(_parts->renderer.get(), &whole, frame->format->format, frame->pixels, frame->pitch) != 0 ||
        IMG_SavePNG(frame.get(), file.c_str()) != 0) {
        Fail("save " + file.string());
    }
}

int64_t Window::PaintedFrames() const {
    return _parts->paintedFrames;
}

int Window::TextWidth(const std::string& text, Platform::Font font) {
    return _parts->typeface.Width(text, font);
}

void Window::PlaySound(const std::filesystem::path& clip, float volume) {
    _parts->speaker.Play(clip, volume);
}

void Window::SetRotation(Platform::Rotation rotation) {
    SDL_Window* window = _parts->window.get();
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);

    const bool wantsLandscape = rotation == Platform::Rotation::LandscapeLeft;
    if (rotation == Platform::Rotation::AutoRotation || wantsLandscape == (size.x > size.y)) return;
    if (size.x == size.y) size.y = size.x * 4 / 3;

    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    SDL_RestoreWindow(window);
    Resize(Fitted({size.y, size.x}, display));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

void Window::SetScreenSleep(bool isAllowed) {
    isAllowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Window::OpenUrl(const std::string& url) {
    // The opener is given the address as an argument, and would take one like this for an option.
    if (url.starts_with('-')) return Log::Warning("{} is not an address", url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Can not open {}: {}", url, SDL_GetError());
}

void Window::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Can not use the clipboard: {}", SDL_GetError());
}

}  // namespace Desktop
