#include "freecell/table/board_animations.h"

#include <algorithm>

#include "cardgame/signals.h"
#include "cardgame/ui/shared_ui_config.h"
#include "table/card_flight.h"

namespace Solitaire::FreeCell {
namespace {

using namespace FreeCellConstant;
using Table::Show;

// How far below the view the deck waits before it rises to the deal point.
constexpr float kDeckBelowView = 2;
constexpr float kDeckRestBefore = 0.4f;
constexpr float kDeckRestAfter = 0.4f;

// Read afresh each time, so that a designer's change shows in the next animation.
const SharedUIConfig::InGame& Timings() {
    return SharedUIConfig::Current().inGame;
}

}  // namespace

void NewGameEventHandler::Handle(const NewGameEvent&) {
    FreeCellGameSharedData& shared = Data();
    const FreeCellGameData& data = shared.FreeCellData();
    FreeCellVisualHelper& layout = *shared.visualHelper;
    const SharedUIConfig::InGame& timings = Timings();
    const glm::vec3 dealPoint{layout.dealStartPos, 0};

    Table::SettleBoard(shared);
    Table::ShowGameNumber(shared);
    layout.UpdateAllPositionMaps(data);
    shared.tableauLock.LockAll();
    Table::GatherForDeal(shared);
    for (const Card& card : data.cardMap) shared.RendererOf(card.id).Owner().SetPosition(dealPoint);

    // The deck rises from below the view to the deal point, where one card of it stays in sight.
    CardRenderer& deck = shared.RendererOf(data.cardMap.back().id);
    const auto riseFromBelow = [&deck, y = layout.cameraAutoSize->Bottom() - kDeckBelowView] {
        Show(deck, true);
        deck.Owner().SetPosition({0, y, 0});
    };
    auto sequence = Tween::Sequence();
    sequence->AppendCallback([] { SignalHub::Fire<CardFlySignal>(); })
        .AppendCallback({&deck, riseFromBelow})
        .AppendInterval(kDeckRestBefore)
        .Append(deck.DoMove({0, dealPoint.y, 0}, timings.NewGameCardMoveTime)->SetEase(Tween::Ease::OutSine))
        .AppendInterval(kDeckRestAfter)
        .AppendCallback([] { SignalHub::Fire<DealCardSignal>(); });

    // Then row by row, one card to each column in turn, each turning over as it goes.
    int rows = 0;
    for (const CardCollection& column : data.tableauPiles) rows = std::max(rows, column.Count());
    float t = sequence->Duration();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < std::ssize(data.tableauPiles); ++c) {
            const CardCollection& column = data.tableauPiles[c];
            if (r >= column.Count()) break;
            CardRenderer& card = shared.RendererOf(column[r]);
            sequence->InsertCallback(t, {&card, [&card] { Show(card, true); }});
            sequence->Insert(t, card.DoMove(layout.CardPosInTableau(data, c, r), timings.NewGameCardMoveTime));
            if (column.CardAt(r).isReveal) sequence->Insert(t, card.DoReveal(true, timings.NewGameRevealTime));
            t += timings.NewGameCardStepTime;
        }
    }

    sequence->OnComplete([&shared] { shared.tableauLock.UnlockAll(); });
    shared.animController.Enqueue(sequence, data.Version);
    Table::RememberSeed(data.seed);
}

void UpdateBoardEventHandler::Handle(const UpdateBoardEvent&) {
    FreeCellGameSharedData& shared = Data();
    const FreeCellGameData& data = shared.FreeCellData();
    FreeCellVisualHelper& layout = *shared.visualHelper;

    Table::SettleBoard(shared);
    Table::ShowGameNumber(shared);
    layout.UpdateAllPositionMaps(data);

    for (int i = 0; i < std::ssize(shared.cardTemplates); ++i) {
        Table::PlaceOutline(*shared.cardTemplates[i], layout.CardPosInTableau(data, i, 0), layout.cardScale);
    }
    for (int i = 0; i < std::ssize(shared.freeCellTemplates); ++i) {
        Table::PlaceOutline(*shared.freeCellTemplates[i], layout.FreeCellPos(i, 0), layout.cardScale);
    }
    for (int i = 0; i < std::ssize(shared.finishedTemplates); ++i) {
        Table::PlaceOutline(*shared.finishedTemplates[i], layout.FinishedPos(i, 0), layout.cardScale);
    }
    Table::LayOutEveryCard(shared, layout.cardScale);

    // A foundation shows its top card alone.
    for (const CardCollection& foundation : data.finishedPiles) {
        for (int i = 0; i < foundation.Count() - 1; ++i) Show(shared.RendererOf(foundation[i]), false);
    }

    shared.RebuildTableauBounds();
    Table::RememberSeed(data.seed);
}

void MoveCardsEventHandler::Handle(const MoveCardsEvent& event) {
    FreeCellGameSharedData& shared = Data();
    const FreeCellGameData& data = shared.FreeCellData();
    const SharedUIConfig::InGame& timings = Timings();
    const float pace = event.isReverse ? timings.TableauReverseRatio : 1;

    shared.visualHelper->UpdateAllPositionMaps(data, {event.fromCollectionId, event.toCollectionId});
    const Tween::SequencePtr sequence = Table::FlyRun(shared, event, pace);

    // A foundation shows only its top card: the one under a card taken off shows at once, and the one under a card put
    // on hides once that card has landed.
    if (IsFinishedPile(event.fromCollectionId)) {
        const CardCollection& source = data.Pile(event.fromCollectionId);
        if (!source.IsEmpty()) {
            CardRenderer& top = shared.RendererOf(source[source.Count() - 1]);
            sequence->InsertCallback(0, {&top, [&top] { Show(top, true); }});
        }
    } else if (IsFinishedPile(event.toCollectionId)) {
        const CardCollection& target = data.Pile(event.toCollectionId);
        if (target.Count() >= 2) {
            CardRenderer& under = shared.RendererOf(target[target.Count() - 2]);
            const float landed =
                (event.cardIds.Count() * timings.TableauCardStepTime + timings.TableauCardMoveTime) * pace;
            sequence->InsertCallback(landed, {&under, [&under] { Show(under, false); }});
        }
    }

    shared.animController.Enqueue(sequence, Table::LineOf(data, event.isReverse));
}

}  // namespace Solitaire::FreeCell
