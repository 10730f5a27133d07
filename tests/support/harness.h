// A test's seat in front of the whole program: the real window and frame loop on a driver that needs no display, a
// clock that moves a sixtieth of a second a frame, and a mouse. Points are screen pixels from the bottom left corner.
// Where SOLITAIRE_BENCH_DISPLAY names an X display, the window opens there instead, for the benchmarks that measure a
// real window.
#pragma once

#include <functional>
#include <utility>

#include "platform/desktop/window.h"
#include "support/sandbox.h"

namespace Testing {

// Notes what would otherwise leave the program.
struct TestWindow : Desktop::Window {
    TestWindow();

    void PlaySound(const std::filesystem::path& clip, float volume) override;
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void SetClipboard(const std::string& text) override { clipboard = text; }

    Lines sounds;
    Lines openedUrls;
    std::string clipboard;
};

class Harness : public Sandbox {
public:
    Harness();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds) { RunFrames(std::ceil(seconds * 60)); }

    // The wall time of the slowest frame since the last call, in seconds, for the benchmarks that play through a
    // harness.
    double TakeSlowestFrame() { return std::exchange(_slowestFrame, 0); }

    // Throws when it has not come true within the time.
    void RunUntil(const std::function<bool()>& condition, double seconds = 30);

    void Resize(int width, int height);

    // Each takes a frame.
    void Press(glm::vec2 point);
    void MoveTo(glm::vec2 point);
    void Release();
    void TurnWheel(float notches);
    void PressBackKey();

    // The press and the release arrive together, as a quick click's do.
    void Tap(glm::vec2 point);
    void Drag(glm::vec2 from, glm::vec2 to);

    // Scrolls to the object if need be, and taps its middle. Throws if that would land on something else.
    void Tap(const std::string& path);
    void Tap(const Platform::Object& target);

    // Whether a tap on the object's middle reaches it now, without scrolling.
    bool IsWithinReach(const Platform::Object& target) const;

    // The first active object of that name. "Settings/Close" is a "Close" anywhere under a "Settings".
    Platform::Object* TryFind(const std::string& path) const;
    Platform::Object& Find(const std::string& path) const;
    bool IsShown(const std::string& path) const { return TryFind(path) != nullptr; }

    // The text of the first active label at or under the object.
    std::string TextOf(const std::string& path) const;

    // Where SOLITAIRE_PHOTOS names a folder, saves the frame there as <name>.png.
    void Photograph(const std::string& name);

    TestWindow window;
    Lines trace;  // for tests to note the order of things; it outlives the world
    int64_t framesRun = 0;
    Platform::World world;

private:
    void PostButton(bool isDown);

    glm::ivec2 _mouse{0};
    double _slowestFrame = 0;
};

}  // namespace Testing
