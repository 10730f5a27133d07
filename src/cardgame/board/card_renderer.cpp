#include "cardgame/board/card_renderer.h"

#include <array>

namespace Solitaire {
namespace {

constexpr float kCoverAlpha = 0.3f;
constexpr float kCoverFadeTime = 0.15f;

}  // namespace

void CardRenderer::UpdateSprites(const CardSprites& sprites) {
    _sprBack->sprite = sprites.back;
    _sprFront->sprite = sprites.front;
    _sprRank->sprite = sprites.rank;
    _sprSmallSuit->sprite = sprites.smallSuit;
    _sprBigSuit->sprite = sprites.bigSuit;
    // Each front places its face to suit its own lettering.
    _sprRank->Owner().localPosition = {sprites.offsets.rank, 0};
    _sprSmallSuit->Owner().localPosition = {sprites.offsets.smallSuit, 0};
    _sprBigSuit->Owner().localPosition = {sprites.offsets.bigSuit, 0};
}

void CardRenderer::SetBaseScale(float scale) {
    _baseScale = scale;
    Owner().localScale = glm::vec3(scale);
}

void CardRenderer::SetReveal(bool isReveal) {
    for (const auto& part : {_sprFront, _sprRank, _sprSmallSuit, _sprBigSuit}) part->Owner().SetActive(isReveal);
    _sprBack->Owner().SetActive(!isReveal);
}

Tween::Ptr CardRenderer::DoReveal(bool isReveal, float time, float delay) {
    const auto turn = Tween::Sequence();
    if (delay > 0) turn->AppendInterval(delay);
    turn->Append(Tween::ScaleX(Owner(), 0, time / 2))
        .AppendCallback({this, [this, isReveal] { SetReveal(isReveal); }})
        .Append(Tween::ScaleX(Owner(), _baseScale, time / 2));
    return turn;
}

Tween::Ptr CardRenderer::DoMove(glm::vec3 toPosition, float time, float delay, Callback<> OnStart,
                                Callback<> OnComplete) {
    Tween::Kill(Owner(), false);

    const auto start = [this, OnStart] {
        ++_moves;
        OnStart();
    };
    const Tween::Ptr move = Tween::Move(Owner(), toPosition, time);
    move->SetDelay(delay).OnStart({this, start}).OnEnd({this, [this] { --_moves; }}).OnComplete(std::move(OnComplete));
    return move;
}

void CardRenderer::ShowHighLight(bool isShow, Color color) {
    if (isShow) _sprHighlight->color = color;
    _sprHighlight->Owner().SetActive(isShow);
}

void CardRenderer::ShowCover(bool isShow) {
    if (!isShow && !IsShowCover()) return;

    Tween::Kill(*_cardCover, false);
    _cardCover->Owner().SetActive(true);
    const auto settle = [this, isShow] { _cardCover->Owner().SetActive(isShow); };
    Tween::Fade(*_cardCover, isShow ? kCoverAlpha : 0, kCoverFadeTime)->OnComplete({this, settle});
}

void CardRenderer::OnDraw(Platform::Picture& picture) {
    const std::array<const SpriteRenderer*, 4> face{&*_sprFront, &*_sprRank, &*_sprSmallSuit, &*_sprBigSuit};
    SpriteRenderer::DrawAsOne(face, picture);
}

bool CardRenderer::IsHitExpand(glm::vec2 point, bool checkUp) const {
    if (IsMoving()) return false;
    return _hitBoxExpandDown->OverlapPoint(point) || (checkUp && _hitBoxExpandUp->OverlapPoint(point));
}

void CardRenderer::SetY(float y) {
    const glm::vec3 position = Owner().Position();
    Owner().SetPosition({position.x, y, position.z});
}

void CardRenderer::SetZ(float z) {
    const glm::vec3 position = Owner().Position();
    Owner().SetPosition({position.x, position.y, z});
}

}  // namespace Solitaire
