/*
 * Plays a one-off burst: Build puts the effect and its renderer on an object, and PlayAnimation
 * dresses it in the card theme's suit sign, then destroys that object when the growth ends, so an
 * effect is good for one play.
 */
#include "spider/table/finish_pile_sprite_effect.h"

#include "cardgame/themes/theme_manager.h"

namespace Solitaire::Spider {
namespace {

// The fade ends at 0.2 + 0.8 = 1, together with the growth, so nothing is left to see when the
// object goes.
constexpr float kFadeDelay = 0.2f;
constexpr float kFadeTime = 0.8f;
constexpr float kGrowTime = 1;
constexpr float kGrowth = 3;

}  // namespace

FinishPileSpriteEffect& FinishPileSpriteEffect::Build(Object& root) {
    auto& effect = root.Add<FinishPileSpriteEffect>();
    effect._spriteRenderer = &root.Add<Platform::SpriteRenderer>();
    return effect;
}

void FinishPileSpriteEffect::PlayAnimation(int suit, glm::vec3 atPosition, glm::vec3 startScale) {
    const ThemeManager& themes = *Locator<ThemeManager>::Instance();
    _spriteRenderer->sprite = themes.CardFrontTheme().GetCardSprites(Rank::Two, static_cast<Suit>(suit)).bigSuit;
    Owner().SetPosition(atPosition);
    Owner().localScale = startScale;

    // The sign swells to three times its size while it fades, and then it is gone.
    Tween::Fade(*_spriteRenderer, 0, kFadeTime)->SetDelay(kFadeDelay);
    Tween::Scale(Owner(), kGrowth * startScale, kGrowTime)->OnComplete({this, [this] { Owner().Destroy(); }});
}

}  // namespace Solitaire::Spider
