/*
 * Fills the sample cards of a card front item. ShowTheme asks the item's theme for the jack,
 * queen, king and ace of hearts, and UpdateSprites lays out each one's pictures.
 */
#include "cardgame/themes/theme_dialog.h"

namespace Solitaire {

void CardRendererUI::UpdateSprites(const CardSprites& sprites) {
    const auto show = [&](UI::Image& image, Sprite sprite, glm::vec2 offset) {
        image.sprite = sprite;
        image.SetNativeSize();
        // Goes from world units to the sample's scale: on a card 3 high shown at 72, an offset of
        // 1 becomes 24.
        image.Rect().anchoredPosition = offset * Sprite::kUnitsPerWorldUnit * image.spriteScale;
    };
    show(*_sprFront, sprites.front, {0, 0});
    show(*_sprRank, sprites.rank, sprites.offsets.rank);
    show(*_sprSmallSuit, sprites.smallSuit, sprites.offsets.smallSuit);
    show(*_sprBigSuit, sprites.bigSuit, sprites.offsets.bigSuit);
}

void CardFrontSetUI::ShowTheme() {
    _cardJ->UpdateSprites(Theme().GetCardSprites(Rank::Jack, Suit::Heart));
    _cardQ->UpdateSprites(Theme().GetCardSprites(Rank::Queen, Suit::Heart));
    _cardK->UpdateSprites(Theme().GetCardSprites(Rank::King, Suit::Heart));
    _cardA->UpdateSprites(Theme().GetCardSprites(Rank::Ace, Suit::Heart));
    _textTitle->SetText(Theme().Title());
}

}  // namespace Solitaire
