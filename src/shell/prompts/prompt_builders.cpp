#include "shell/prompts/prompt_builders.h"

#include "shell/prompts/standard_dialog.h"
#include "shell/prompts/toast_notification.h"

namespace Solitaire {

using namespace Look;
using namespace Widgets;
using UI::Padding;

UI::Text& Widgets::DialogTitle(Object& panel, std::string text) {
    return Label(panel, "Title", std::move(text), Centred(Title()));
}

UI::Text& Widgets::DialogText(Object& panel, std::string text) {
    Object& content = Scroller(panel, "Body").Content().Owner();
    AsColumn(content, {.padding = {.bottom = kHair}});
    return Label(content, "Text", std::move(text), Centred(Body()));
}

Object& Widgets::ButtonRow(Object& panel) {
    return Row(panel, "Buttons", {kGap});
}

CaptionedButton Widgets::RowButton(Object& row, std::string name, std::string caption, Emphasis emphasis,
                                   const std::string& icon) {
    const CaptionedButton made = TextButton(row, std::move(name), std::move(caption), emphasis, icon);
    Wishes(made.button.Owner()).width = {0, 0, 1};
    made.button.Owner().Find<UI::LayoutGroup>()->padding = {};
    return made;
}

StandardDialog& StandardDialog::Build(Object& root) {
    auto& dialog = root.Add<StandardDialog>();
    Object& panel = dialog.BuildFrame();
    dialog._textTitle = &DialogTitle(panel, "");
    dialog._textContent = &DialogText(panel, "");

    Object& buttons = ButtonRow(panel);
    const auto cancel = RowButton(buttons, "dialog_cancel", "", Emphasis::Plain);
    const auto accept = RowButton(buttons, "dialog_accept", "", Emphasis::Main);
    cancel.button.onClick.Add({&dialog, &StandardDialog::OnCancelClicked});
    accept.button.onClick.Add({&dialog, &StandardDialog::OnAcceptClicked});
    dialog._buttonCancel = &cancel.button;
    dialog._buttonAccept = &accept.button;
    dialog._textButtonCancel = &cancel.caption;
    dialog._textButtonAccept = &accept.caption;
    return dialog;
}

ToastNotification& ToastNotification::Build(Object& root) {
    root.Add<UI::RectTransform>();
    auto& toast = root.Add<ToastNotification>();

    // It rests on the top edge, just out of sight, with its margins inside it.
    Object& banner = Column(root, "Banner", {.padding = {kMargin, kMargin, kGap, kWideMargin}});
    toast._rectTransform = &RectOf(banner).Dock(1, 0);
    toast._rectTransform->pivot.y = 0;
    toast._rectTransform->maxSize.x = 480;
    banner.Add<UI::ContentSizeFitter>(UI::FitMode::Unconstrained, UI::FitMode::PreferredSize);
    banner.SetActive(false);

    Object& card = Column(banner, "Card", {2, Padding::Sides(kMargin, kGap + kHair)});
    Raise(card, Colors().panel).raycastTarget = false;
    toast._title = &Label(card, "Title", "", Heading());
    UI::TextStyle style = Body();
    style.size = 14;
    toast._content = &Label(card, "Text", "", style);
    return toast;
}

}  // namespace Solitaire
