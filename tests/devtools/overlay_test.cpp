// The console in the real window, above a game that notes the input that reaches it.
#include <SDL.h>
#include <imgui.h>

#include "devtools/view/console_panel.h"
#include "platform/scene/input.h"
#include "support/harness.h"

namespace Testing {
namespace {

using PocketTerminal::LogConsole;
using testing::ElementsAre;
using testing::IsEmpty;

// Reads the polled input state once a frame and writes into the fixture's trace, which it holds by
// reference. A phase or key leaves one line for each frame in which it is seen.
struct InputSpy : Platform::Component {
    explicit InputSpy(Lines& trace) : trace(trace) {}

    void OnFrame() override {
        const auto touch = Input::FirstTouch();
        if (touch && touch->phase == Input::TouchPhase::Began) trace.push_back("began");
        if (touch && touch->phase == Input::TouchPhase::Ended) trace.push_back("ended");
        if (touch && touch->phase == Input::TouchPhase::Canceled) trace.push_back("canceled");
        if (Input::Wheel() != 0) trace.push_back("wheel");
        if (Input::IsBackKeyDown()) trace.push_back("back");
    }

    Lines& trace;
};

class ConsoleOverlay : public Harness {
public:
    ConsoleOverlay() {
        Platform::Object::Create("Game").Add<InputSpy>(trace);
        window.SetOverlay(panel);
        Resize(360, 780);
        RunFrames(2);
    }

    void PressBackquote() {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKQUOTE}}};
        SDL_PushEvent(&event);
        RunFrames(3);
    }

    LogConsole console;
    PocketTerminal::ConsolePanel panel{console};
};

TEST_F(ConsoleOverlay, CancelsTheTouchInProgressAndKeepsAllInputUntilItCloses) {
    Press({100, 400});
    PressBackquote();
    // The finger lifts while the console has the input, so the game is told "canceled" and no
    // "ended" follows.
    Release();
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("began", "canceled"));

    // The trace was emptied just above and stays untouched until the IsEmpty check, which
    // therefore covers the tap, the wheel and both ways of closing, by the cross and by the back
    // key.
    Tap(glm::vec2(100, 400));
    TurnWheel(1);
    Tap(glm::vec2(340, 760));  // the cross
    RunFrames(5);
    EXPECT_FALSE(LogConsole::IsShown());

    PressBackquote();
    PressBackKey();
    RunFrames(5);
    EXPECT_FALSE(LogConsole::IsShown());
    EXPECT_THAT(trace, IsEmpty());

    // With the console closed the same tap reaches the game again.
    Tap(glm::vec2(100, 400));
    RunFrames(2);
    EXPECT_THAT(trace, ElementsAre("began", "ended"));
}

TEST_F(ConsoleOverlay, IsPaintedWhileShownAndLeavesNothingBehind) {
    const auto frame = [&] {
        window.SaveFrame(folder / "frame.png");
        return Files::Read(folder / "frame.png");
    };
    const auto paintedDuring = [&](int frames) {
        const int64_t before = window.PaintedFrames();
        RunFrames(frames);
        return window.PaintedFrames() - before;
    };
    const std::string bare = frame();

    LogConsole::Show();
    // While shown, the console has the window painted in each of the 3 frames.
    EXPECT_EQ(paintedDuring(3), 3);
    EXPECT_TRUE(frame() != bare);

    LogConsole::Hide();
    // One painting in three frames is enough to wipe the console from the picture. The comparison
    // with the bare frame then proves that the wiping was complete.
    EXPECT_EQ(paintedDuring(3), 1);
    EXPECT_TRUE(frame() == bare);
    // Hiding also leaves no ImGui context current.
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
}

}  // namespace
}  // namespace Testing
