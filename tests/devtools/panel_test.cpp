// The panel, in an ImGui context without a window, worked by pointer and keyboard.
#include <imgui.h>
#include <imgui_internal.h>

#include "devtools/sample_tools.h"
#include "devtools/view/console_panel.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class Panel : public ConsoleSandbox {
public:
    Panel() {
        // Without a file name ImGui neither reads nor writes its settings, so no window state
        // passes from one test to the next.
        io.IniFilename = nullptr;
        io.DisplaySize = {360, 780};
        // Mapping each key to its own number lets the tests index KeysDown by ImGuiKey values.
        for (int key = 0; key < ImGuiKey_COUNT; ++key) io.KeyMap[key] = key;
        // There is no renderer to build the font atlas, and NewFrame needs it built.
        io.Fonts->Build();
        RunFrames();
    }

    void RunFrames(int count = 2) {
        for (int i = 0; i < count; ++i) {
            ImGui::NewFrame();
            panel.Compose();
            ImGui::Render();
        }
    }

    // Counts the controls that the pointer meets on its way down the right of the screen, from under the title bar.
    void ClickControl(int number) {
        // The pointer goes down 4 pixels a frame. A control counts when its id differs from the
        // last one met, so a tall control counts once and the gaps between controls, where the id
        // is 0, count for nothing. The step runs once more after the last match, which puts the
        // click 4 pixels below the first contact.
        ImGuiID last = 0;
        for (io.MousePos = {320, 36}; number > 0; io.MousePos.y += 4) {
            ASSERT_LT(io.MousePos.y, io.DisplaySize.y);
            RunFrames(1);
            if (const ImGuiID met = context->HoveredId; met && std::exchange(last, met) != met) --number;
        }
        Tap(io.MouseDown[0]);
    }

    // Both states are held over frames so that ImGui sees the press and the release as separate
    // changes.
    void Tap(bool& isDown) {
        isDown = true;
        RunFrames();
        isDown = false;
        RunFrames();
    }

    void Type(std::string_view text) {
        for (const char letter : text) {
            io.AddInputCharacter(letter);
            RunFrames();
        }
    }

    // Declared first because io refers into the context, and destroyed last, after the panel.
    const std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context{ImGui::CreateContext(), ImGui::DestroyContext};
    ImGuiIO& io = ImGui::GetIO();
    ConsolePanel panel{*console};
};

TEST_F(Panel, RunsACommandWithWhatWasJustTypedThoughItsFirstDigitsWereOutOfRange) {
    ClickControl(3);  // Deal
    ClickControl(4);  // seed
    // On the way to 2345 the field holds 2, 23 and 234, below the minimum of 1000.
    Type("2345");
    ClickControl(5);  // note
    Type("!");
    ClickControl(6);  // Run

    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("Deal 2345 false none!"));
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(Panel, StopsAHugeNumberAtTheLargestThatFits) {
    ClickControl(2);  // Solve
    ClickControl(2);  // seed
    Type("99999999999");
    ClickControl(3);  // Run

    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("Run_Button 2147483647"));
}

TEST_F(Panel, EscapeLeavesTheEditorThenTheViewThenTheConsole) {
    ClickControl(2);  // Solve
    ClickControl(2);  // seed
    Type("12");

    Tap(io.KeysDown[ImGuiKey_Escape]);
    // The first Escape drops the typed 12, so the seed is still 7.
    EXPECT_EQ(dynamic_cast<BatchView&>(console->TopView()).config.seed, 7);
    Tap(io.KeysDown[ImGuiKey_Escape]);
    EXPECT_FALSE(console->HasSubView());
    EXPECT_TRUE(panel.IsShown());
    Tap(io.KeysDown[ImGuiKey_Escape]);
    EXPECT_FALSE(panel.IsShown());
}

}  // namespace
}  // namespace Testing
