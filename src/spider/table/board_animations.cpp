/*
 * Turns the events of the rules into animations and signals. By the time a handler runs, the game
 * data already hold the new state, so it refreshes the layout's position maps, reads the targets
 * from them, builds a tween sequence and enqueues it on shared.animController. Callbacks in a
 * sequence run later, when the game may have moved on, so they copy ids and depths and reach the
 * rest through shared. Columns locked for a sequence are unlocked in its OnComplete.
 * UpdateBoardEventHandler alone places everything at once, without a sequence.
 */
#include "spider/table/board_animations.h"

#include <algorithm>

#include "cardgame/signals.h"
#include "cardgame/ui/shared_ui_config.h"
#include "spider/rules/spider_user_data.h"
#include "spider/signals.h"
#include "spider/table/finish_pile_sprite_effect.h"
#include "table/card_flight.h"

namespace Solitaire::Spider {
namespace {

using Timings = SharedUIConfig::InGame;
using Table::IdsOf;
using Table::kLift;
using Table::Land;
using Table::Lifted;
using Table::Liftoff;
using Table::Relayout;
using Table::Show;
using Table::Zs;

// A card of a new deal starts behind even the flying ones.
constexpr float kDealtStart = 200;
constexpr float kBurstAhead = 20;

// How far beyond the edge of the view the stock waits before it flies in.
constexpr float kStockOffscreen = 2;

// Read afresh each time, so that a designer's change shows in the next animation.
const Timings& _visualConfig() {
    return SharedUIConfig::Current().inGame;
}

std::vector<int> ColumnIds() {
    std::vector<int> ids(SpiderConstant::kTableauPileCount);
    for (int i = 0; i < SpiderConstant::kTableauPileCount; ++i) ids[i] = SpiderConstant::kTableauPileStartId + i;
    return ids;
}

}  // namespace

void NewGameEventHandler::Handle(const NewGameEvent&) {
    SpiderGameSharedData& shared = Data();
    const SpiderGameData& data = shared.SpiderData();
    SpiderVisualHelper& layout = *shared.visualHelper;
    const Timings& timings = _visualConfig();
    const bool fromRight = Record<SpiderUserData>().layoutDirection == LayoutDirection::Right;

    Table::SettleBoard(shared);
    Table::ShowGameNumber(shared);
    // The positions read below are those of the new deal, so the maps come first.
    layout.UpdateAllPositionMaps(data);
    shared.tableauLock.LockAll();
    Table::GatherForDeal(shared);

    auto sequence = Tween::Sequence();
    sequence->AppendCallback([] { SignalHub::Fire<CardFlySignal>(); });

    // The stock flies in from off the side where it rests, one pile after another; a pile shows only its top card.
    const float offscreen = (layout.cameraAutoSize->Width() / 2 + kStockOffscreen) * (fromRight ? 1.f : -1.f);
    for (int k = 0; k < SpiderConstant::kDealPileCount; ++k) {
        const CardCollection& pile = data.dealPiles[k];
        const glm::vec3 target = layout.CardPosInDeal(k);
        for (int i = 0; i < pile.Count(); ++i) {
            CardRenderer& card = shared.RendererOf(pile[i]);
            if (i < pile.Count() - 1) {
                card.Owner().SetPosition(target);
                continue;
            }
            Show(card, true);
            // In a view 20 wide the card starts 10 + 2 = 12 units from its place, to the right
            // when the layout is on the right and to the left otherwise.
            card.Owner().SetPosition(target + glm::vec3(offscreen, 0, 0));
            card.Owner().localRotation = 0;
            // The move is made when the callback fires, not while the sequence is being built. The
            // target is therefore copied, as the loop's own variable is gone by then.
            const auto flyIn = [&card, target] {
                card.DoMove(target, _visualConfig().NewGameDealMoveTime)->SetEase(Tween::Ease::OutSine);
            };
            sequence->AppendCallback({&card, flyIn}).AppendInterval(timings.NewGameDealStepTime);
        }
    }
    // The flights are started by callbacks and do not lengthen the sequence, so this wait gives
    // the last pile time to land before the columns are dealt.
    sequence->AppendInterval(2 * timings.NewGameDealMoveTime).AppendCallback([] { SignalHub::Fire<DealCardSignal>(); });

    // Then the columns fill row by row from the last stock pile, one card every step; the longer columns come first.
    const glm::vec3 dealFrom = layout.CardPosInDeal(SpiderConstant::kDealPileCount - 1);
    int rows = 0;
    for (const CardCollection& column : data.tableauPiles) rows = std::max(rows, column.Count());
    // Starts counting at the present end, after everything appended so far. Card n, from 0, leaves
    // at that end plus n * NewGameCardStepTime, and flights overlap when the step is shorter than
    // the move.
    float t = sequence->Duration();
    for (int r = 0; r < rows; ++r) {
        for (const CardCollection& column : data.tableauPiles) {
            // Ends the row at the first column too short for it, which relies on the longer ones
            // coming first: with columns of 6, 6 and 5 cards, row 5 deals two cards.
            if (r >= column.Count()) break;
            const int id = column[r];
            CardRenderer& card = shared.RendererOf(id);
            card.Owner().SetPosition({dealFrom.x, dealFrom.y, layout.PositionOf(id).z - kDealtStart});
            // Shown only when its turn comes, since the column cards all wait at the same x and y,
            // on the last stock pile.
            sequence->InsertCallback(t, {&card, [&card] { Show(card, true); }});
            sequence->Insert(t,
                             card.DoMove(layout.CardPosInTableau(data, column.Id(), r), timings.NewGameCardMoveTime));
            if (data.cardMap[id].isReveal) sequence->Insert(t, card.DoReveal(true, timings.NewGameRevealTime));
            t += timings.NewGameCardStepTime;
        }
    }

    sequence->OnComplete([&shared] { shared.tableauLock.UnlockAll(); });
    shared.animController.Enqueue(sequence, data.Version);

    // A replay sends no NewGameSignal and leaves the remembered seed as it is.
    if (!isReplay) {
        NewGameSignal signal;
        signal.seed = data.seed;
        SignalHub::Fire(signal);
        Table::RememberSeed(data.seed);
    }
}

// Brings the whole view in line with the game data in one go. Outlines and cards take their places
// from the layout, so its maps must be refreshed before anything is placed.
void UpdateBoardEventHandler::Handle(const UpdateBoardEvent&) {
    SpiderGameSharedData& shared = Data();
    const SpiderGameData& data = shared.SpiderData();
    SpiderVisualHelper& layout = *shared.visualHelper;

    Table::SettleBoard(shared);
    Table::ShowGameNumber(shared);
    layout.UpdateAllPositionMaps(data);

    for (int i = 0; i < std::ssize(shared.cardTemplates); ++i) {
        Table::PlaceOutline(*shared.cardTemplates[i], layout.CardPosInTableau(data, i, 0), layout.cardScale);
    }
    PlacePileOutlines(shared);
    Table::LayOutEveryCard(shared, layout.cardScale);

    // A stock pile shows its top card and a finished pile its first.
    const auto showOnly = [&](const CardCollection& pile, int shownIndex) {
        for (int i = 0; i < pile.Count(); ++i) Show(shared.RendererOf(pile[i]), i == shownIndex);
    };
    // For an empty pile the index is -1, and the loop in showOnly has nothing to do.
    for (const CardCollection& pile : data.dealPiles) showOnly(pile, pile.Count() - 1);
    for (const CardCollection& pile : data.finishedPiles) showOnly(pile, 0);

    shared.tableauBounds.clear();
    for (int i = 0; i < std::ssize(data.tableauPiles); ++i)
        shared.tableauBounds.push_back(layout.GetTableauBound(data, i));

    Table::RememberSeed(data.seed);
}

void MoveCardsEventHandler::Handle(const MoveCardsEvent& event) {
    // An undo comes as a move with source and target swapped, so a finished pile as the source
    // means that a completed run goes back.
    if (SpiderConstant::IsFinishedPile(event.toCollectionId)) {
        HandleMoveCardsToFinish(event);
    } else if (SpiderConstant::IsFinishedPile(event.fromCollectionId)) {
        HandleMoveCardFinish_Reverse(event);
    } else {
        HandleMoveCardsTableau(event);
    }
}

void MoveCardsEventHandler::HandleMoveCardsTableau(const MoveCardsEvent& event) {
    SpiderGameSharedData& shared = Data();
    const SpiderGameData& data = shared.SpiderData();
    const float pace = event.isReverse ? _visualConfig().TableauReverseRatio : 1;

    // The source column closes up and the target column makes room while the run flies across, card by card.
    shared.visualHelper->UpdateTableauPositionMap(data, {event.fromCollectionId, event.toCollectionId});
    shared.animController.Enqueue(Table::FlyRun(shared, event, pace), Table::LineOf(data, event.isReverse));
}

// Locks only the source column, from the first callback to OnComplete, so this flight leaves the
// other columns free.
void MoveCardsEventHandler::HandleMoveCardsToFinish(const MoveCardsEvent& event) {
    SpiderGameSharedData& shared = Data();
    const SpiderGameData& data = shared.SpiderData();
    SpiderVisualHelper& layout = *shared.visualHelper;
    const Timings& timings = _visualConfig();
    const std::vector<int> source{event.fromCollectionId};
    const std::vector<int> run = IdsOf(event.cardIds);
    // Read now, from the pile the run has just joined, and copied into the burst's callback: an
    // undo could have emptied the pile before that runs.
    const int suit = static_cast<int>(data.Pile(event.toCollectionId).First().suit);

    layout.UpdateAllPositionMaps(data, {event.fromCollectionId, event.toCollectionId});
    // A copy of the resting depths, which Land gets at the end, however the maps have changed by
    // then.
    const Zs zs = layout.GetCardZs(run);

    // The completed run rests a moment, then flies off card by card while its column closes up; only its first card
    // stays in sight on the finished pile, where the suit bursts once the last card is down.
    const float wait = timings.FinishedWaitTime;
    auto sequence = Tween::Sequence();
    sequence->AppendCallback([&shared, source] { shared.tableauLock.Lock(source); })
        .AppendCallback(Liftoff(shared, run, zs));
    Relayout(shared, *sequence, data.Pile(event.fromCollectionId), zs, wait, timings.TableauCardMoveTime);
    sequence->InsertCallback(wait, [] { SignalHub::Fire<StartFinishPileSignal>(); });
    for (int i = 0; i < std::ssize(run); ++i) {
        // With a wait of 0.5 and a step of 0.1, the card with i = 2 leaves at 0.7. Each card but
        // the first hides on arrival; the empty callback keeps the first in sight.
        CardRenderer& card = shared.RendererOf(run[i]);
        const Callback<> arrive = i == 0 ? Callback<>() : Callback<>(&card, [&card] { Show(card, false); });
        sequence->Insert(
            wait + i * timings.FinishedCardStepTime,
            card.DoMove(Lifted(layout.PositionOf(run[i]), kLift), timings.FinishedCardMoveTime, 0, {}, arrive));
    }
    const int first = run.front();
    // Appended, so it follows the last flight. The card's position is looked up only then, so the
    // burst appears where the layout has the card at that moment.
    sequence->AppendCallback([&shared, &layout, suit, first] {
        auto& burst = shared.finishPileEffectTemplate.Instantiate(shared.playingCardRoot.Get());
        const CardRenderer& card = shared.RendererOf(first);
        burst.PlayAnimation(suit, Lifted(layout.PositionOf(first), kBurstAhead), card.Owner().localScale);
    });
    sequence->OnComplete([&shared, source, zs] {
        SignalHub::Fire<FinishPileSignal>();
        SignalHub::Fire<DropCardSignal>();
        shared.tableauLock.Unlock(source);
        Land(shared, zs);
    });
    shared.animController.Enqueue(sequence, data.Version);
}

// Undoes HandleMoveCardsToFinish: the run's column is now the target, and it alone needs new
// positions and a lock. The ratio scales the flights, their spacing and the last wait, while the
// column makes room at its normal speed.
void MoveCardsEventHandler::HandleMoveCardFinish_Reverse(const MoveCardsEvent& event) {
    SpiderGameSharedData& shared = Data();
    const SpiderGameData& data = shared.SpiderData();
    SpiderVisualHelper& layout = *shared.visualHelper;
    const Timings& timings = _visualConfig();
    const float ratio = timings.FinishReverseRatio;
    const std::vector<int> column{event.toCollectionId};
    const std::vector<int> run = IdsOf(event.cardIds);

    layout.UpdateTableauPositionMap(data, column);
    const Zs zs = layout.GetCardZs(run);

    // All thirteen cards come back into sight and fly home to their column.
    auto sequence = Tween::Sequence();
    // All but the first of these cards were hidden when they reached the finished pile, so they
    // must be shown again before they fly.
    sequence->AppendCallback([&shared, column] { shared.tableauLock.Lock(column); })
        .AppendCallback(Liftoff(shared, run, zs, true));
    Relayout(shared, *sequence, data.Pile(event.toCollectionId), zs, 0, timings.TableauCardMoveTime);
    for (int i = 0; i < std::ssize(run); ++i) {
        sequence->Insert(i * timings.FinishedCardStepTime * ratio,
                         shared.RendererOf(run[i]).DoMove(Lifted(layout.PositionOf(run[i]), kLift),
                                                          timings.FinishedCardMoveTime * ratio));
    }
    // The signal goes out once the last card is down; the interval after it keeps the column
    // locked a little longer.
    sequence->AppendCallback([] { SignalHub::Fire<DropCardSignal>(); })
        .AppendInterval(timings.FinishedWaitTime * ratio);
    sequence->OnComplete([&shared, column, zs] {
        shared.tableauLock.Unlock(column);
        Land(shared, zs);
    });
    shared.animController.Enqueue(sequence, 0);
}

void RevealCardEventHandler::Handle(const RevealCardEvent& event) {
    SpiderGameSharedData& shared = Data();
    const Timings& timings = _visualConfig();
    const float time = timings.RevealCardTime * (event.isReverse ? timings.RevealReverseRatio : 1);

    auto sequence = Tween::Sequence();
    // The direction comes from isReveal, while isReverse affects just the time and the number
    // given to Enqueue. A turn of 0.2 with a ratio of 0.5 takes 0.1 when undone.
    sequence->Append(shared.RendererOf(event.cardId).DoReveal(event.isReveal, time));
    shared.animController.Enqueue(sequence, event.isReverse ? 0 : shared.SpiderData().Version);
}

void DealCardsEventHandler::Handle(const DealCardsEvent& event) {
    if (event.isReverse) {
        HandleMoveCardsDeal_Reverse(event);
    } else {
        HandleMoveCardsDeal(event);
    }
}

void DealCardsEventHandler::HandleMoveCardsDeal(const DealCardsEvent& event) {
    SpiderGameSharedData& shared = Data();
    const SpiderGameData& data = shared.SpiderData();
    SpiderVisualHelper& layout = *shared.visualHelper;
    const Timings& timings = _visualConfig();
    const std::vector<int> dealt = IdsOf(event.cardIds);

    // Locked from this call on, not from the sequence's first callback as with a finished run, so
    // the columns are closed even before the deal starts to move.
    shared.tableauLock.LockAll();
    layout.UpdateAllPositionMaps(data, ColumnIds());
    const Zs zs = layout.GetCardZs(dealt);

    // One card to each column in turn, turning over as it goes, each passing over the ones dealt before it.
    auto sequence = Tween::Sequence();
    sequence->AppendCallback([&shared, dealt, zs] {
        SignalHub::Fire<DealCardSignal>();
        for (int j = 0; j < std::ssize(dealt); ++j) {
            CardRenderer& card = shared.RendererOf(dealt[j]);
            Show(card, true);
            card.SetZ(zs.at(dealt[j]) - kLift + static_cast<float>(j));
        }
    });
    // Column c makes room at the moment card c leaves the stock: with a step of 0.1, column 3
    // starts to shift at 0.3, as does its card in the loop below.
    for (int c = 0; c < SpiderConstant::kTableauPileCount; ++c) {
        Relayout(shared, *sequence, data.tableauPiles[c], zs, c * timings.DealCardStepTime,
                 timings.TableauCardMoveTime);
    }
    for (int j = 0; j < std::ssize(dealt); ++j) {
        CardRenderer& card = shared.RendererOf(dealt[j]);
        const float at = j * timings.DealCardStepTime;
        sequence
            ->Insert(at, card.DoMove(Lifted(layout.PositionOf(dealt[j]), kLift - static_cast<float>(j)),
                                     timings.DealCardMoveTime))
            .Insert(at, card.DoReveal(true, timings.DealRevealTime));
    }
    sequence->OnComplete([&shared, zs] {
        shared.tableauLock.UnlockAll();
        Land(shared, zs);
    });
    shared.animController.Enqueue(sequence, data.Version);
}

// Takes a dealt row back. Both the columns and the stock pile need new positions, because the
// columns close up while the cards' targets lie in the stock.
void DealCardsEventHandler::HandleMoveCardsDeal_Reverse(const DealCardsEvent& event) {
    SpiderGameSharedData& shared = Data();
    const SpiderGameData& data = shared.SpiderData();
    SpiderVisualHelper& layout = *shared.visualHelper;
    const Timings& timings = _visualConfig();
    const float ratio = timings.DealReverseRatio;
    const std::vector<int> taken = IdsOf(event.cardIds);

    shared.tableauLock.LockAll();
    layout.UpdateTableauPositionMap(data, ColumnIds());
    layout.UpdateDealPositionMap(data, {event.pileId});
    const Zs zs = layout.GetCardZs(taken);

    // The row goes back face down onto its stock pile, which again shows only its top card.
    auto sequence = Tween::Sequence();
    sequence->AppendCallback(Liftoff(shared, taken, zs));
    // The ratio scales the start times but not the closing of the columns: with a step of 0.1 and
    // a ratio of 0.5, column 4 starts at 0.2 and still takes the full TableauCardMoveTime.
    for (int c = 0; c < SpiderConstant::kTableauPileCount; ++c) {
        Relayout(shared, *sequence, data.tableauPiles[c], zs, c * timings.DealCardStepTime * ratio,
                 timings.TableauCardMoveTime);
    }
    for (int j = 0; j < std::ssize(taken); ++j) {
        CardRenderer& card = shared.RendererOf(taken[j]);
        const float at = j * timings.DealCardStepTime * ratio;
        sequence->Insert(at, card.DoMove(layout.PositionOf(taken[j]), timings.DealCardMoveTime * ratio))
            .Insert(at, card.DoReveal(false, timings.DealRevealTime * ratio));
    }
    sequence->OnComplete([&shared, taken, zs] {
        shared.tableauLock.UnlockAll();
        // An undo unlocks every column when it lands, so a later deal may already have dealt some of these cards
        // again while this one still flew: only those that still lie in the stock settle there.
        for (const int id : taken) {
            // The piles are read as they are at landing, not as they were when the undo was
            // enqueued. A card found in none of them is left as it is.
            for (const CardCollection& pile : shared.SpiderData().dealPiles) {
                if (!pile.Contains(id)) continue;
                CardRenderer& card = shared.RendererOf(id);
                Show(card, id == pile.Last().id);
                card.SetZ(zs.at(id));
            }
        }
    });
    shared.animController.Enqueue(sequence, 0);
}

}  // namespace Solitaire::Spider
