// What the kit's dialogs, sheets and cells look like.

#include <utility>

#include "cardgame/ui/base_bottom_dialog.h"
#include "cardgame/ui/base_dialog.h"
#include "cardgame/ui/widgets.h"

namespace Solitaire {

using namespace Look;
using namespace Widgets;
using UI::Padding;

// The backdrop takes raycasts so that taps beside the panel do not fall through to what lies
// behind.
UI::Image& BaseDialog::BuildBackdrop(Object& root) {
    root.Add<UI::RectTransform>();
    auto& backdrop = Overlay(root, "Backdrop").Add<UI::Image>(Sprite(), Colors().dim);
    backdrop.raycastTarget = true;
    return backdrop;
}

// The width is an upper limit: the panel stretches across its parent less the margins, up to that
// width, and its height follows its content. The returned group covers the whole panel.
UI::CanvasGroup& BaseDialog::BuildPanel(Object& parent, std::string name, float width) {
    Object& panel = Column(parent, std::move(name), {kMargin, Padding::All(kWideMargin - kHair)});
    RectOf(panel).Stretch(Padding::All(kMargin)).maxSize.x = width;
    panel.Add<UI::ContentSizeFitter>(UI::FitMode::Unconstrained, UI::FitMode::PreferredSize);
    Raise(panel, Colors().panel);
    return panel.Add<UI::CanvasGroup>();
}

Object& BaseDialog::BuildFrame(float width) {
    Owner().SetActive(false);
    _imgBackground = &BuildBackdrop(Owner());
    // Keeps the palette's alpha and leaves the backdrop fully clear. With a dim alpha of 0.6,
    // _imgBackgroundAlpha becomes 0.6 and the image starts at 0.
    _imgBackgroundAlpha = std::exchange(_imgBackground->color.a, 0.f);
    _canvasGroupPanel = &BuildPanel(Owner(), "Panel", width);
    return _canvasGroupPanel->Owner();
}

// The share sets the sheet's height as a part of its parent's, and maxSize caps it. With the
// settings sheet's 0.86 and 660, a parent 700 high gives 602, while one 1000 high would give 860
// and is held to 660. BuildTab adds to the tab row and the pages made here, so this must run
// first.
void BaseBottomDialog::BuildFrame(std::string title, float share, glm::vec2 maxSize) {
    Object& sheet = Owner();
    sheet.SetActive(false);
    auto& rect = sheet.Add<UI::RectTransform>().Dock(0, 0);
    rect.anchorMax.y = share;
    rect.maxSize = maxSize;
    AsColumn(sheet);
    Raise(sheet, Colors().panel, "ui/sheet");

    Object& header = Row(sheet, "Header", {.padding = {.left = kWideMargin, .right = kGap, .top = kGap}});
    _textTitle = &Label(header, "Title", std::move(title), Title());
    // The title takes the spare width, which pushes the close button to the far end of the header.
    Wishes(_textTitle->Owner()).width.flexible = 1;
    IconButton(header, "sheet_close", "close").onClick.Add({this, &BaseBottomDialog::OnCloseClicked});

    _tabRow = &Row(sheet, "Tabs", {.padding = Padding::Sides(kGap, 0)});
    Rule(sheet);
    // It wants what the page in view wants, for a sheet that fits its content.
    _pages = &Box(sheet, "Pages");
    _pages->Add<UI::StackLayoutGroup>();
    Wishes(*_pages).height.flexible = 1;
}

Object& BaseBottomDialog::BuildTab(std::string name, std::string label, const std::string& icon) {
    // The page's name is made from the label here, before the label is moved into the caption
    // below.
    Object& page = Scroller(*_pages, label + " page").Owner();
    // Pages start hidden, so one stays out of view until something activates it.
    page.SetActive(false);

    Object& tab = Row(*_tabRow, std::move(name), {.spacing = kGap - 2, .alignment = UI::Alignment::MiddleCenter});
    Wishes(tab).width.flexible = 1;
    Wishes(tab).height.min = kTouchSize;
    Picture(tab, "icons/" + icon, glm::vec2(kIconSize - kHair), Colors().accent);
    UI::TextStyle style = Caption(Colors().ink);
    style.size = 14;
    UI::Text& text = Label(tab, "Caption", std::move(label), style);

    UI::Image& mark = Paint(Overlay(tab, "Mark"), Colors().accent, "ui/pill");
    mark.Rect().Dock(0, kHair);

    // Tabs are kept in the order they are built, so that order decides their indices.
    _tabInfos.push_back({&AsButton(tab), &text, &mark, &page});
    // The caller fills the scrolled content, not the page object that is switched on and off.
    return page.Find<UI::ScrollView>()->Content().Owner();
}

SettingDialog& SettingDialog::Build(Object& root) {
    auto& dialog = root.Add<SettingDialog>();
    dialog.BuildFrame("", 0.86f, {760, 660});
    return dialog;
}

StatisticsCellUI& StatisticsCellUI::Build(Object& root) {
    constexpr float kHeight = 28;

    root.Add<UI::RectTransform>().sizeDelta.y = kHeight;
    UI::TextStyle style = Body();
    style.size = 15;
    // Without wrapping, a long text cannot grow past the row's fixed height of 28.
    style.wraps = false;

    auto& cell = root.Add<StatisticsCellUI>();
    cell.imgBackground = &Paint(root, Platform::kClear);
    cell.imgBackground->spriteScale /= 2;
    cell.textTitle = &Label(root, "Title", "", style);
    // The one style is altered between the two labels, so the title keeps the regular weight and
    // the value alone is bold and right-aligned.
    style.weight = Platform::FontWeight::Bold;
    style.alignment = UI::Alignment::MiddleRight;
    cell.textValue = &Label(root, "Value", "", style);
    for (const auto& text : {cell.textTitle, cell.textValue}) text->Rect().Stretch(Padding::Sides(kGap + kHair, 0));
    return cell;
}

}  // namespace Solitaire
