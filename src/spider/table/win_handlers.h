// The end of a game: the books of a win (statistics, rate counters, experience, history), its animation and dialog;
// and the books of a game given up.
#pragma once

#include "cardgame/pipeline/game_events.h"
#include "spider/table/spider_game_shared_data.h"

namespace Solitaire::Spider {

class WinGameEventHandler final : public EventHandler<WinGameEvent, SpiderGameSharedData> {
public:
    WinGameEventHandler();

    // While the cards jump, and the dialog has yet to open.
    bool IsAnimating() const;
    void CompleteAnimation();

private:
    void Handle(const WinGameEvent& event) override;
};

class AbandonGameEventHandler final : public EventHandler<AbandonGameEvent, SpiderGameSharedData> {
    void Handle(const AbandonGameEvent& event) override;
};

}  // namespace Solitaire::Spider
