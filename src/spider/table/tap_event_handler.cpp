#include "cardgame/signals.h"
#include "cardgame/ui/shared_ui_config.h"
#include "spider/rules/spider_utils.h"
#include "spider/table/feedback_handlers.h"
#include "spider/table/spider_ui_controller.h"

namespace Solitaire::Spider {

namespace {

const SharedUIConfig::InGame& Colors() {
    return SharedUIConfig::Current().inGame;
}

}  // namespace

void TapEventHandler::Initialize() {
    _spiderUserData = &Record<SpiderUserData>();
    DataSource().OnPrepareHandleRequest.Add({this, &TapEventHandler::OnPrepareHandleRequest});
}

void TapEventHandler::OnPrepareHandleRequest(const IRequest&) {
    ResetAll();
}

void TapEventHandler::Handle(const TapEvent& event) {
    switch (event.target) {
        case TapTarget::ReleaseCard: Table::PutDown(CardsOf(Data()), event.selectingCards.collection); break;
        case TapTarget::Card:
            ResetAll();
            TapCard(event.selectingCards);
            break;
        case TapTarget::Screen:
            if (Table::IsBarTap(event.position)) Data().uiController->ToggleBottomBar();
            ResetAll();
            break;
        case TapTarget::DealPile: break;
    }
}

void TapEventHandler::TapCard(const SubCardCollection& selection) {
    const SpiderGameSharedData& shared = Data();
    const Table::TableCards cards = CardsOf(shared);

    if (!selection.isSuccess) {
        // With the assistant on, its own dimming already tells which cards can move.
        if (IsAssistantOn()) return;
        Table::CoverOutside(cards, selection.Tableau(), selection.expandCollection.value_or(selection.collection));
        return;
    }

    Table::Lift(cards, selection.collection, Colors().ColorDraggingHighlight);
    if (!IsAssistantOn()) {
        SignalHub::Fire<TapCardSignal>();
        return;
    }

    // Shows where the run may go: the movable run on top of each pile that would take it.
    const SpiderGameData& data = shared.SpiderData();
    CardIds lit;
    for (const HintScoreData& hint : data.hintScoreDatas) {
        if (!hint.subCardCollection.IsEqual(selection)) continue;
        const CardCollection& target = data.Pile(hint.toCollectionId);
        if (target.IsEmpty()) continue;
        const SubCardCollection onTop =
            SpiderUtils::GetSubCollectionWithCardId(data, target[target.Count() - 1], &target, true);
        lit.AddRange(onTop.expandCollection.value_or(onTop.collection).From(0));
    }
    lit.AddRange(selection.collection.From(0));
    Table::Highlight(cards, lit, Colors().ColorHintHighlight);
    SignalHub::Fire<TapCardSignal>();
}

void TapEventHandler::ResetAll() {
    ResetHintCards();
    ResetHintDeal();
    ResetCardCover();
}

void TapEventHandler::ResetHintCards() {
    SpiderGameSharedData& shared = Data();
    Table::StopLoop(shared.hintCardsSequence);
    for (const Platform::Handle<CardRenderer>& ghost : shared.hintCardRenderers) ghost->Owner().SetActive(false);
}

void TapEventHandler::ResetHintDeal() {
    SpiderGameSharedData& shared = Data();
    Table::StopLoop(shared.hintDealSequence);
    if (shared.sprHintDealHighlight) shared.sprHintDealHighlight->Owner().SetActive(false);
}

void TapEventHandler::ResetCardCover() {
    Table::ClearCardMarks(Data().cardRendererMap, IsAssistantOn());
}

}  // namespace Solitaire::Spider
