// A banner that drops in from the top edge and shows queued messages, one at a time.
#pragma once

#include <queue>

#include "cardgame/ui/kit.h"

namespace Solitaire {

class ToastNotification final : public Component {
public:
    static ToastNotification& Build(Object& root);

    // The duration is the seconds for which it stands still. An empty text has no line.
    void Show(std::string title, std::string content, float duration, Callback<> tapAction = {});

private:
    struct Toast {
        std::string title;
        std::string content;
        float duration;
        Callback<> tapAction;  // only kept: the banner takes no touches
    };

    void OnCreate() override { StartCoroutine(ShowToasts()); }
    Routine ShowToasts();
    Routine Present(Toast toast);

    Handle<UI::Text> _title;
    Handle<UI::Text> _content;
    Handle<UI::RectTransform> _rectTransform;
    std::queue<Toast> _pendingToasts;
};

}  // namespace Solitaire
