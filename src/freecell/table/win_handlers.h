// The end of a game: the books of a win (statistics, rate counters, experience and level), its animation over the
// foundations and its dialog; and the books of a game given up.
#pragma once

#include "cardgame/pipeline/game_events.h"
#include "freecell/rules/freecell_user_data.h"
#include "freecell/table/freecell_game_shared_data.h"
#include "table/win_animations.h"
#include "table/win_sequence.h"

namespace Solitaire::FreeCell {

class WinGameEventHandler final : public EventHandler<WinGameEvent, FreeCellGameSharedData> {
public:
    WinGameEventHandler();

    // From the queuing of the win animation to its end; the controller's new-game button cuts it short.
    WinSequence& Sequence() { return _winGameSequence; }

private:
    void Handle(const WinGameEvent& event) override;

    void UpdateStatistics(const FreeCellGameData& game);
    void UpdateXPAndLevel();
    static Solitaire::IWinAnimation<FreeCellGameSharedData>& RandomWinAnimation();

    FreeCellUserData* _userData;
    WinSequence _winGameSequence;
};

class AbandonGameEventHandler final : public EventHandler<AbandonGameEvent, FreeCellGameSharedData> {
    void Handle(const AbandonGameEvent& event) override;
    void TrackStatistics();
};

}  // namespace Solitaire::FreeCell
