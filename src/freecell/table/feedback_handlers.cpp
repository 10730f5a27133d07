#include "freecell/table/feedback_handlers.h"

#include "cardgame/signals.h"
#include "cardgame/ui/base_ui_controller.h"
#include "table/move_hint.h"
#include "table/out_of_moves_prompt.h"

namespace Solitaire::FreeCell {

using namespace FreeCellConstant;

void HintCardsEventHandler::Initialize() {
    _hintCardsTransform = &Table::MoveHint::CreateGhostRoot();
}

void HintCardsEventHandler::Handle(const HintCardsEvent& event) {
    FreeCellGameSharedData& shared = Data();
    const FreeCellVisualHelper& layout = *shared.visualHelper;
    const CardCollection& run = event.subCardCollection.collection;
    const int to = event.toCollectionId;

    // A free cell or a foundation takes the card in its own place; a column, below its last card.
    const glm::vec3 target = IsFreeCellPile(to)   ? layout.FreeCellPos(to - kFreeCellPileStartId, 0)
                             : IsFinishedPile(to) ? layout.FinishedPos(to - kFinishedPileStartId, 0)
                                                  : layout.GetHintPos(shared.FreeCellData(), to);
    Log::Info("Start Hint: {} --> {}", run[0], to);
    Table::PlayMoveHint(shared, *_hintCardsTransform, run, target, layout.cardScale);
}

GameAssistantEventHandler::GameAssistantEventHandler() : _userData(&Record<FreeCellUserData>()) {}

void GameAssistantEventHandler::Handle(const GameAssistantEvent& event) {
    // Switching the assistant off is answered by a tap on the table, which clears the dimming.
    if (!_userData->enableGameAssistant) return;
    FreeCellGameSharedData& shared = Data();
    const FreeCellGameData& data = shared.FreeCellData();

    // A card going home is plainly free to go, so it loses its dimming as it lifts; the cards that stay keep theirs
    // until the cascade is over, rather than flickering with each card that leaves.
    if (shared.isCascadingHome) {
        for (const CardCollection& foundation : data.finishedPiles) {
            for (const int cardId : foundation) shared.RendererOf(cardId).ShowCover(false);
        }
        return;
    }

    // A run moves as if card by card: each empty free cell parks one more, and each empty column doubles that.
    const int capacity = (data.TotalFreeCell() + 1) << data.TotalEmptyTableau();

    // The runs are this turn's; by the time the cards are dimmed, a later turn may have listed others.
    std::vector<std::pair<int, CardIds>> movable;
    for (const CardCollection& column : data.tableauPiles) {
        if (column.IsEmpty()) continue;
        if (event.tableauIds && std::ranges::find(*event.tableauIds, column.Id()) == event.tableauIds->end()) continue;
        const SubCardCollection* longest = Table::LongestRunIn(data.availableSubCardCollections, column);
        if (!longest) {
            Log::Error("Column {} has no movable run", column.Id());
            continue;
        }
        movable.emplace_back(column.Id(), longest->collection);
    }

    const auto cover = [this, movable = std::move(movable), capacity] {
        const FreeCellGameSharedData& shared = Data();
        const Table::TableCards cards = shared.Cards();
        for (const auto& [columnId, run] : movable) {
            Table::CoverOutside(cards, shared.FreeCellData().Pile(columnId), run, capacity);
        }
    };
    auto sequence = Tween::Sequence();
    sequence->AppendCallback({this, cover});
    shared.animController.Enqueue(sequence, data.Version);
}

void OutOfMovesEventHandler::Handle(const OutOfMovesEvent&) {
    FreeCellGameSharedData& shared = Data();
    const auto ask = [this] {
        SignalHub::Fire<OutOfMovesSignal>();
        Table::AskAfterOutOfMoves(*Table::InterfaceOf(Data()).standardDialog, *this);
    };
    auto sequence = Tween::Sequence();
    sequence->AppendCallback({this, ask});
    shared.animController.Enqueue(sequence, shared.FreeCellData().Version);
}

}  // namespace Solitaire::FreeCell
