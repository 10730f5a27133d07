// What the game controllers of both games do alike. A controller owns its game's hub, turns touches, buttons and
// signals into requests, and keeps the clock. The pieces that both tables share are here: the held run that follows
// the finger and is dropped, tapped or let go, the hint, undo and new-game buttons with the question before a game is
// given up, the clock, and the answers to a new theme, a new layout direction, a turned screen and the assistant
// switched on or off. Each game's controller builds its hub, sets the game up, finds what lies under a touch and
// chooses its deals.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/pipeline/game_hub.h"
#include "cardgame/signals.h"
#include "cardgame/ui/common_user_data.h"
#include "cardgame/ui/device_screen.h"
#include "table/table_shared_data.h"
#include "table/win_sequence.h"

namespace Solitaire {

class TableGameController : public Component {
public:
    // The scene's buttons.
    void OnNewGameClicked();
    void OnHintClicked();
    void OnUndoClicked();

    // Deals a game. What the seed means is the game's to say.
    virtual void NewGame(int customSeed) = 0;

    // For the developer tools, which report to the hub what the rules would have.
    bool HasGame() const { return _isGameSetUp; }
    GameHubBase& Hub() const { return *_hub; }
    bool IsWinAnimationPlaying() const { return _winSequence && _winSequence->IsPlaying(); }

    // For a player that is not a finger, such as the program playing by itself: whether the table is at rest with a
    // game on it, a legal move made as its drag would make it, and the game given up for a new deal without the
    // question first.
    bool IsStill() const;
    Result PlayMove(const HintScoreData& move);
    void GiveUpAndDeal();

protected:
    explicit TableGameController(std::shared_ptr<TableSharedData> sharedData) : _tableData(std::move(sharedData)) {}

    void OnDestroy() override;
    // A pause may be the last that the program sees: the game is saved as it stands, with the seconds that the clock
    // has counted since the last turn.
    void OnPause(bool isPaused) override;

    // The hub the derived controller has made, before anything else here is used.
    void Adopt(GameHubBase& hub) { _hub = &hub; }

    // The signals and the back key that both tables answer alike; the touch that begins goes to OnTouchBegan.
    void BindTableSignals();

    // The clock, the animation queue's own pace, and the screen's turns, once the game is set up.
    void StartTable();

    // The saved game, or a new deal when there is none or it is not sound, with the table ready for play. From then on
    // every turn ends with the save and the list of moves on offer, and then with `moreAtTurnEnd`.
    void LoadOrDeal(const GameCore::JsonSettings& saveSettings, const std::string& saveFileName,
                    const std::vector<RequestPtr>& moreAtTurnEnd = {});

    // A request of the player's starts the game, even when it is refused.
    Result Process(RequestPtr request, bool checkStartGame);

    // The game's own answers.
    virtual void OnTouchBegan(const TouchBeganSignal& signal) = 0;
    virtual const CardCollection* GetTableauAtPos(glm::vec2 point) const = 0;

    // The player's hint or undo is about to be processed; a game that moves cards by itself stops now.
    virtual void OnPlayerTakesOver() {}
    // A held run was dropped on a pile (or beside every pile), or a touch ended without a drag.
    virtual void OnRunDropped(bool /*onPile*/) {}
    virtual void OnTouchFinished() {}
    // The question before giving a game up opens, and is answered or cancelled.
    virtual void OnNewGameAsked() {}
    virtual void OnNewGameAnswered() {}

    // The topmost card of a pile under a point, among the face-up cards that lie on top; none when no card is hit.
    const Card* CardUnder(const CardCollection& pile, glm::vec2 point) const;

    // Takes up a touched card's run, with the assistant's dimming and the pile's lock already checked.
    void HoldRun(const SubCardCollection& run);

    // The win animation, which the new-game button cuts short rather than deal under jumping cards.
    void WatchWinSequence(WinSequence& sequence) { _winSequence = &sequence; }

    void SetGameReady() { _isGameSetUp = true; }
    CardGameData& Data() const { return dynamic_cast<CardGameData&>(_hub->Data()); }
    TableSharedData& Shared() const { return *_tableData; }
    const CommonUserData& CommonSettings() const { return *_commonUserData; }

private:
    void OnDragMoved(glm::vec2 delta);
    void OnDragEnded(const DragEndedSignal& signal);
    void OnCardSelected(const TouchEndedSignal& signal);
    void OnTouchCanceled(const TouchCanceledSignal& signal);
    void OnNewGameRequest(const NewGameRequestSignal& signal);
    void OnBackgroundThemeChanged();
    void OnUpdateCardTheme();
    void OnLayoutDirectionChanged();
    void OnSreenOrientationChanged(Orientation orientation);
    void OnGameAssistantChanged(const GameAssistantChangedSignal& signal);
    void AskNewGame();

    Routine GameClock();

    std::shared_ptr<TableSharedData> _tableData;
    GameHubBase* _hub = nullptr;
    const CommonUserData* _commonUserData = &Record<CommonUserData>();
    Handle<WinSequence> _winSequence;
    bool _isGameSetUp = false;

    // The game whose second is under way, none while no second is, and the frame time by which it will have been
    // played.
    const CardGameData* _clockedGame = nullptr;
    double _secondPlayedAt = 0;
};

}  // namespace Solitaire
