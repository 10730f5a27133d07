// The store of deals that are known to be winnable. The record is only the index: each solution lies in a side file
// named by its seed, and is read when the player asks to see it. Whoever adds or removes deals saves the record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "persistence/data.h"

namespace Solitaire::Spider {

// A deal as the game server sends it.
struct SolvedMatchData {
    void MapFields(GameCore::JsonNode& json);

    int seed = 0;
    int move = 0;
    int stepToSolve = 0;
    std::string solveSteps;  // see solution_text.h
};

class SolvedMatchesData final : public GameCore::Data {
public:
    struct SolvedMatchInfo {
        void MapFields(GameCore::JsonNode& json);

        int seed = 0;
        int move = 0;
        int stepToSolve = 0;
    };
    using Matches = std::vector<SolvedMatchInfo>;

    GameCore::DataType DataType() const override { return GameCore::DataType::SeparatedShared; }

    // Deals that the store holds already are skipped.
    void Add(const std::vector<SolvedMatchData>& matches);
    void Remove(int seed);
    bool Has(int seed) const { return Find(seed) != nullptr; }

    // -1 when there is none.
    int GetRandomSeed(int numberOfSuits) const;

    int GetMatchCount(int numberOfSuits) const { return static_cast<int>(GetSolvedMatchInfo(numberOfSuits).size()); }
    const Matches& GetSolvedMatchInfo(int numberOfSuits) const;

    // Nothing when the seed is unknown, or its solution is lost.
    std::optional<SolvedMatchData> GetSolvedMatchData(int seed) const;

    Matches oneSuit;
    Matches twoSuits;
    Matches fourSuits;

private:
    Matches& ListOf(int seed);
    const SolvedMatchInfo* Find(int seed) const;
    void MapRecord(GameCore::JsonNode& json) override;
};

}  // namespace Solitaire::Spider
