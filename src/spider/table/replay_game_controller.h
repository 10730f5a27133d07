// Plays the stored solution of the deal on a board of its own, step by step, with play, pause, next, previous, speed
// and quit in its own bar. It shares no game with the table, and saves nothing.
#pragma once

#include "spider/table/spider_game_shared_data.h"

namespace Solitaire::Spider {

class SpiderReplayGameController final : public Component {
public:
    static SpiderReplayGameController& Build(Object& root);

    // Once, after OnClose is set. The seed must have a stored solution.
    void StartReplay(int seed, const SpiderGameSharedData& tableSharedData);

    // Called once the replay has closed, just before it goes.
    Callback<> OnClose;
};

}  // namespace Solitaire::Spider
