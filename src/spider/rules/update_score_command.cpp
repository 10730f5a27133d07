/*
 * Applies a change to the score, keeps the result within its bounds and announces it.
 */
#include "spider/rules/update_score_command.h"

#include <algorithm>

#include "spider/rules/spider_game_data.h"

namespace Solitaire::Spider {

constexpr int kLargestScore = CardGameData::kLargestCount;

RequestPtr UpdateScoreCommand::Reverse() const {
    // The reverse of +100 is -100, while that of the -1 penalty is -1 again. The flag goes along,
    // so reversing twice gives the first command back.
    return MakeReverse<UpdateScoreCommand>(canReverse ? -deltaScore : deltaScore, canReverse);
}

void UpdateScoreCommand::MapFields(JsonNode& json) {
    json.Field("dt", deltaScore, -kLargestScore, kLargestScore);
    json.Field("r", canReverse);
}

bool UpdateScoreCommandExecutor::Execute(const UpdateScoreCommand& command) {
    auto& game = DataSource().DataAs<SpiderGameData>();
    // At score 0 a penalty changes nothing. The event carries the clamped total, not the delta.
    game.score = std::clamp(game.score + command.deltaScore, 0, kLargestScore);
    DataSource().AddEvent(UpdateScoreEvent(game.score));
    return true;
}

}  // namespace Solitaire::Spider
