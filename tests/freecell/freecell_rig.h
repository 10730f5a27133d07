// FreeCell's rules on a rig, played by requests alone, and a known solution of deal 1.
#pragma once

#include "freecell/rules/auto_move_card_action.h"
#include "freecell/rules/check_available_moves_action.h"
#include "freecell/rules/check_win_game_action.h"
#include "freecell/rules/drag_card_action.h"
#include "freecell/rules/freecell_types.h"
#include "freecell/rules/hint_action.h"
#include "freecell/rules/new_game_action.h"
#include "freecell/rules/remap_data_action.h"
#include "freecell/rules/tap_card_action.h"
#include "support/rig.h"

namespace Solitaire::FreeCell {

struct FreeCellRig : Testing::Rig<FreeCellGameData> {
    FreeCellRig() : Rig(FreeCellTypes(), FreeCellConstant::kRunRule) {
        Register<NewGameActionExecutor, ReMapDataActionExecutor, DragCardActionExecutor,
                 CheckAvailableMovesActionExecutor, CheckWinGameActionExecutor, HintActionExecutor,
                 AutoMoveCardActionExecutor, MoveCardsCommandExecutor>();
        hub.Register<TapCardActionExecutor>(locks);
    }

    void NewGame(int seed) { Send<NewGameAction>(seed, GameType::Random); }
    bool AutoMove() { return Send<AutoMoveCardAction>(); }

    void PlayAtRandom(std::mt19937& random) {
        if (random() % 10 != 0 || !AutoMove()) Rig::PlayAtRandom(random);
    }
};

// Wins deal 1 when auto-move does all it can after each move. A move is the run's first card and the target's id.
inline constexpr const char* kSolutionOfDealOne =
    "3D>10 2C>11 8C>11 JH>12 4D>13 JH>5 KH>12 7C>2 KH>6 QC>6 7H>12 8C>5 7H>5 6C>5 8H>11 8D>1 4H>12 3D>2 JS>10 5D>5 "
    "4S>5 7C>4 TS>6 6H>4 9D>6 8H>2 7C>2 QS>11 JS>4 TH>4 9C>4 8S>6 TD>10 5C>2 4H>2 QH>12 QD>1 4D>3 TC>13 7D>6 6S>6 "
    "7S>4 6D>4 3S>2 3C>3 3H>0 5H>6 4C>6 KD>7 QS>7 JD>7 KS>0 KC>11";

}  // namespace Solitaire::FreeCell
