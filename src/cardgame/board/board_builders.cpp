#include "cardgame/board/board_builders.h"

#include "cardgame/board/touch_signal_dispatcher.h"
#include "cardgame/themes/theme_manager.h"
#include "cardgame/ui/back_key_signal_bus.h"

namespace Solitaire {
namespace {

using Platform::Box;
using Platform::BoxCollider;

constexpr float kBackgroundDepth = 1000;

// How far beyond a card a finger may land, in the card's own units: across the gap to the next column, and by about
// a fingertip along its own.
constexpr float kSideReach = 0.4f;
constexpr float kEndReach = 0.7f;

}  // namespace

CardRenderer& CardRenderer::Build(Object& root) {
    const CardDesign& design = CardDesign::Get();
    const auto layer = [&](std::string name, glm::vec2 offset = {0, 0}, Sprite sprite = {}) {
        Object& object = Object::Create(std::move(name), &root);
        object.localPosition = {offset, 0};
        return &object.Add<SpriteRenderer>(sprite);
    };

    auto& card = root.Add<CardRenderer>();
    card._sprBack = layer("Back");
    card._sprFront = layer("Front");
    card._sprRank = layer("Rank", design.offsets.rank);
    card._sprSmallSuit = layer("Small suit", design.offsets.smallSuit);
    card._sprBigSuit = layer("Big suit", design.offsets.bigSuit);
    card._cardCover = layer("Cover", {0, 0}, design.cover);
    card._sprHighlight = layer("Highlight", {0, 0}, design.highlight);
    for (const auto& part : {card._sprFront, card._sprRank, card._sprSmallSuit, card._sprBigSuit}) {
        part->drawsItself = false;
    }

    card._cardCover->color.a = 0;
    card._cardCover->Owner().SetActive(false);
    card.ShowHighLight(false);
    card.SetReveal(false);

    const glm::vec2 half = design.size / 2.f;
    const glm::vec2 reach = half + glm::vec2(kSideReach, kEndReach);
    card._hitboxNormal = &root.Add<BoxCollider>(Box{-half, half});
    card._hitboxDeal = &root.Add<BoxCollider>(Box{-half - kSideReach, half + kSideReach});
    card._hitBoxExpandDown = &root.Add<BoxCollider>(Box{-reach, {reach.x, half.y}});
    card._hitBoxExpandUp = &root.Add<BoxCollider>(Box{{-reach.x, 0}, reach});
    return card;
}

Board BuildBoard() {
    Object& camera = Object::Create("Camera");
    auto& cameraAutoSize = camera.Add<CameraAutoSize>(camera.Add<Platform::Camera>());

    Object& background = Object::Create("Background");
    background.localPosition.z = kBackgroundDepth;
    auto& sprite = background.Add<SpriteRenderer>(Locator<ThemeManager>::Instance()->BackgroundTheme().Sprite());
    background.Add<SpriteBackgroundEnvelop>();

    Object& input = Object::Create("Input");
    input.Add<TouchSignalDispatcher>();
    input.Add<AndroidBackKeyDispatcher>();
    return {cameraAutoSize, sprite};
}

Template<SpriteRenderer> SpriteTemplate(std::string name, Sprite sprite) {
    return {std::move(name), [sprite](Object& root) -> SpriteRenderer& { return root.Add<SpriteRenderer>(sprite); }};
}

}  // namespace Solitaire
