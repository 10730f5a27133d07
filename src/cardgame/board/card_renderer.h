// A card on the table. It knows its pictures and its motions, and nothing of the game.
#pragma once

#include "cardgame/themes/themes.h"
#include "cardgame/ui/kit.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/sprite_renderer.h"

namespace Solitaire {

using Platform::SpriteRenderer;

class CardRenderer final : public Component {
public:
    static CardRenderer& Build(Object& root);

    void UpdateSprites(const CardSprites& sprites);
    void SetBaseScale(float scale);
    void SetReveal(bool isReveal);
    bool IsReveal() const { return _sprFront->Owner().IsActive(); }

    // Turns the card over about its upright axis. It is a sequence, for the caller to play or to put into another.
    Tween::Ptr DoReveal(bool isReveal, float time, float delay = 0);

    // Takes over from whatever lone tween was moving the card.
    Tween::Ptr DoMove(glm::vec3 toPosition, float time, float delay = 0, Callback<> OnStart = {},
                      Callback<> OnComplete = {});
    bool IsMoving() const { return _moves > 0; }

    void ShowHighLight(bool isShow, Color color = Platform::kClear);
    bool IsShowHighLight() const { return _sprHighlight->Owner().IsActive(); }

    // Darkens the card, or stops doing so, with a short fade.
    void ShowCover(bool isShow);
    bool IsShowCover() const { return _cardCover && _cardCover->Owner().IsActive(); }

    bool IsHit(glm::vec2 point) const { return _hitboxNormal->OverlapPoint(point); }
    bool IsHitDeal(glm::vec2 point) const { return _hitboxDeal->OverlapPoint(point); }

    // The card and a little below it, and if asked a little above. A moving card cannot be caught.
    bool IsHitExpand(glm::vec2 point, bool checkUp) const;

    void SetY(float y);
    void SetZ(float z);
    void IncreaseZ(float z) { SetZ(Owner().Position().z + z); }

private:
    // A face is drawn as one picture: one copy to paint, where its parts would be four.
    void OnDraw(Platform::Picture& picture) override;

    Handle<Platform::BoxCollider> _hitboxNormal, _hitboxDeal, _hitBoxExpandDown, _hitBoxExpandUp;
    Handle<SpriteRenderer> _sprBack, _sprFront, _sprRank, _sprSmallSuit, _sprBigSuit;
    Handle<SpriteRenderer> _sprHighlight;
    Handle<SpriteRenderer> _cardCover;
    float _baseScale = 1;
    int _moves = 0;  // a count, because the sequences of two turns may both be moving it
};

}  // namespace Solitaire
