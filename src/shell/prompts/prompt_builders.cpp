/*
 * Builds the object trees of the prompts in code and wires their buttons to the dialogs' own
 * methods. The helpers in Widgets make the parts that the dialogs share. Each Build adds its
 * component to the root, lays out the panel from top to bottom and keeps handles to the parts that
 * change later. The consent text and the mail programs come from Publisher, while the labels of
 * StandardDialog and ToastNotification start empty and get their words when something is shown.
 */
#include "shell/prompts/prompt_builders.h"

#include "shell/prompts/gdpr_dialog.h"
#include "shell/prompts/publisher.h"
#include "shell/prompts/rate_me_dialog.h"
#include "shell/prompts/standard_dialog.h"
#include "shell/prompts/toast_notification.h"

namespace Solitaire {

using namespace Look;
using namespace Widgets;
using UI::Padding;

void Widgets::DialogIcon(Object& panel, const std::string& icon) {
    UI::Image& picture = Picture(panel, "icons/" + icon, glm::vec2(kTouchSize), Colors().accent);
    picture.Rect().anchoredPosition.y = -kHair;
}

UI::Text& Widgets::DialogTitle(Object& panel, std::string text) {
    return Label(panel, "Title", std::move(text), Centred(Title()));
}

UI::Text& Widgets::DialogText(Object& panel, std::string text) {
    // The label sits in the scroller's content and not in the panel itself, so a long text moves
    // inside the body and leaves the title and the buttons in place.
    Object& content = Scroller(panel, "Body").Content().Owner();
    AsColumn(content, {.padding = {.bottom = kHair}});
    return Label(content, "Text", std::move(text), Centred(Body()));
}

Object& Widgets::ButtonRow(Object& panel) {
    return Row(panel, "Buttons", {kGap});
}

CaptionedButton Widgets::RowButton(Object& row, std::string name, std::string caption, Emphasis emphasis,
                                   const std::string& icon, IconSide side) {
    const CaptionedButton made = TextButton(row, std::move(name), std::move(caption), emphasis, icon, side);
    // Every button gets the same width wishes whatever its caption, so a long caption takes no
    // more of the row than a short one.
    Wishes(made.button.Owner()).width = {0, 0, 1};
    // The button's own padding goes, which leaves the caption its whole share of the row. This
    // relies on TextButton having put a layout group on the button's own object.
    made.button.Owner().Find<UI::LayoutGroup>()->padding = {};
    return made;
}

StandardDialog& StandardDialog::Build(Object& root) {
    auto& dialog = root.Add<StandardDialog>();
    Object& panel = dialog.BuildFrame();
    // Titles, text and captions are left empty here, because Show writes all four from the
    // dialog's fields each time. It needs these handles, so they have to be set before the first
    // Show.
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

// The buttons stand in a column, with the quiet link above the main one. Only Accept closes the
// dialog.
GDPRDialog& GDPRDialog::Build(Object& root) {
    auto& dialog = root.Add<GDPRDialog>();
    Object& panel = dialog.BuildFrame();
    DialogIcon(panel, "privacy");
    DialogTitle(panel, "Your privacy");
    DialogText(panel, Publisher::Get().consentText);

    Object& buttons = Column(panel, "Buttons", {kGap});
    TextButton(buttons, "gdpr_privacy", "Read the privacy policy", Emphasis::Quiet)
        .button.onClick.Add({&dialog, &GDPRDialog::OpenTOSLink});
    TextButton(buttons, "gdpr_accept", "Accept and play", Emphasis::Main)
        .button.onClick.Add({&dialog, &GDPRDialog::Accept});
    return dialog;
}

EmailPickerDialog& EmailPickerDialog::Build(Object& root) {
    auto& dialog = root.Add<EmailPickerDialog>();
    Object& panel = dialog.BuildFrame();
    DialogTitle(panel, "Send with");

    Object& buttons = Column(panel, "Buttons", {kGap});
    // The buttons follow the order of the list in the asset. An empty list leaves Cancel as the
    // only button.
    for (const Publisher::MailProgram& program : Publisher::Get().emailClients) {
        UI::Button& button = TextButton(buttons, "email_" + program.id, program.title, Emphasis::Plain, "mail").button;
        // The handler owns a copy of the id, as it runs long after this step of the loop has
        // ended.
        button.onClick.Add({&dialog, [&dialog, id = program.id] { dialog.SendEmail(id); }});
        // Stored under the same id that the click handler passes to SendEmail, together with the
        // button's object and the address template.
        dialog._emailClients.push_back({program.id, &button.Owner(), program.urlTemplate});
    }
    TextButton(buttons, "email_close", "Cancel", Emphasis::Quiet)
        .button.onClick.Add({&dialog, &EmailPickerDialog::Close});
    return dialog;
}

RateMeDialog& RateMeDialog::Build(Object& root, const std::string& mailTag) {
    auto& dialog = root.Add<RateMeDialog>();
    dialog._mailTag = mailTag;
    dialog.emailPickerTemplate = TemplateOf<EmailPickerDialog>("Email picker");
    // OnCreate reads this image's colour, so the handle has to be set before that runs.
    dialog._imgBackground = &BaseDialog::BuildBackdrop(root);

    // One button of a question: its object name, its caption and the method that a click calls.
    struct Answer {
        const char* name;
        const char* caption;
        void (RateMeDialog::*handler)();
    };
    // Makes the panel of one question and returns its canvas group, by which the dialog later
    // shows and hides it. The lambda captures by reference and is used only within Build.
    const auto question = [&](const char* icon, const char* title, const char* text, Answer no, Answer yes) {
        UI::CanvasGroup& panel = BaseDialog::BuildPanel(root, title);
        // Every question starts hidden, so that Show can bring up the first one alone and TurnTo
        // the one that follows from the answer.
        panel.Owner().SetActive(false);
        DialogIcon(panel.Owner(), icon);
        DialogTitle(panel.Owner(), title);
        DialogText(panel.Owner(), text);
        Object& buttons = ButtonRow(panel.Owner());
        RowButton(buttons, no.name, no.caption, Emphasis::Plain).button.onClick.Add({&dialog, no.handler});
        RowButton(buttons, yes.name, yes.caption, Emphasis::Main).button.onClick.Add({&dialog, yes.handler});
        return &panel;
    };

    // The answers here lead on to one of the two panels below, while each answer on those panels
    // ends the dialog through Finish.
    dialog._dialogEnjoy = question("like", "Enjoying the game?", "We would love to know what you think of it.",
                                   {"rate_dont_like", "Not really", &RateMeDialog::OnDontLike},
                                   {"rate_like", "Yes!", &RateMeDialog::OnLikeIt});
    dialog._dialogRate = question(
        "rate", "Glad to hear it!", "A rating takes a moment, and helps other players find us.",
        {"rate_not_now", "Not now", &RateMeDialog::OnRateNotNow}, {"rate_rate", "Rate it", &RateMeDialog::OnRate});
    dialog._dialogFeedback = question("mail", "What could be better?", "Write us a line about what you would change.",
                                      {"rate_feedback_not_now", "Not now", &RateMeDialog::OnFeedBackNotNow},
                                      {"rate_feedback", "Write to us", &RateMeDialog::OnSendFeedBack});
    return dialog;
}

ToastNotification& ToastNotification::Build(Object& root) {
    root.Add<UI::RectTransform>();
    auto& toast = root.Add<ToastNotification>();

    // It rests on the top edge, just out of sight, with its margins inside it.
    Object& banner = Column(root, "Banner", {.padding = {kMargin, kMargin, kGap, kWideMargin}});
    toast._rectTransform = &RectOf(banner).Dock(1, 0);
    // With the pivot on its lower edge the banner lies wholly above the screen at y = 0, however
    // tall its text makes it. Present slides it to minus its height: a banner 90 high goes to -90,
    // where its top meets the screen's edge.
    toast._rectTransform->pivot.y = 0;
    toast._rectTransform->maxSize.x = 480;
    // The height follows the texts, which differ from toast to toast, so Present measures it anew
    // each time.
    banner.Add<UI::ContentSizeFitter>(UI::FitMode::Unconstrained, UI::FitMode::PreferredSize);
    // Present switches the banner on for each toast and off again after it.
    banner.SetActive(false);

    Object& card = Column(banner, "Card", {2, Padding::Sides(kMargin, kGap + kHair)});
    // The card lets touches through, so a toast never blocks what lies beneath it.
    Raise(card, Colors().panel).raycastTarget = false;
    toast._title = &Label(card, "Title", "", Heading());
    UI::TextStyle style = Body();
    style.size = 14;
    toast._content = &Label(card, "Text", "", style);
    return toast;
}

}  // namespace Solitaire
