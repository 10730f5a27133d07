#include "table/hud.h"

#include "cardgame/themes/theme_dialog.h"
#include "cardgame/ui/widgets.h"
#include "shell/layout/universal_ui.h"
#include "shell/prompts/standard_dialog.h"
#include "shell/prompts/toast_notification.h"

namespace Solitaire {
namespace {

using namespace GameCore::UniversalUI;
using namespace Look;
using namespace Widgets;
using UI::Alignment;
using UI::Padding;

constexpr float kTopBarHeight = 36;

UniElement* Mark(Object& object, bool UniElement::*aspect) {
    auto& element = object.Add<UniElement>();
    element.*aspect = true;
    return &element;
}

void Shade(Object& object) {
    object.Add<UI::Image>(Sprite(), Colors().bar).raycastTarget = true;
}

// The top bar's rectangle, and the die that a game may show before its deal number.
struct TopBar {
    UI::RectTransform& rect;
    Object& dealIcon;
};

// In portrait a bar of its own with its three labels in a row. In landscape it has no shade, and lies on the bottom
// bar with its labels to either side of the buttons.
TopBar BuildTopBar(BaseUIController& controller, UniversalUI& canvas) {
    Object& bar = Row(controller.Owner(), "Top bar", {.padding = Padding::Sides(kMargin - kHair, 0)});
    Object& shade = Overlay(bar, "Shade");
    Shade(shade);

    Object& figures = Box(bar, "Figures");
    Wishes(figures).width.flexible = 1;
    auto& figuresGroup = figures.Add<UniversalLayoutGroup>(UniLayoutGroupType::Horizontal);
    figuresGroup.childAlignment = Alignment::MiddleLeft;
    controller.textScore = &Label(figures, "Score", "", OnBar());
    controller.textTimer = &Label(figures, "Timer", "", OnBar());

    UI::TextStyle quiet = OnBar();
    quiet.weight = Platform::FontWeight::Regular;
    quiet.size = 16;
    // As large as a sprite in the label's own text, and a space away from it.
    const float iconSize = std::round(quiet.size * 1.2f);
    Object& dealIcon = Box(bar, "Deal icon");
    Wishes(dealIcon).width.preferred = iconSize + std::round(quiet.size * 0.35f);
    Picture(dealIcon, "icons/random", glm::vec2(iconSize), quiet.color).Rect().Pin({0, 0.5f}, glm::vec2(iconSize));
    dealIcon.SetActive(false);
    controller.textGameNumber = &Label(bar, "Game number", "", quiet);

    const std::vector marked{Mark(bar, &UniElement::cacheRectTransform), Mark(shade, &UniElement::cacheRectTransform),
                             Mark(figures, &UniElement::cacheLayoutGroup)};
    canvas.Record(marked, [&](const ResolutionInfo& resolution) {
        const bool isPortrait = resolution.ratio() <= 1;
        RectOf(bar).Dock(isPortrait ? 1 : 0, isPortrait ? kTopBarHeight : kBarHeight);
        RectOf(shade).anchorMax.y = isPortrait ? 1 : 0;
        figuresGroup.SetType(isPortrait ? UniLayoutGroupType::Horizontal : UniLayoutGroupType::Vertical);
        figuresGroup.spacing = isPortrait ? kMargin : 0;
    });
    return {RectOf(bar), dealIcon};
}

}  // namespace

Object& BuildButtonBar(Object& parent, std::string name) {
    Object& bar = Row(parent, std::move(name), {0, Padding::Sides(kHair, 2), Alignment::MiddleCenter});
    RectOf(bar).Dock(0, kBarHeight);
    Shade(bar);
    return bar;
}

SheetPages BuildSheetPages(SettingDialog& sheet) {
    return {sheet.BuildTab("setting_tab_setting", "Settings", "settings"),
            sheet.BuildTab("setting_tab_statistic", "Statistics", "statistics"),
            sheet.BuildTab("setting_tab_about", "About", "about")};
}

Hud BuildHud(BaseUIController& controller) {
    Object& root = controller.Owner();
    UniversalUI& canvas = UniversalUI::AddCanvas(root);

    Object& bottomBar = BuildButtonBar(root, "Bottom bar");
    BarButton(bottomBar, "setting", "Settings", "settings")
        .button.onClick.Add({&controller, &BaseUIController::OnSettingClicked});
    BarButton(bottomBar, "theme", "Themes", "themes")
        .button.onClick.Add({&controller, &BaseUIController::OnThemeClicked});
    const TopBar topBar = BuildTopBar(controller, canvas);

    auto& themes = TemplateOf<ThemeDialog>("Theme sheet").Instantiate(&root);
    // As tall as the page in view. A wide sheet has each tab's themes in one row, which fits any window; a narrow one
    // stops at a height that gives way in a low window, and its page scrolls beyond it.
    themes.Owner().Add<UI::ContentSizeFitter>(UI::FitMode::Unconstrained, UI::FitMode::PreferredSize);
    canvas.Record({Mark(themes.Owner(), &UniElement::cacheRectTransform)}, [&](const ResolutionInfo& resolution) {
        const glm::vec2 size = resolution.designCanvasSize;
        const bool isWide = size.x > 800;
        RectOf(themes.Owner()).Dock(0, 0).anchorMax.y = isWide ? 0 : 440 / size.y;
    });
    auto& settings = TemplateOf<SettingDialog>("Settings sheet").Instantiate(&root);
    controller.Connect(topBar.rect, bottomBar.Add<BottomControlBar>(RectOf(bottomBar)), themes, settings);

    Object& dialogLayer = Box(root, "Dialogs");
    controller.standardDialog = &TemplateOf<StandardDialog>("Standard dialog").Instantiate(&root);

    // On a canvas of its own, so that it also shows over dialogs that are added later.
    Object& toasts = Object::Create("Toasts");
    UniversalUI::AddCanvas(toasts, 10);
    controller.toastNotification = &TemplateOf<ToastNotification>("Toast").Instantiate(&toasts);
    return {bottomBar, settings, dialogLayer, topBar.dealIcon};
}

}  // namespace Solitaire
