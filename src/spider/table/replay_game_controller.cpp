// Scaffolding: replaced by the real replay.
#include "spider/table/replay_game_controller.h"

namespace Solitaire::Spider {

SpiderReplayGameController& SpiderReplayGameController::Build(Object&) {
    throw std::logic_error("not built yet");
}
void SpiderReplayGameController::StartReplay(int, const SpiderGameSharedData&) {
    throw std::logic_error("not built yet");
}

}  // namespace Solitaire::Spider
