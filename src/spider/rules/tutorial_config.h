// The easy deals that a new player gets first. It comes from the configuration and is never written.
#pragma once

#include <limits>
#include <vector>

#include "persistence/data.h"
#include "spider/rules/spider_utils.h"

namespace Solitaire::Spider {

class TutorialConfig final : public GameCore::Data {
public:
    GameCore::DataType DataType() const override { return GameCore::DataType::DontSave; }

    const std::vector<int>& GetSeeds(int numberOfSuits) const {
        return SpiderUtils::ForSuits(numberOfSuits, oneSuit, twoSuits, fourSuits);
    }

    int tutorialStep = 0;  // how many of them to play
    std::vector<int> oneSuit;
    std::vector<int> twoSuits;
    std::vector<int> fourSuits;

private:
    void MapRecord(JsonNode& json) override {
        json.Field("tutorialStep", tutorialStep, 0, std::numeric_limits<int>::max());
        json.Field("oneSuit", oneSuit);
        json.Field("twoSuits", twoSuits);
        json.Field("fourSuits", fourSuits);
    }
};

}  // namespace Solitaire::Spider
