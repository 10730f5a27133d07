// Spider's rules on a rig, played by requests alone; the move generator may be swapped for a test's own.
#pragma once

#include "spider/rules/check_available_moves_action.h"
#include "spider/rules/check_finished_tableau_action.h"
#include "spider/rules/check_win_game_action.h"
#include "spider/rules/deal_card_action.h"
#include "spider/rules/deal_cards_command.h"
#include "spider/rules/hint_action.h"
#include "spider/rules/move_cards_command.h"
#include "spider/rules/new_game_action.h"
#include "spider/rules/remap_data_action.h"
#include "spider/rules/reveal_card_command.h"
#include "spider/rules/spider_types.h"
#include "spider/rules/tap_card_action.h"
#include "spider/rules/update_score_command.h"
#include "support/rig.h"

namespace Solitaire::Spider {

template <class MoveGenerator = CheckAvailableMovesActionExecutor>
struct SpiderRigWith : Testing::Rig<SpiderGameData> {
    SpiderRigWith() : Rig(SpiderTypes(), SpiderConstant::kRunRule) {
        Register<NewGameActionExecutor, ReMapDataActionExecutor, DealCardActionExecutor, DragCardActionExecutor,
                 CheckFinishedTableauActionExecutor, MoveGenerator, CheckWinGameActionExecutor, HintActionExecutor,
                 MoveCardsCommandExecutor, DealCardsCommandExecutor, RevealCardCommandExecutor,
                 UpdateScoreCommandExecutor>();
        hub.Register<TapCardActionExecutor>(locks);
    }

    void NewGame(int seed) { Send<NewGameAction>(seed, GameType::Random); }
    bool Deal(bool unrestricted = false) { return Send<DealCardAction>(unrestricted); }

    void PlayAtRandom(std::mt19937& random) {
        if (random() % 20 == 0 || Game().hintScoreDatas.empty()) {
            Deal(random() % 2 == 0);
        } else {
            Rig::PlayAtRandom(random);
        }
    }

    // Each as "9H 8H>3", or "deal".
    std::vector<std::string> Hints() const {
        std::vector<std::string> hints;
        for (const auto& hint : Game().hintEvents) {
            const auto* move = As<HintCardsEvent>(*hint);
            hints.push_back(
                move ? fmt::format("{}>{}", Testing::Text(move->subCardCollection.collection), move->toTableauId)
                     : "deal");
        }
        return hints;
    }
};

using SpiderRig = SpiderRigWith<>;

// The position with a king on every column that it does not mention, so that only the columns it calls "" are empty.
inline std::map<int, std::string> AmongKings(std::map<int, std::string> piles) {
    for (int id = 0; id < SpiderConstant::kTableauPileCount; ++id) piles.try_emplace(id, "KC");
    return piles;
}

inline const std::string kKingToTwo = "KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H";
inline const std::string kStockRow = "-AH -2C -AH -4C -5C -6C -7C -8C -9C -TC";

}  // namespace Solitaire::Spider
