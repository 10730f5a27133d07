/*
 * Hands a bundle its card and highlight templates and the background; it must run before
 * MakeCards, which instantiates the card template.
 */
#include "table/table_scene.h"

#include "cardgame/themes/themes.h"

namespace Solitaire {

void UseBoard(TableSharedData& shared, const Board& board) {
    shared.cardRendererTemplate = TemplateOf<CardRenderer>("Card");
    shared.cardHighlightTemplate = SpriteTemplate("Highlight", CardDesign::Get().highlight);
    shared.sprBackground = &board.background;
}

}  // namespace Solitaire
