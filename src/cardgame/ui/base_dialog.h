// The base of the pop-up dialogs: a panel that pops up on a dimmed table, which it shields from touches and from the
// back key.
#pragma once

#include "cardgame/ui/kit.h"

namespace Solitaire {

// A panel's two motions, at the pace of SharedUIConfig. Each cuts the other short. One that is leaving takes no more
// clicks, so a double click cannot answer twice.
void PopIn(UI::CanvasGroup& panel);
void PopOut(UI::CanvasGroup& panel, Callback<> then);

void FadeBackdrop(UI::Image& backdrop, float alpha, float time);

class BaseDialog : public Component {
public:
    enum class HideCompletion { Deactive = 0, Destroy = 1 };

    // For builders: the dimming of the whole screen, and an empty panel in the middle of it that is as high as its
    // content. The panel's object lays out its children as a column.
    static UI::Image& BuildBackdrop(Object& root);
    static UI::CanvasGroup& BuildPanel(Object& parent, std::string name, float width = kPanelWidth);

    static constexpr float kPanelWidth = 380;

protected:
    // Gives this dialog both, leaves it inactive, and returns the panel's object.
    Object& BuildFrame(float width = kPanelWidth);

    virtual void PlayShowAnimation();
    virtual void PlayHideAnimation(HideCompletion completion);

    // The back key, from the show until the hide begins: what the dialog's dismissing button does (its Cancel, Not
    // now or close button). A dialog that offers no way out keeps it, and does nothing.
    virtual void OnBackKeyPressed() {}

    Handle<UI::CanvasGroup> _canvasGroupPanel;

private:
    Handle<UI::Image> _imgBackground;
    float _imgBackgroundAlpha = 0;
};

}  // namespace Solitaire
