// The game in play. It owns the hub with every Spider rule and presentation handler, sets the table up, restores the
// saved game or deals a new one, and from then on turns touches, buttons and signals into requests. It chooses the
// seed of each new game: a shared deal that waits, a tutorial deal, a winnable deal from the store, or the clock's.
#pragma once

#include <memory>

#include "cardgame/pipeline/game_hub.h"
#include "cardgame/signals.h"
#include "cardgame/ui/common_user_data.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/rules/spider_user_data.h"
#include "spider/rules/tutorial_config.h"
#include "spider/signals.h"
#include "spider/table/spider_game_shared_data.h"

namespace Solitaire::Spider {

class WinGameEventHandler;

class SpiderGameController final : public Component {
public:
    static constexpr const char* kSaveFileName = "SpiderSave.data";

    explicit SpiderGameController(std::shared_ptr<SpiderGameSharedData> sharedData);

    Solitaire::GameHub<SpiderGameData>& GameHub() const { return *_gameHub; }
    const SpiderGameSharedData& SharedData() const { return *_sharedData; }

    // The scene's buttons.
    void OnNewGameClicked();
    void OnHintClicked();
    void OnUndoClicked();
    void OnViewSolution();

    // Deals a seed, or chooses one when it is not a valid seed.
    void NewGame(int customSeed);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void SetUpGame();
    void BindSignals();
    void ShowDifficultyDialog();

    // A request of the player's starts the game, even when it is refused.
    Result Process(RequestPtr request, bool checkStartGame);
    void ProcessNewGame(int seed, GameType gameType);
    std::pair<int, bool> RandomSeed() const;

    void OnTouchBegan(const TouchBeganSignal& signal);
    void OnDragMoved(glm::vec2 delta);
    void OnDragEnded(const DragEndedSignal& signal);
    void OnCardSelected(const TouchEndedSignal& signal);
    void OnTouchCanceled(const TouchCanceledSignal& signal);
    void OnNewGameRequest(const NewGameRequestSignal& signal);
    void ShowSolution(bool isUndo);
    void CheckDynamiclink();
    void OnBackgroundThemeChanged();
    void OnUpdateCardTheme();
    void OnLayoutDirectionChanged();
    void OnSreenOrientationChanged(Orientation orientation);
    void OnGameAssistantChanged(const GameAssistantChangedSignal& signal);
    void WatchAdForSolution();

    const CardCollection* GetTableauAtPos(glm::vec2 point) const;
    std::pair<const Card*, const CardCollection*> GetTableauCardAtPos(glm::vec2 point) const;

    Routine GameClock();

    bool HasGame() const { return _isGameSetUp; }
    SpiderGameData& Data() const { return _gameHub->GameData(); }

    std::shared_ptr<SpiderGameSharedData> _sharedData;
    std::unique_ptr<Solitaire::GameHub<SpiderGameData>> _gameHub;
    CommonUserData* _commonUserData = nullptr;
    SpiderUserData* _spiderUserData = nullptr;
    TutorialConfig* _tutorialConfig = nullptr;
    SolvedMatchesData* _solvedMatchesData = nullptr;
    Handle<WinGameEventHandler> _winHandler;
    bool _isGameSetUp = false;
};

}  // namespace Solitaire::Spider
