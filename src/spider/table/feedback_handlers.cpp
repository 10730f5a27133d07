/*
 * Answers a refused deal, dims cards for the assistant and keeps the score label current. The
 * refusal plays at once, outside the animation queue. The other two wrap their work in a sequence
 * and enqueue it under the game's version, so the cards and the label change when the queue gets
 * there and not when the event arrives. Whatever such a callback needs from its event is therefore
 * copied into it beforehand.
 */
#include "spider/table/feedback_handlers.h"

#include "cardgame/signals.h"
#include "cardgame/ui/shared_ui_config.h"
#include "spider/table/spider_ui_controller.h"

namespace Solitaire::Spider {

namespace {

constexpr glm::vec3 kStockShake{0.25f, 0, 0};
constexpr float kStockShakeTime = 0.25f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeElasticity = 1;

// The pulses of a column start at 0, 0.25 and 0.5, and each grows for 0.5, so neighbours overlap
// and the last one ends at 1.0. The fade's delay and time add up to the growth time, 0.1 + 0.4 =
// 0.5, so a ring vanishes just as it reaches full size.
constexpr int kPulses = 3;
constexpr float kPulseStep = 0.25f;
constexpr float kPulseGrowth = 1.3f;
constexpr float kPulseGrowTime = 0.5f;
constexpr float kPulseFadeDelay = 0.1f;
constexpr float kPulseFadeTime = 0.4f;

const SharedUIConfig::InGame& Timings() {
    return SharedUIConfig::Current().inGame;
}

// A ring that swells from the card's size and fades away where a card is missing.
void Pulse(const Template<SpriteRenderer>& highlight, glm::vec3 place, glm::vec3 scale, float grownScale, float delay) {
    SpriteRenderer& pulse = highlight.Instantiate();
    Object& object = pulse.Owner();
    object.SetPosition(place);
    object.localScale = scale;
    pulse.color = Timings().ColorDealCardFailed;
    // Hidden until its delay has passed; otherwise the later rings would sit over the column at
    // their starting size while they wait.
    object.SetActive(false);

    Tween::Scale(object, grownScale, kPulseGrowTime)->SetDelay(delay).OnStart({&object, [&object] {
                                                                                   object.SetActive(true);
                                                                               }});
    // The ring is this call's own instance and nobody else holds it, so the end of its fade also
    // removes it.
    Tween::Fade(pulse, 0, kPulseFadeTime)->SetDelay(delay + kPulseFadeDelay).OnComplete({&object, [&object] {
                                                                                             object.Destroy();
                                                                                         }});
}

}  // namespace

void DealCardFailedEventHandler::Handle(const DealCardFailedEvent& event) {
    const SpiderGameSharedData& shared = Data();
    const SpiderGameData& data = shared.SpiderData();
    const SpiderVisualHelper& layout = *shared.visualHelper;

    // The refused pile must still hold a card: the last one is the card that shakes, and Count() -
    // 1 has no meaning for an empty pile.
    const CardCollection& stock = data.dealPiles.at(static_cast<size_t>(event.dealIndex));
    Object& stockCard = shared.RendererOf(stock[stock.Count() - 1]).Owner();
    // A shake left from an earlier refusal is ended first, so that two of them don't pull at the
    // same card.
    Tween::Kill(stockCard, true);
    Tween::Punch(stockCard, kStockShake, kStockShakeTime, kShakeVibrato, kShakeElasticity);

    for (const int tableauId : event.emptyTableauIds) {
        // The column is empty, so the ring goes to index 0, where its first card would lie.
        const glm::vec3 place = layout.CardPosInTableau(data, tableauId, 0);
        for (int e = 0; e < kPulses; ++e) {
            Pulse(shared.cardHighlightTemplate, place, stockCard.localScale, layout.cardScale * kPulseGrowth,
                  e * kPulseStep);
        }
    }
    SignalHub::Fire<DealCardFailedSignal>();
}

// Only the pointer is kept, so a change to the assistant's setting counts from the next event on.
GameAssistantEventHandler::GameAssistantEventHandler() : _spiderUserData(&Record<SpiderUserData>()) {}

void GameAssistantEventHandler::Handle(const GameAssistantEvent& event) {
    if (!_spiderUserData->enableGameAssistant) return;
    SpiderGameSharedData& shared = Data();
    auto cover = Tween::Sequence();
    // The ids are copied because the event is only borrowed for this call. The piles are not:
    // Cover reads them when the callback runs, so it dims by the state of the game at that moment.
    cover->AppendCallback({this, [this, tableauIds = event.tableauIds] { Cover(tableauIds); }});
    shared.animController.Enqueue(cover, shared.SpiderData().Version);
}

void GameAssistantEventHandler::Cover(const std::optional<std::vector<int>>& tableauIds) {
    const SpiderGameSharedData& shared = Data();
    const SpiderGameData& data = shared.SpiderData();
    const Table::TableCards cards = shared.Cards();

    for (const CardCollection& column : data.tableauPiles) {
        if (column.IsEmpty()) continue;
        // No list at all means that every column is handled, while a list that is present but
        // empty matches none and dims nothing.
        if (tableauIds && std::ranges::find(*tableauIds, column.Id()) == tableauIds->end()) continue;

        const SubCardCollection* longest = Table::LongestRunIn(data.availableSubCardCollections, column);
        // A column with cards is expected to have a run on record. If none is found, this column
        // is left as it is and the rest are still handled.
        if (!longest) {
            Log::Error("Something must wrong, could not found any card collection");
            continue;
        }
        Table::CoverOutside(cards, column, longest->collection);
    }
}

void UpdateScoreEventHandler::Handle(const UpdateScoreEvent& event) {
    SpiderGameSharedData& shared = Data();
    const Platform::Handle<SpiderUIController> ui = shared.uiController;
    auto show = Tween::Sequence();
    // The number is taken now, as the callback is built, so it follows the order of the events. If
    // turns 4 and 5 are queued and 5 lands first, _shownTurn becomes 5, and 4 then returns without
    // touching the label.
    show->AppendCallback({this, [this, ui, score = event.score, turn = ++_turns] {
                              // The lines of animations play side by side, so an older turn may land after a newer
                              // one, or after a new deal: the label keeps the newest score that has landed.
                              if (turn < _shownTurn) return;
                              _shownTurn = turn;
                              ui->textScore->SetText(fmt::format("Score {}", score));
                          }});
    shared.animController.Enqueue(show, shared.SpiderData().Version);
}

}  // namespace Solitaire::Spider
