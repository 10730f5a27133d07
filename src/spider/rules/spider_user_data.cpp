#include "spider/rules/spider_user_data.h"

#include "spider/rules/spider_utils.h"

namespace Solitaire::Spider {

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
}

}  // namespace Solitaire::Spider
