// The front end of a desktop: one resizable window that stands in for the device's screen, and the loop that runs a
// world in it. Make it before the world, which may use it to the last.
#pragma once

#include <filesystem>

#include <glm/vec2.hpp>

#include "platform/core/front_end.h"
#include "platform/core/overlay.h"
#include "platform/scene/sprite.h"
#include "platform/scene/world.h"

namespace Desktop {

struct WindowOptions {
    std::string title;
    Platform::Sprite icon;
    glm::ivec2 size{1280, 720};
};

class Window : public Platform::FrontEnd {
public:
    static constexpr int kSmallestSide = 320;

    // Throws where there is no display, unless SDL_VIDEODRIVER asks for a driver that needs none.
    explicit Window(const WindowOptions& options);
    ~Window() override;

    // Frame after frame at the target rate, until the player closes the window or the world fails. After a frame
    // that changed nothing on the screen it rests, until the next event or the first frame that the world asked for.
    void Run(Platform::World& world);

    // Takes the events that have come and, unless minimised, runs one frame. False once the window has been closed.
    bool Step(Platform::World& world);

    // From now on, and for as long as the overlay lives, the backquote key shows and hides it.
    void SetOverlay(Platform::Overlay& overlay);

    void Resize(glm::ivec2 size);

    // The last frame, as a PNG file.
    void SaveFrame(const std::filesystem::path& file);

    // Frames that differed from the one before, and so had to be painted.
    int64_t PaintedFrames() const;

    int TextWidth(const std::string& text, Platform::Font font) override;
    void PlaySound(const std::filesystem::path& clip, float volume) override;
    void SetRotation(Platform::Rotation rotation) override;
    void SetScreenSleep(bool isAllowed) override;
    void OpenUrl(const std::string& url) override;
    void SetClipboard(const std::string& text) override;

private:
    struct Parts;

    void TakeEvents();
    void RunFrame(Platform::World& world);
    void ReportShape();
    void Show(Platform::World& world);
    bool IsStill() const;
    void Rest(double seconds);

    std::unique_ptr<Parts> _parts;
    bool _isClosed = false;
    bool _isMinimised = false;
};

}  // namespace Desktop
