/*
 * Show only puts a toast in the queue. One coroutine, started when the component is created, takes
 * them out in order and waits for each presentation to end before it begins the next.
 */
#include "shell/prompts/toast_notification.h"

#include "cardgame/ui/slide.h"
#include "platform/core/clock.h"

namespace Solitaire {
namespace {

constexpr float kSlideTime = 0.5f;

void Fill(UI::Text& label, const std::string& text) {
    label.SetText(text);
    label.Owner().SetActive(!text.empty());
}

}  // namespace

void ToastNotification::Show(std::string title, std::string content, float duration, Callback<> tapAction) {
    _pendingToasts.push({std::move(title), std::move(content), duration, std::move(tapAction)});
    // Wakes the loop in ShowToasts, which sleeps until some frame comes.
    Clock::WakeNextFrame();
}

Routine ToastNotification::ShowToasts() {
    while (true) {
        if (!_pendingToasts.empty()) {
            // Present takes the toast by value, so the emptied entry can be popped before the
            // presentation has ended.
            Routine presentation = Present(std::move(_pendingToasts.front()));
            _pendingToasts.pop();
            co_await presentation;
        }
        co_await Platform::WaitForAnyFrame();  // Show asks for the frame
    }
}

Routine ToastNotification::Present(Toast toast) {
    UI::RectTransform& panel = *_rectTransform;
    panel.Owner().SetActive(true);
    Fill(*_title, toast.title);
    Fill(*_content, toast.content);
    // Gives the layout a frame to take in the new texts before the banner's height is measured.
    co_await Platform::WaitForNextFrame();

    co_await Tween::WaitForCompletion(Slide(panel, -panel.MeasureSize().y, kSlideTime));
    co_await Platform::WaitForSeconds(toast.duration);
    co_await Tween::WaitForCompletion(Slide(panel, 0, kSlideTime));
    panel.Owner().SetActive(false);
}

}  // namespace Solitaire
