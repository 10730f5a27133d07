// What the theme sheet looks like.

#include "cardgame/themes/theme_dialog.h"
#include "cardgame/ui/widgets.h"

namespace Solitaire {
namespace {

using namespace Look;
using namespace Widgets;
using UI::Padding;

// The tiles' height is this, or kWideMargin more for card backs, and their pages' grid width is
// this less kGap.
constexpr float kTileSize = 104;

// Last, so that the mark lies on the item's pictures.
template <class Item>
void MakeSelectable(Item& item) {
    Object& root = item.Owner();
    item.button = &AsButton(root);
    // ThemeContent::OnThemeSelected switches the object that owns imgSelect on and off. The small
    // picture below is made inside that object, so the frame and the picture appear and vanish
    // together.
    item.imgSelect = &Paint(Overlay(root, "Selected"), Colors().accent, "ui/selected_frame");
    Picture(item.imgSelect->Owner(), "ui/selected", {}).Rect().Pin({1, 1}, glm::vec2(28), glm::vec2(kHair));
}

// Turns a tab's empty content into a grid of items. The content object is passed to the component
// as well as holding it, because ThemeContent creates its items under the object it is given.
template <class Content, class Item>
void AddPage(Object& content, std::string itemName, float itemWidth) {
    Grid(content, itemWidth, {kGap, Padding::All(kMargin)});
    content.Add<Content>(TemplateOf<Item>(std::move(itemName)), content);
}

}  // namespace

template <class ThemeType>
SpriteThemeUI<ThemeType>& SpriteThemeUI<ThemeType>::Build(Object& root) {
    constexpr bool kIsBackground = std::same_as<ThemeType, BackgroundTheme>;

    // Only the height is set here; the width is the one that AddPage gives to the grid.
    root.Add<UI::RectTransform>().sizeDelta.y = kIsBackground ? kTileSize : kTileSize + kWideMargin;
    auto& item = root.Add<SpriteThemeUI>();
    item._imgTheme = &Picture(root, "", {});
    item._imgTheme->Rect().Stretch(Padding::All(kGap - 2));
    if (kIsBackground) {
        // A background may be stretched out of proportion to fill its tile. A card back keeps the
        // image's default.
        item._imgTheme->preserveAspect = false;
        item._imgTheme->cornerRadius = kCornerRadius - kHair;
    }
    MakeSelectable(item);
    return item;
}

CardRendererUI& CardRendererUI::Build(Object& parent, float height) {
    const glm::vec2 cardSize = CardDesign::Get().size;
    Object& root = Box(parent, "Card");
    // Scales the width along with the height: a design of 2 by 3 at height 72 gives 48 by 72.
    RectOf(root).sizeDelta = cardSize * height / cardSize.y;

    auto& card = root.Add<CardRendererUI>();
    // The order is the drawing order, so the front comes first and the rank and suits lie on it.
    // The scale makes a picture that states the card's full height come out exactly `height` high,
    // and UpdateSprites needs it for both sizes and offsets.
    for (Handle<UI::Image>* part : {&card._sprFront, &card._sprRank, &card._sprSmallSuit, &card._sprBigSuit}) {
        *part = &Picture(root, "", {});
        (*part)->spriteScale = height / (cardSize.y * Sprite::kUnitsPerWorldUnit);
    }
    return card;
}

CardFrontSetUI& CardFrontSetUI::Build(Object& root) {
    root.Add<UI::RectTransform>();
    AsColumn(root, {kHair, {kGap, kGap, kGap + kHair, kGap}});

    auto& item = root.Add<CardFrontSetUI>();
    Object& hand = Row(root, "Hand", {.spacing = kHair, .alignment = UI::Alignment::MiddleCenter});
    for (Handle<CardRendererUI>* card : {&item._cardJ, &item._cardQ, &item._cardK, &item._cardA}) {
        *card = &CardRendererUI::Build(hand, 72);
    }
    // Empty until CardFrontSetUI::ShowTheme writes the theme's title.
    item._textTitle = &Label(root, "Title", "", Centred(Tinted(Note(), Colors().ink)));
    MakeSelectable(item);
    return item;
}

ThemeDialog& ThemeDialog::Build(Object& root) {
    auto& dialog = root.Add<ThemeDialog>();
    // The frame must come before the tabs, since BuildFrame leaves the sheet without any. The tab
    // built first is the one that BaseBottomDialog::OnCreate opens.
    dialog.BuildFrame("Themes", 0.64f, {760, 500});
    AddPage<ThemeBackgroundContent, BackgroundThemeUI>(dialog.BuildTab("theme_tab_background", "Table", "background"),
                                                       "theme_background", kTileSize - kGap);
    AddPage<ThemeCardFrontContent, CardFrontSetUI>(dialog.BuildTab("theme_tab_cardfront", "Faces", "card_front"),
                                                   "theme_cardfront", 216);
    AddPage<ThemeCardBackContent, CardBackThemeUI>(dialog.BuildTab("theme_tab_cardback", "Backs", "card_back"),
                                                   "theme_cardback", kTileSize - kGap);
    return dialog;
}

}  // namespace Solitaire
