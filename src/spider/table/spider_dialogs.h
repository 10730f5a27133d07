// The Spider dialogs that the game controller opens: the first run's difficulty, and the two offers of a deal's
// solution for a rewarded ad.
#pragma once

#include "cardgame/ui/base_dialog.h"

namespace Solitaire::Spider {

class SelectDifficultyDialog final : public BaseDialog {
public:
    using OnComplete = Callback<int /*numberOfSuit*/, bool /*enableWinningDeal*/, bool /*enableGameAssistant*/>;

    static SelectDifficultyDialog& Build(Object& root);

    void Show(OnComplete onComplete);

private:
    OnComplete _onComplete;
};

// Shown beside the new-game question and the out-of-moves dialog; it does not close itself.
class SpiderWatchAdBottomDialog final : public Component {
public:
    static SpiderWatchAdBottomDialog& Build(Object& root);

    void Show(Callback<> callback);
    void Close();
    bool IsShow() const;

private:
    Callback<> _callback;
};

// The solution button's offer.
class SpiderWatchAdDialog final : public BaseDialog {
public:
    static SpiderWatchAdDialog& Build(Object& root);

    void Show(Callback<> callback);

private:
    Callback<> _callback;
};

}  // namespace Solitaire::Spider
