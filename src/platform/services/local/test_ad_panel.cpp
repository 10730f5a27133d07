/*
 * Builds a panel in code and lets one component run it: a backdrop over the scene, a few labels
 * and a close button. ShowTestAdPanel instantiates it through a template, whose build step lays
 * out the parts and then adds the controller that changes their texts. The button and the back key
 * both end in Close, which reports the result and destroys the whole panel. An empty rewardSeconds
 * makes a plain ad with no countdown.
 */
#include "platform/services/local/test_ad_panel.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "platform/core/clock.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Platform {
namespace {

using namespace UI;

constexpr int kInFrontOfEverything = 10'000;
const glm::vec2 kReferenceResolution{360, 420};
const glm::vec2 kPanelSize{312, 292};
constexpr float kMargin = 24;
constexpr float kButtonHeight = 52;

// Greys, on purpose: it is not part of the game, and should not look it.
const Color kBackdrop{0.07f, 0.08f, 0.09f, 0.94f};
const Color kPaper{0.96f, 0.96f, 0.95f, 1};
const Color kInk{0.13f, 0.14f, 0.16f, 1};
const Color kFaintInk{0.35f, 0.37f, 0.40f, 1};
const ButtonColors kButtonColors{kInk, {0.25f, 0.27f, 0.30f, 1}, {0.04f, 0.04f, 0.05f, 1}};

class TestAdPanel final : public Component {
public:
    TestAdPanel(std::optional<int> rewardSeconds, Callback<bool> onClosed, Text& status, Text& closeCaption)
        : _secondsToReward(rewardSeconds),
          _onClosed(std::move(onClosed)),
          _status(&status),
          _closeCaption(&closeCaption) {}

    // The callback is taken out of the member first and runs while the panel still exists; the
    // panel is destroyed only after it returns.
    void Close() {
        std::exchange(_onClosed, {})(HasEarnedReward());
        Owner().Destroy();
    }

private:
    // A plain ad has no seconds to count, so it always reports false.
    bool HasEarnedReward() const { return _secondsToReward && *_secondsToReward <= 0; }

    void OnCreate() override {
        Input::ReportCancel();  // or a drag would carry on beneath it
        Input::CaptureBackKey({this, &TestAdPanel::Close});
        if (_secondsToReward) ShowCountdown();
    }

    void OnFrame() override {
        if (!_secondsToReward) return;
        *_secondsToReward -= Clock::DeltaTime();
        ShowCountdown();
        // Frames come on request, so without this the countdown would stall. Once the reward is
        // earned the text no longer changes, and no more are asked for.
        if (!HasEarnedReward()) Clock::WakeNextFrame();
    }

    void ShowCountdown() {
        const bool isEarned = HasEarnedReward();
        // Rounded up, so 2.1 seconds left read as 3, and 0 is never shown while the reward is
        // still to be earned.
        _status->SetText(isEarned ? "Reward earned" : fmt::format("Reward in {} s", std::ceil(*_secondsToReward)));
        _closeCaption->SetText(isEarned ? "Close and collect" : "Close without reward");
    }

    // Fractional, though given in whole seconds, because each frame takes off only a small part of
    // one. Empty for a plain ad.
    std::optional<float> _secondsToReward;
    Callback<bool> _onClosed;
    Handle<Text> _status;
    Handle<Text> _closeCaption;
};

Text& AddLabel(std::string name, Object& parent, std::string text, float size, FontWeight weight, Color color) {
    const TextStyle style{size, weight, color, Alignment::MiddleCenter};
    return RectTransform::Create(std::move(name), parent).Owner().Add<Text>(std::move(text), style);
}

Image& AddPlate(std::string name, Object& parent, Color color) {
    return RectTransform::Create(std::move(name), parent).Owner().Add<Image>(Sprite::Load("ui/panel"), color);
}

TestAdPanel& Build(Object& root, std::optional<int> rewardSeconds, Callback<bool> onClosed) {
    root.KeepAcrossScenes();
    Canvas::AddTo(root, kReferenceResolution, kInFrontOfEverything);
    // As a raycast target it catches the touches that miss the panel, which would otherwise reach
    // the game.
    RectTransform::Create("Backdrop", root).Owner().Add<Image>(Sprite(), kBackdrop).raycastTarget = true;

    Object& panel = AddPlate("Panel", root, kPaper).Rect().Pin({0.5f, 0.5f}, kPanelSize).Owner();
    // Rows hang from the middle of the panel's top edge, and top is measured downwards, hence the
    // minus. Each is 312 - 2 * 24 = 264 wide.
    const auto placeRow = [](const Graphic& row, float top, float height) {
        row.Rect().Pin({0.5f, 1}, {kPanelSize.x - 2 * kMargin, height}, {0, -top});
    };
    placeRow(AddLabel("Title", panel, "Test ad", 32, FontWeight::Bold, kInk), kMargin, 48);
    placeRow(AddLabel("Note", panel, "A real ad would appear here. Nothing is downloaded or sent.", 16,
                      FontWeight::Regular, kFaintInk),
             80, 64);
    // This text stays only in a plain ad. With a reward, the countdown replaces it and the
    // button's caption as soon as the controller is created.
    Text& status = AddLabel("Status", panel, "You can close it at any time", 17, FontWeight::Bold, kInk);
    placeRow(status, 160, 32);

    Image& closeFace = AddPlate("Close", panel, kInk);
    // Measured from the bottom: 292 - 24 - 52 = 216, which leaves one margin beneath the button
    // and 24 above it, as the status row ends at 160 + 32 = 192.
    placeRow(closeFace, kPanelSize.y - kMargin - kButtonHeight, kButtonHeight);
    Button& close = closeFace.Owner().Add<Button>(closeFace, kButtonColors);
    Text& closeCaption = AddLabel("Caption", closeFace.Owner(), "Close", 17, FontWeight::Bold, kWhite);

    auto& controller = root.Add<TestAdPanel>(rewardSeconds, std::move(onClosed), status, closeCaption);
    close.onClick.Add({&controller, &TestAdPanel::Close});
    return controller;
}

}  // namespace

Component& ShowTestAdPanel(std::optional<int> rewardSeconds, Callback<bool> onClosed) {
    // Captures by reference and moves onClosed away, so it may run only once and only before this
    // function returns.
    const auto build = [&](Object& root) -> Component& { return Build(root, rewardSeconds, std::move(onClosed)); };
    return Template<Component>("TestAd", build).Instantiate();
}

}  // namespace Platform
