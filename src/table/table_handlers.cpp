/*
 * Carries out what the table shows in answer to events: runs picked up, put down or refused, the
 * clock, the rating offer, the bottom bar and the move hint. The functions keep no state of their
 * own but work on TableSharedData, where the held run, the locks and the hint's loop and ghost
 * cards live.
 */
#include "table/table_handlers.h"

#include "cardgame/signals.h"
#include "cardgame/ui/base_ui_controller.h"
#include "cardgame/ui/shared_ui_config.h"
#include "table/move_hint.h"
#include "table/rate_prompt.h"
#include "table/time_label.h"

namespace Solitaire::Table {

namespace {

const SharedUIConfig::InGame& InGame() {
    return SharedUIConfig::Current().inGame;
}

}  // namespace

// Throws when the table has no interface, so that callers can use the reference without a check of
// their own.
BaseUIController& InterfaceOf(const TableSharedData& shared) {
    BaseUIController* ui = shared.Interface();
    if (!ui) throw std::logic_error("The table has no interface");
    return *ui;
}

// Reads the held run from the shared selection, so it has to be called before that selection is
// reset. With nothing held, FlyBack gets an empty run.
void FlyBackHeldRun(const TableSharedData& shared) {
    static const CardCollection kNoRun{};
    const auto& selection = shared.selectingCardCollection;
    FlyBack(shared.Cards(), selection ? selection->collection : kNoRun, InGame().DragCardFailedTime);
}

void ShakeRefusedTap(TableSharedData& shared, const TapCardFailedEvent& event) {
    ShakeRefusedRun(shared.Cards(), event.subCardCollection, shared.tableauLock, shared.animController);
}

void ShowClock(const TableSharedData& shared, int seconds) {
    ShowTime(InterfaceOf(shared), seconds);
}

void OfferRatingAfterTurn(TableSharedData& shared) {
    OfferRating(InterfaceOf(shared), shared.animController, shared.CardData().Version);
}

void PutDownRun(const TableSharedData& shared, const SubCardCollection& run) {
    PutDown(shared.Cards(), run.collection);
}

// A run that may not move gets its surroundings covered, unless the assistant is on. One that may
// move is lifted, and with the assistant on its target piles are lit as well.
void PickUpRun(const TableSharedData& shared, const SubCardCollection& selection, bool isAssistantOn,
               CollectionRule runRule) {
    const TableCards cards = shared.Cards();
    if (!selection.isSuccess) {
        // With the assistant on, its own dimming already tells which cards can move.
        if (isAssistantOn) return;
        CoverOutside(cards, selection.Tableau(), selection.expandCollection.value_or(selection.collection));
        return;
    }

    Lift(cards, selection.collection, InGame().ColorDraggingHighlight);
    if (!isAssistantOn) {
        SignalHub::Fire<TapCardSignal>();
        return;
    }

    // Shows where the run may go: the movable run on top of each pile that would take it.
    const CardGameData& data = shared.CardData();
    CardIds lit;
    for (const HintScoreData& hint : data.hintScoreDatas) {
        // The list holds moves for other runs too; those that start from a different run say
        // nothing about where this one may go.
        if (!hint.subCardCollection.IsEqual(selection)) continue;
        const CardCollection& target = data.Pile(hint.toCollectionId);
        // An empty pile has no top card, and the index below would be -1.
        if (target.IsEmpty()) continue;
        // Starts at the pile's last card, index 4 in a pile of five, and lets the run rule find
        // the run that this card belongs to.
        const SubCardCollection onTop =
            SubCardCollection::StartingAt(data.cardMap, target[target.Count() - 1], &target, runRule, true);
        lit.AddRange(onTop.expandCollection.value_or(onTop.collection).From(0));
    }
    // The held run is lit along with its targets, even when no pile was found.
    lit.AddRange(selection.collection.From(0));
    Highlight(cards, lit, InGame().ColorHintHighlight);
    SignalHub::Fire<TapCardSignal>();
}

void ToggleBarsOnLowTap(const TableSharedData& shared, glm::vec2 position) {
    if (IsBarTap(position)) InterfaceOf(shared).ToggleBottomBar();
}

void StopMoveHint(TableSharedData& shared) {
    StopLoop(shared.hintCardsSequence);
    for (const Handle<CardRenderer>& ghost : shared.hintCardRenderers) ghost->Owner().SetActive(false);
}

void PlayMoveHint(TableSharedData& shared, Object& ghostRoot, const CardCollection& run, glm::vec3 target,
                  float cardScale) {
    // The loop and the ghost cards come from the shared data, which is where StopMoveHint finds
    // them to end the hint.
    const MoveHint hint{ghostRoot, shared.hintCardsSequence, shared.hintCardRenderers, shared.cardRendererTemplate};
    hint.Play(shared.Cards(), run, target, cardScale, *shared.themeManager, InGame().ColorHintHighlight);
    SignalHub::Fire<HintSignal>();
}

}  // namespace Solitaire::Table
