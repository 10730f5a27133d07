// The game in play. It owns the hub with every FreeCell rule and presentation handler, sets the table up, restores the
// saved game or deals a numbered one, and from then on turns touches, buttons and signals into requests. Once the
// player lets go of the cards, it sends every card that may go home up to its foundation, one after another, and
// speeds up after a few.
#pragma once

#include <memory>

#include "freecell/rules/freecell_deal.h"
#include "freecell/rules/freecell_game_data.h"
#include "freecell/rules/freecell_user_data.h"
#include "freecell/table/freecell_game_shared_data.h"
#include "table/table_game_controller.h"

namespace Solitaire::FreeCell {

class FreeCellGameController final : public TableGameController {
public:
    static constexpr auto kUnsolvableSeeds = FreeCellDeal::kUnsolvableSeeds;
    static constexpr int kAutoMovesBeforeSpeedUp = 4;  // in a row
    static constexpr float kAutoMoveTimeScale = 1.25f;

    explicit FreeCellGameController(std::shared_ptr<FreeCellGameSharedData> sharedData);

    Solitaire::GameHub<FreeCellGameData>& GameHub() const { return *_gameHub; }
    const FreeCellGameSharedData& SharedData() const { return *_sharedData; }

    // Deals a random numbered deal that can be won; the argument is not read.
    void NewGame(int customSeed) override;

private:
    static constexpr const char* kSaveFileName = "FreeCellSave.data";

    void OnCreate() override;

    void ProcessNewGame(int seed, GameType gameType);
    void AllowAutoMoveCard(bool allow);
    void EndCascadeHome(bool anyCardWent);
    void OnAnimationCompleted();

    void OnTouchBegan(const TouchBeganSignal& signal) override;
    const CardCollection* GetTableauAtPos(glm::vec2 point) const override;
    std::pair<const Card*, const CardCollection*> GetTableauCardAtPos(glm::vec2 point) const;
    void OnPlayerTakesOver() override { AllowAutoMoveCard(false); }
    void OnRunDropped(bool onPile) override;
    void OnTouchFinished() override { AllowAutoMoveCard(true); }

    FreeCellGameData& Game() const { return _gameHub->GameData(); }

    std::shared_ptr<FreeCellGameSharedData> _sharedData;
    std::unique_ptr<Solitaire::GameHub<FreeCellGameData>> _gameHub;
    FreeCellUserData* _freeCellUserData = nullptr;
};

}  // namespace Solitaire::FreeCell
