/*
 * Shows the two kinds of hint: a run gliding to its target column, and a highlight throbbing over
 * the stock. Each handler prepares its object once in Initialize and reuses it for every hint, so
 * Initialize has to run before the first Handle. The stock's highlight and its loop are kept in
 * the shared data, where code outside the handler can reach them to end the hint.
 */
#include "cardgame/signals.h"
#include "cardgame/ui/shared_ui_config.h"
#include "spider/table/feedback_handlers.h"
#include "table/move_hint.h"

namespace Solitaire::Spider {

namespace {

// The fade ends at 0.2 + 0.3 = 0.5, together with the growth.
constexpr float kDealHintGrowth = 1.3f;
constexpr float kDealHintGrowTime = 0.5f;
constexpr float kDealHintFadeDelay = 0.2f;
constexpr float kDealHintFadeTime = 0.3f;

}  // namespace

void HintCardsEventHandler::Initialize() {
    _hintCardsTransform = &Table::MoveHint::CreateGhostRoot();
}

void HintCardsEventHandler::Handle(const HintCardsEvent& event) {
    SpiderGameSharedData& shared = Data();
    const SpiderGameData& data = shared.SpiderData();
    const SpiderVisualHelper& layout = *shared.visualHelper;
    Table::PlayMoveHint(shared, *_hintCardsTransform, event.subCardCollection.collection,
                        layout.GetHintPos(data, event.toTableauId), layout.cardScale);
}

void HintDealCardEventHandler::Initialize() {
    SpiderGameSharedData& shared = Data();
    SpriteRenderer& highlight = shared.cardHighlightTemplate.Instantiate();
    highlight.Owner().SetActive(false);
    highlight.color = SharedUIConfig::Current().inGame.ColorHintDealCardHighlight;
    shared.sprHintDealHighlight = &highlight;
}

void HintDealCardEventHandler::Handle(const HintDealCardEvent& event) {
    SpiderGameSharedData& shared = Data();
    const SpiderVisualHelper& layout = *shared.visualHelper;
    // The previous loop must stop before its handle is overwritten below, or two loops would drive
    // the same scale and alpha.
    Table::StopLoop(shared.hintDealSequence);

    SpriteRenderer& highlight = *shared.sprHintDealHighlight;
    Object& object = highlight.Owner();
    object.SetActive(true);
    object.SetPosition(layout.CardPosInDeal(event.dealPileIndex));

    const glm::vec3 restingScale = layout.V3CardScale();
    // A pass ends with the highlight enlarged and fully faded, so each one begins by restoring
    // size and alpha. This also clears whatever an interrupted hint left behind.
    const auto rewind = [&highlight, restingScale] {
        highlight.Owner().localScale = restingScale;
        highlight.color.a = 1;
    };
    auto& loop = shared.hintDealSequence = Tween::Sequence();
    // The fade is joined to the growth and runs beside it. The loop has no end of its own and goes
    // on until it is stopped from outside.
    loop->AppendCallback({&highlight, rewind})
        .Append(Tween::Scale(object, layout.cardScale * kDealHintGrowth, kDealHintGrowTime))
        .Join(Tween::Fade(highlight, 0, kDealHintFadeTime)->SetDelay(kDealHintFadeDelay))
        .SetLoops(Tween::kEndless);
    loop->Play();
    SignalHub::Fire<HintSignal>();
}

}  // namespace Solitaire::Spider
