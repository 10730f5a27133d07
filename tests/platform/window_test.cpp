/*
 * Drives an SDL window through its event queue and checks what the game saw, what was painted and
 * how often. Input tests push events with the Post helpers, run frames and compare the trace that
 * the fixture's scheduled update fills, while painting tests save a frame and read single pixels
 * through RedAt. Two tests let window.Run go on by itself until a quit event prompted by another
 * thread ends it. The last two use the bare sandbox, because they open a window themselves in an
 * environment they have set up first.
 */
#include <filesystem>
#include <thread>
#include <utility>

#include <SDL_image.h>
#include <SDL_mixer.h>

#include "framework/runner.h"
#include "platform/core/clock.h"
#include "platform/desktop/sdl.h"
#include "platform/scene/camera.h"
#include "platform/scene/input.h"
#include "platform/scene/screen.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/effects.h"
#include "support/harness.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class WindowTest : public Testing::Harness {
public:
    WindowTest() {
        // A half height of 4.8 spreads 9.6 units over 960 pixels, so a step of one unit moves a
        // sprite 100 pixels.
        Object::Create("Camera").Add<Camera>().orthographicSize = 4.8f;  // a pixel to the sprite's unit
        GameCore::Runner::ScheduleUpdate([this] {
            // Indexed by the number of the phase, so the names must stand in the order of the
            // enum.
            constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "canceled"};
            // A frame adds at most one touch line, so the trace also shows how queued events were
            // spread over frames.
            if (const auto touch = Input::FirstTouch()) {
                trace.push_back(fmt::format("{} {:.0f}", kPhases[static_cast<int>(touch->phase)], touch->position.x));
            }
            if (Input::IsBackKeyDown()) trace.push_back("back");
        });
        RunFrames();
    }

    // SDL_PushEvent copies the event into the queue, so a parameter that dies on return is enough.
    static void Post(SDL_Event event) { SDL_PushEvent(&event); }
    // The position is a fraction of the window's width: 0.1 of 540 pixels is the 54 in the trace.
    static void PostFinger(Uint32 type, SDL_FingerID id, float x) { Post({.tfinger = {type, 0, 0, id, x, 0.5f}}); }
    static void PostChange(Uint8 change) { Post({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    SpriteRenderer& AddTile(glm::vec3 position, Color color) {
        Object& object = Object::Create("Tile");
        object.localPosition = position;
        auto& tile = object.Add<SpriteRenderer>(Sprite::Load("ui/panel"));
        tile.color = color;
        return tile;
    }

    // The red of the pixel that lies so far from the middle of the screen.
    int RedAt(int x, int y) {
        // A change shows only after a frame has run, and a rescaled sprite is painted a second
        // time at its new size, so one frame would not be enough.
        RunFrames(3);
        window.SaveFrame(folder / "frame.png");
        const Desktop::Surface frame(IMG_Load((folder / "frame.png").c_str()));
        // Rows are stored from the top while y counts upwards, so y = 0 is the row just above the
        // middle. Stepping by pitch allows for padding at the end of a row.
        const auto* row = static_cast<const Uint8*>(frame->pixels) + (frame->h / 2 - 1 - y) * frame->pitch;
        // The first byte of the pixel is taken as its red, and x = 0 is the first column right of
        // the middle.
        return row[(frame->w / 2 + x) * frame->format->BytesPerPixel];
    }
};

TEST_F(WindowTest, NoStepOfATouchIsLostAndOnlyTheFirstFingerCounts) {
    // All seven events are queued before a frame runs and are then handed out a phase at a time:
    // began, moved, ended, began, still. The two motions of finger 1 merge, so the 81 pixels of
    // 0.15 do not appear, and finger 2, which came down while finger 1 was held, leaves no line.
    PostFinger(SDL_FINGERDOWN, 1, 0.1f);
    PostFinger(SDL_FINGERDOWN, 2, 0.9f);
    PostFinger(SDL_FINGERMOTION, 1, 0.15f);
    PostFinger(SDL_FINGERMOTION, 1, 0.2f);
    PostFinger(SDL_FINGERUP, 2, 0.9f);
    PostFinger(SDL_FINGERUP, 1, 0.2f);
    PostFinger(SDL_FINGERDOWN, 3, 0.5f);
    RunFrames(5);
    // Losing the focus cancels the held touch, and the lift that comes afterwards adds no second
    // end.
    PostChange(SDL_WINDOWEVENT_FOCUS_LOST);
    PostFinger(SDL_FINGERUP, 3, 0.5f);
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("began 54", "moved 108", "ended 108", "began 270", "still 270", "canceled 270"));
}

TEST_F(WindowTest, MinimisingPausesAndClosingEndsTheLoop) {
    GameCore::Runner::OnAppPause.Add([this] { trace.push_back("pause"); });
    GameCore::Runner::OnAppResume.Add([this] { trace.push_back("resume"); });

    // Two presses arrive while the window is minimised, the second marked as the repeat of a held
    // key. A single "back" is noted, and only after the resume.
    PostChange(SDL_WINDOWEVENT_MINIMIZED);
    PressBackKey();
    Post({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    RunFrames(3);
    PostChange(SDL_WINDOWEVENT_RESTORED);
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("pause", "resume", "back"));

    // Step answers false once it has met the quit event, which tells a loop built on it to end.
    Post({.type = SDL_QUIT});
    EXPECT_FALSE(window.Step(world));
}

TEST_F(WindowTest, TheOrientationSettingReshapesTheWindow) {
    const auto sizeAfter = [&](Rotation rotation) {
        window.SetRotation(rotation);
        RunFrames();
        return std::pair(Screen::Current().width, Screen::Current().height);
    };
    // The window is already 540 by 960, so the first call leaves its size alone, and AutoRotation
    // later keeps the shape it finds. The return from landscape does resize: 691 is nine tenths of
    // 768, and 388 keeps the proportion of 9 to 16.
    EXPECT_EQ(sizeAfter(Rotation::Portrait), std::pair(540, 960));
    EXPECT_EQ(sizeAfter(Rotation::LandscapeLeft), std::pair(960, 540));
    EXPECT_EQ(Screen::Current().orientation, Screen::DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(sizeAfter(Rotation::AutoRotation), std::pair(960, 540));

    // The driver's display is 768 high.
    EXPECT_EQ(sizeAfter(Rotation::Portrait), std::pair(388, 691));
}

TEST_F(WindowTest, SpritesArePaintedByDepthWithTintScaleAndRotation) {
    // The front tile is made first, so it must be depth and not age that puts it on top: the
    // smaller z is nearer. The other one sits 20 pixels to the right, so both cover x = 10 and
    // only the back one x = 30.
    SpriteRenderer& front = AddTile({0, 0, -1}, {0.2f, 0, 0, 1});
    AddTile({0.2f, 0, 0}, {0.8f, 0, 0, 1});
    EXPECT_NEAR(RedAt(10, 0), 51, 2);
    EXPECT_NEAR(RedAt(30, 0), 204, 2);

    // Half of 51 over half of 204 makes 127.5.
    front.color.a = 0.5f;
    EXPECT_NEAR(RedAt(10, 0), 128, 3);

    // Stretched and turned, the tile lies from lower left to upper right, so the first point is on
    // it and its mirror image is not. Over black, half of its 51 is 25.
    front.Owner().localScale = {4, 0.5f, 1};
    front.Owner().localRotation = 45;
    EXPECT_NEAR(RedAt(-40, -40), 25, 3);
    EXPECT_EQ(RedAt(-40, 40), 0);
}

TEST_F(WindowTest, ImagesAreSlicedFilledAndLit) {
    // A canvas as large as the screen makes a unit one pixel, so the image spans x from -200 to
    // 199, with its top row at y = 49.
    Object& canvas = UI::Canvas::Create("Canvas", Screen::Size()).Owner();
    Object& object = UI::RectTransform::Create("Image", canvas).Pin({0.5f, 0.5f}, {400, 100}).Owner();
    auto& image = object.Add<UI::Image>(Sprite::Load("ui/panel"), Color(0.2f, 0, 0, 1));
    // The outermost pixel is left empty by the corner of the sprite, but 20 pixels further in the
    // top row is already full. A corner widened along with the image would still be empty there.
    EXPECT_NEAR(RedAt(180, 49), 51, 2) << "the corner has been stretched";
    EXPECT_EQ(RedAt(199, 49), 0);

    // Filling starts at the left: 0.75 of 400 is 300 pixels, so 99 is the last column painted.
    image.fillAmount = 0.75f;
    EXPECT_NEAR(RedAt(99, 0), 51, 2);
    EXPECT_EQ(RedAt(100, 0), 0);

    Object& light = Object::Create("Light", &object);
    // The strength is added to the red beneath, 0.2 + 0.4 = 0.6, or 153 of 255. The light is
    // destroyed before the shine is measured, as the two would add up.
    light.Add<UI::AdditiveEffect>().strength = 0.4f;
    EXPECT_NEAR(RedAt(0, 0), 153, 3);
    light.Destroy();

    auto& shine = Object::Create("Shine", &object).Add<UI::ShineEffect>(0.1f, 0.2f);
    EXPECT_NEAR(RedAt(0, 0), 51, 2);
    // Halfway along, the shine lies over the middle and leaves a point 150 pixels to the left as
    // it was.
    shine.position = 0.5f;
    EXPECT_NEAR(RedAt(0, 0), 153, 5);
    EXPECT_NEAR(RedAt(-150, 0), 51, 2);
}

TEST_F(WindowTest, AFrameIsPaintedOnlyWhenItWouldLookDifferent) {
    const auto paintedIn = [&](int frames) {
        // PaintedFrames is a running total, so the difference leaves out what was painted before,
        // as in the constructor.
        const int64_t before = window.PaintedFrames();
        RunFrames(frames);
        return window.PaintedFrames() - before;
    };
    Object& tile = AddTile({0, 0, 0}, kWhite).Owner();
    EXPECT_EQ(paintedIn(20), 1);

    // Once stretched, and once more rasterised at the new size.
    tile.localScale *= 2;
    EXPECT_EQ(paintedIn(20), 2);

    // Nothing in the scene has changed, but an exposed window has to be drawn again.
    PostChange(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_EQ(paintedIn(20), 1);
}

using WindowThreadsTest = WindowTest;

// The clock stands still here, so only the work from the other thread can end the rest.
TEST_F(WindowThreadsTest, AStillWindowRestsUntilAnotherThreadHandsItWork) {
    AddTile({0, 0, 0}, kWhite);
    RunFrames(3);
    const int64_t before = Clock::FrameCount();
    // The quit event is pushed on the main thread, from inside the call handed over, so that call
    // and not an event from the worker has to wake the loop. The delay gives the loop time to come
    // to rest first.
    const std::jthread worker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        GameCore::Runner::CallOnMainThread([] { Post({.type = SDL_QUIT}); });
    });
    window.Run(world);
    EXPECT_LE(Clock::FrameCount() - before, 3) << "the first, and the one that took the work";
}

// Its sounds played out, a minimised window keeps no device open, whose thread would wake for every buffer.
TEST_F(WindowThreadsTest, AMinimisedWindowClosesItsSoundDeviceOnceItsSoundHasPlayedOut) {
    // Polls for at most 500 times 10 milliseconds, or five seconds. Linux lists the threads of a
    // process under /proc/self/task and cuts the name in comm to 15 characters, so only its
    // beginning is compared.
    const auto waitForSoundThread = [](bool isThere) {
        for (int wait = 0; wait < 500; ++wait) {
            bool isFound = false;
            for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
                isFound = isFound || Files::Read(thread.path() / "comm").starts_with("SDLAudio");
            }
            if (isFound == isThere) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    window.PlaySound(ASSETS_FOLDER "/sounds/card_drop_1.wav", 1);
    // Without this the test could pass although no device had ever been opened.
    ASSERT_TRUE(waitForSoundThread(true));
    PostChange(SDL_WINDOWEVENT_MINIMIZED);
    const std::jthread player([&] {
        // The answer is ignored on purpose: the quit is posted after five seconds at the latest,
        // so a device that stays open can not hang Run. The check after it catches that case, as
        // Mix_QuerySpec returns 0 only when no device is open.
        waitForSoundThread(false);
        Post({.type = SDL_QUIT});
    });
    window.Run(world);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

TEST_F(WindowThreadsTest, ALargePictureIsSketchedAtOnceAndFinishedAside) {
    AddTile({0, 0, 0}, kWhite).Owner().localScale *= 20;
    EXPECT_EQ(RedAt(0, 0), 255);

    // Painting goes on for as long as the sketch is on the screen.
    int64_t painted = 0;
    // Ends in the first round that finds the total where the round before left it. A frame has
    // been painted by now, so the starting 0 can not end it at once. The sleep leaves the work
    // done aside some time to finish.
    RunUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return std::exchange(painted, window.PaintedFrames()) == window.PaintedFrames();
    });
    // More than one painting shows that the sketch was followed by another picture.
    EXPECT_GT(painted, 1);
    EXPECT_EQ(RedAt(0, 0), 255);
}

using DisplayTest = Testing::Sandbox;

TEST_F(DisplayTest, WithoutOneThereIsAClearError) {
    // Closes the ways in which SDL could find a display: no driver is chosen, no X server is
    // named, the Wayland socket does not exist and the device index is out of the usual range.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY"}) unsetenv(name);
    setenv("WAYLAND_DISPLAY", (folder / "none").c_str(), true);
    setenv("SDL_KMSDRM_DEVICE_INDEX", "99", true);
    EXPECT_THAT([] { Desktop::Window({}); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Can not open a window: ")));
}

TEST_F(DisplayTest, WithoutASoundDeviceTheGamePlaysOn) {
    // The dummy driver needs no display, while the audio driver named next does not exist, so
    // sound can not start. PlaySound must still return, and exactly one line is logged.
    setenv("SDL_VIDEODRIVER", "dummy", true);
    setenv("SDL_AUDIODRIVER", "none of them", true);
    Desktop::Window window({});
    window.PlaySound(ASSETS_FOLDER "/sounds/win_game.wav", 1);
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre(testing::StartsWith("Playing without sound")));
}

}  // namespace
}  // namespace Platform
