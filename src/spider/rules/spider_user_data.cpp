#include "spider/rules/spider_user_data.h"

#include "spider/rules/spider_utils.h"

namespace Solitaire::Spider {

void SpiderUserData::MapRecord(JsonNode& json) {
    const auto isChoice = [](int suits) {
        return suits == kSuitsNotChosen || SpiderUtils::IsValidNumberOfSuits(suits);
    };
    json.Field("numberOfSuit", numberOfSuit, isChoice, "-1, 1, 2 or 4");
    json.Field("enableUnrestrictedDeal", enableUnrestrictedDeal);
    json.Field("enableShowTimer", enableShowTimer);
    json.Field("enableGameAssistant", enableGameAssistant);
    json.Field("enableWinnableDeal", enableWinnableDeal);
    json.Field("layoutDirection", layoutDirection, LayoutDirection::Left, LayoutDirection::Right);
    json.Field("tutorialStep", tutorialStep, 0, kNoTutorial);
    json.Field("level", level, 1, std::numeric_limits<int>::max());
    json.Field("xp", xp, 0, std::numeric_limits<int>::max());
    // A seed is checked as it is queued, but the file may have been written by anything. One that names no deal would
    // be dealt under a number of suits that its digits deny, and the save of that game would not be read back.
    json.Field("queueMatches", queueMatches, SpiderUtils::IsValidSeed, "a Spider deal's seed");
}

}  // namespace Solitaire::Spider
