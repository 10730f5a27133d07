#include "spider/rules/spider_user_data.h"

#include <algorithm>

#include "platform/core/log.h"
#include "spider/rules/spider_utils.h"

namespace Solitaire::Spider {
namespace {

// A seed is checked as it is queued, but the file may have been written by anything. One that names no deal would be
// dealt under a number of suits that its digits deny, and the save of that game would not be read back.
void DropInvalidSeeds(std::vector<int>& queueMatches) {
    std::vector<int> dropped;
    std::erase_if(queueMatches, [&](int seed) {
        if (SpiderUtils::IsValidSeed(seed)) return false;
        dropped.push_back(seed);
        return true;
    });
    for (const int seed : dropped) Log::Warning("Dropped the queued seed {}, which is no Spider deal", seed);
}

}  // namespace

void SpiderUserData::MapRecord(JsonNode& json) {
    json.Field("numberOfSuit", numberOfSuit);
    json.Field("enableUnrestrictedDeal", enableUnrestrictedDeal);
    json.Field("enableShowTimer", enableShowTimer);
    json.Field("enableGameAssistant", enableGameAssistant);
    json.Field("enableWinnableDeal", enableWinnableDeal);
    json.Field("layoutDirection", layoutDirection, LayoutDirection::Left, LayoutDirection::Right);
    json.Field("tutorialStep", tutorialStep, 0, kNoTutorial);
    json.Field("level", level);
    json.Field("xp", xp);
    json.Field("queueMatches", queueMatches);

    if (json.IsReading() && numberOfSuit != kSuitsNotChosen && !SpiderUtils::IsValidNumberOfSuits(numberOfSuit)) {
        throw GameCore::JsonError("\"numberOfSuit\": expected 1, 2 or 4");
    }
    if (json.IsReading()) DropInvalidSeeds(queueMatches);
}

}  // namespace Solitaire::Spider
