/*
 * Builds the card animations and the instant layouts that both tables share. Instant functions
 * such as LayOutEveryCard set the cards at once, while Liftoff, Relayout and FlyRun make steps
 * that act when their sequence plays. A flight keeps its cards' resting depths in a Zs map:
 * Liftoff subtracts kLift from them, and Land restores them. FlyRun joins these steps with the
 * locking of both piles, and leaves queuing to its caller.
 */
#include "table/card_flight.h"

#include <limits>

#include "cardgame/signals.h"
#include "cardgame/ui/base_ui_controller.h"
#include "cardgame/ui/shared_ui_config.h"
#include "persistence/mem_cache.h"

namespace Solitaire::Table {

namespace {

constexpr const char* kSeedKey = "game_seed";
constexpr int64_t kForever = std::numeric_limits<int32_t>::max();

}  // namespace

std::vector<int> IdsOf(const CardIds& ids) {
    return {ids.begin(), ids.end()};
}

void SettleBoard(TableSharedData& shared) {
    shared.animController.CompleteAll();
    // Lone tweens come second, so that one started by a finishing sequence's callback is ended
    // too.
    for (const Handle<CardRenderer>& card : shared.cardRendererMap) Tween::Kill(card->Owner(), true);
}

void ShowGameNumber(const TableSharedData& shared) {
    const CardGameData& data = shared.CardData();
    if (BaseUIController* ui = shared.Interface()) ui->SetGameNumber(data.seed, data.GameType);
}

void RememberSeed(int seed) {
    GameCore::MemCache::Set(kSeedKey, seed, kForever);
}

void GatherForDeal(TableSharedData& shared) {
    for (const Card& card : shared.CardData().cardMap) {
        CardRenderer& renderer = shared.RendererOf(card.id);
        renderer.UpdateSprites(shared.themeManager->GetCardSprites(card));
        renderer.SetReveal(false);
        renderer.ShowCover(false);
        renderer.ShowHighLight(false, Platform::kClear);
        // The cards stay hidden until something shows them again, such as Liftoff with `show` set
        // or LayOutEveryCard.
        Show(renderer, false);
    }
}

void LayOutEveryCard(TableSharedData& shared, float cardScale) {
    const TableCards cards = shared.Cards();
    for (const Card& card : shared.CardData().cardMap) {
        CardRenderer& renderer = cards.Renderer(card.id);
        renderer.UpdateSprites(shared.themeManager->GetCardSprites(card));
        renderer.SetReveal(card.isReveal);
        renderer.SetBaseScale(cardScale);
        renderer.Owner().SetPosition(cards.RestingPlace(card.id));
        Show(renderer, true);
    }
}

void PlaceOutline(SpriteRenderer& outline, glm::vec3 position, float cardScale, float depth) {
    Object& object = outline.Owner();
    // Only x and y come from the position; its own depth is dropped in favour of `depth`.
    object.SetPosition({position.x, position.y, depth});
    object.localScale = glm::vec3(cardScale);
}

// The ids and depths are kept in the callback, but the table is held by reference and must outlive
// it. `zs` needs an entry for each id, or `at` throws when the step plays. The depth is set
// outright, not added to, so lifting a card twice does not bring it further forward.
Callback<> Liftoff(TableSharedData& shared, std::vector<int> cardIds, Zs zs, bool show) {
    return [&shared, cardIds = std::move(cardIds), zs = std::move(zs), show] {
        for (const int id : cardIds) {
            CardRenderer& card = shared.RendererOf(id);
            if (show) Show(card, true);
            card.SetZ(zs.at(id) - kLift);
        }
    };
}

void Land(TableSharedData& shared, const Zs& zs) {
    for (const auto& [id, z] : zs) shared.RendererOf(id).SetZ(z);
}

void Relayout(TableSharedData& shared, Tween::Timeline& sequence, const CardCollection& pile, const Zs& flying,
              float at, float time) {
    const TableCards cards = shared.Cards();
    for (const int id : pile) {
        // A flying card gets its own move elsewhere; without this skip, a run already in its new
        // pile would be given two moves at once.
        if (flying.contains(id)) continue;
        sequence.Insert(at, cards.Renderer(id).DoMove(cards.RestingPlace(id), time));
    }
}

Tween::SequencePtr FlyRun(TableSharedData& shared, const MoveCardsEvent& event, float pace) {
    const SharedUIConfig::InGame& timings = SharedUIConfig::Current().inGame;
    const CardGameData& data = shared.CardData();
    const TableCards cards = shared.Cards();
    const std::vector<int> piles{event.fromCollectionId, event.toCollectionId};
    const std::vector<int> run = IdsOf(event.cardIds);
    Zs zs;
    for (const int id : run) zs[id] = cards.RestingPlace(id).z;

    auto sequence = Tween::Sequence();
    // The piles are locked when the sequence starts playing, not while it waits in a queue.
    sequence->AppendCallback([&shared, piles] { shared.tableauLock.Lock(piles); })
        .AppendCallback(Liftoff(shared, run, zs));
    for (const int id : piles) Relayout(shared, *sequence, data.Pile(id), zs, 0, timings.TableauCardMoveTime * pace);
    for (int i = 0; i < std::ssize(run); ++i) {
        // Starts are staggered but each flight lasts equally long. With a step of 0.1, a move time
        // of 0.3 and a pace of 0.5, the third card leaves at 0.1 and arrives at 0.25. The target
        // is lifted too, so the card stays in front until Land.
        sequence->Insert(
            i * timings.TableauCardStepTime * pace,
            cards.Renderer(run[i]).DoMove(Lifted(cards.RestingPlace(run[i])), timings.TableauCardMoveTime * pace));
    }
    sequence->OnComplete([&shared, piles, zs] {
        // The piles are unlocked before the drop signal, so its listeners find them free. One
        // signal serves the whole run.
        shared.tableauLock.Unlock(piles);
        SignalHub::Fire<DropCardSignal>();
        Land(shared, zs);
    });
    return sequence;
}

}  // namespace Solitaire::Table
