// The end of a game: the books of a win (statistics, rate counters, experience, history), its animation and dialog;
// and the books of a game given up.
#pragma once

#include "cardgame/pipeline/game_events.h"
#include "spider/rules/spider_user_data.h"
#include "spider/table/spider_game_shared_data.h"
#include "table/win_animations.h"
#include "table/win_sequence.h"

namespace Solitaire::Spider {

class WinGameEventHandler final : public EventHandler<WinGameEvent, SpiderGameSharedData> {
public:
    WinGameEventHandler();

    // For the new-game button, which must not deal under jumping cards: while the animation plays, it only cuts it
    // short, as a touch does, and the dialog opens.
    bool IsAnimationPlaying() const { return _winGameSequence.IsPlaying(); }
    void CompleteAnimation() { _winGameSequence.Complete(); }
    WinSequence& Sequence() { return _winGameSequence; }

private:
    void Handle(const WinGameEvent& event) override;

    void UpdateStatistics(const SpiderGameData& game);
    void UpdateXPAndLevel(const SpiderGameData& game);
    static Solitaire::IWinAnimation<SpiderGameSharedData>& RandomWinAnimation();

    SpiderUserData* _spiderUserData;
    WinSequence _winGameSequence;
};

class AbandonGameEventHandler final : public EventHandler<AbandonGameEvent, SpiderGameSharedData> {
    void Handle(const AbandonGameEvent& event) override;
};

// Both ends of a game go into the history, whatever kind of deal it was.
void TrackGameHistory(const SpiderGameData& game, bool isWin);

}  // namespace Solitaire::Spider
