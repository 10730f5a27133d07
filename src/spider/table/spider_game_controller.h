// The game in play. It owns the hub with every Spider rule and presentation handler, sets the table up, restores the
// saved game or deals a new one, and from then on turns touches, buttons and signals into requests. It chooses the
// seed of each new game: a shared deal that waits, a tutorial deal, a winnable deal from the store, or the clock's.
#pragma once

#include <memory>

#include "cardgame/pipeline/game_hub.h"
#include "cardgame/signals.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/rules/spider_user_data.h"
#include "spider/rules/tutorial_config.h"
#include "spider/signals.h"
#include "spider/table/spider_game_shared_data.h"
#include "table/table_game_controller.h"

namespace Solitaire::Spider {

class SpiderGameController final : public TableGameController {
public:
    static constexpr const char* kSaveFileName = "SpiderSave.data";

    explicit SpiderGameController(std::shared_ptr<SpiderGameSharedData> sharedData);

    Solitaire::GameHub<SpiderGameData>& GameHub() const { return *_gameHub; }
    const SpiderGameSharedData& SharedData() const { return *_sharedData; }

    // The solution button.
    void OnViewSolution();

    // Deals a seed, or chooses one when it is not a valid seed.
    void NewGame(int customSeed) override;

private:
    void OnCreate() override;

    void SetUpGame();
    void ShowDifficultyDialog();

    void ProcessNewGame(int seed, GameType gameType);
    std::pair<int, bool> RandomSeed();

    void OnTouchBegan(const TouchBeganSignal& signal) override;
    const CardCollection* GetTableauAtPos(glm::vec2 point) const override;
    std::pair<const Card*, const CardCollection*> GetTableauCardAtPos(glm::vec2 point) const;
    void OnNewGameAsked() override;
    void OnNewGameAnswered() override;
    void ShowSolution(bool isUndo);
    void CheckDynamiclink();
    void WatchAdForSolution();

    SpiderGameData& Game() const { return _gameHub->GameData(); }

    std::shared_ptr<SpiderGameSharedData> _sharedData;
    std::unique_ptr<Solitaire::GameHub<SpiderGameData>> _gameHub;
    SpiderUserData* _spiderUserData = nullptr;
    TutorialConfig* _tutorialConfig = nullptr;
    SolvedMatchesData* _solvedMatchesData = nullptr;
};

}  // namespace Solitaire::Spider
