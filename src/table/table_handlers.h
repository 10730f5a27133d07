// The presentation handlers that both tables have alike, over the game's own bundle S (a TableSharedData): a refused
// drop flies home, a refused tap shakes, the clock label ticks, the rate prompt waits for the turn, and a tap picks up,
// lights or puts down a run, dims what cannot move, toggles the bars and clears the hint and the marks before every
// request. Each game names them as its own; a game with more to clear on a tap derives from the tap handler.
#pragma once

#include "cardgame/pipeline/event_handler.h"
#include "cardgame/pipeline/game_events.h"
#include "cardgame/ui/kit.h"
#include "table/table_shared_data.h"

namespace Solitaire::Table {

// The scene's interface. Throws std::logic_error for a board drawn without one.
BaseUIController& InterfaceOf(const TableSharedData& shared);

// The bodies, for every bundle alike.
void FlyBackHeldRun(const TableSharedData& shared);
void ShakeRefusedTap(TableSharedData& shared, const TapCardFailedEvent& event);
void ShowClock(const TableSharedData& shared, int seconds);
void OfferRatingAfterTurn(TableSharedData& shared);
void PutDownRun(const TableSharedData& shared, const SubCardCollection& run);
void PickUpRun(const TableSharedData& shared, const SubCardCollection& selection, bool isAssistantOn,
               CollectionRule runRule);
void ToggleBarsOnLowTap(const TableSharedData& shared, glm::vec2 position);
void StopMoveHint(TableSharedData& shared);
// Loops lit copies of the run, under the ghosts' root, from where it rests to `target`, and says so.
void PlayMoveHint(TableSharedData& shared, Object& ghostRoot, const CardCollection& run, glm::vec3 target,
                  float cardScale);

template <class S>
class DragCardsFailHandler final : public EventHandler<DragCardsFailEvent, S> {
    void Handle(const DragCardsFailEvent&) override { FlyBackHeldRun(this->Data()); }
};

template <class S>
class TapCardFailedHandler final : public EventHandler<TapCardFailedEvent, S> {
    void Handle(const TapCardFailedEvent& event) override { ShakeRefusedTap(this->Data(), event); }
};

template <class S>
class UpdateTimeHandler final : public EventHandler<UpdateTimeEvent, S> {
    void Handle(const UpdateTimeEvent& event) override { ShowClock(this->Data(), event.time); }
};

template <class S>
class CheckShowRateHandler final : public EventHandler<CheckShowRateEvent, S> {
    void Handle(const CheckShowRateEvent&) override { OfferRatingAfterTurn(this->Data()); }
};

// UserData is the game's player record, which holds the assistant's switch; runRule is what makes a run in the game.
template <class S, class UserData, CollectionRule runRule>
class TapHandler : public EventHandler<TapEvent, S> {
public:
    // What every request clears first.
    virtual void ResetAll() {
        ResetHintCards();
        ResetCardCover();
    }
    void ResetHintCards() { StopMoveHint(this->Data()); }
    // Every card unlit, and undimmed unless the assistant dims it.
    void ResetCardCover() { ClearCardMarks(this->Data().cardRendererMap, IsAssistantOn()); }

protected:
    void Initialize() override {
        _userData = &Record<UserData>();
        this->DataSource().OnPrepareHandleRequest.Add({this, &TapHandler::OnPrepareHandleRequest});
    }

    void Handle(const TapEvent& event) override {
        switch (event.target) {
            case TapTarget::ReleaseCard: PutDownRun(this->Data(), event.selectingCards); break;
            case TapTarget::Card:
                ResetAll();
                PickUpRun(this->Data(), event.selectingCards, IsAssistantOn(), runRule);
                break;
            case TapTarget::Screen:
                ToggleBarsOnLowTap(this->Data(), event.position);
                ResetAll();
                break;
            case TapTarget::DealPile: break;
        }
    }

    bool IsAssistantOn() const { return _userData->enableGameAssistant; }

private:
    void OnPrepareHandleRequest(const IRequest&) { ResetAll(); }

    const UserData* _userData = nullptr;
};

}  // namespace Solitaire::Table
