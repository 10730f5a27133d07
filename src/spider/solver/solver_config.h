// The settings of a batch over a range of seeds, as the console edits them, and the shape of "config.json".
#pragma once

#include <string>

#include "devtools/command.h"
#include "persistence/json_node.h"

namespace Solitaire::Spider::Solver {

struct SolverConfig : PocketTerminal::Command {
    static constexpr PocketTerminal::Range kThreadRange{0, 32};

    // What the console asks before it starts a batch. A config file may also name a single seed, or none.
    bool IsValid() const { return WhyItIsInvalid().empty(); }

    // Empty when nothing stands in the way of a config file's batch.
    std::string WhyItCannotRun() const;

    // Empty when the console may start the batch: it asks for more than a config file, and says what is missing.
    std::string WhyItIsInvalid() const;

    // Every tenth seed from `from` on, as far as `to`.
    int SeedCount() const;
    int SeedAt(int index) const;

    void MapFields(GameCore::JsonNode& json);
    void ListFields(PocketTerminal::FieldList& fields) override;

    int maxThreads = 2;
    int from = 10'000'000;
    int to = 20'000'000;
    int maxStep = 1'000'000;
    std::string saveFolder;
};

}  // namespace Solitaire::Spider::Solver
