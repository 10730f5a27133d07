/*
 * Checks the batch settings, turns the range into a count and a seed for each index, and names the
 * fields for JSON and the console.
 */
#include "spider/solver/solver_config.h"

#include <cstdint>

namespace Solitaire::Spider::Solver {

constexpr int64_t kSeedStride = 10;

std::string SolverConfig::WhyItCannotRun() const {
    if (maxThreads < 1) return "\"maxThreads\" must be at least 1";
    if (saveFolder.empty()) return "\"saveFolder\" must name the folder for the results";
    if (maxStep < 0) return "\"maxStep\" must not be negative";
    // The solver names its result folder after the seed's first three digits, and throws if there
    // are fewer.
    if (from < 100) return "\"from\" must be a seed of at least three digits";
    return "";
}

std::string SolverConfig::WhyItIsInvalid() const {
    if (std::string fault = WhyItCannotRun(); !fault.empty()) return fault;
    if (from >= to) return "\"from\" must be below \"to\"";
    // Zero steps pass WhyItCannotRun, but not this stricter check.
    if (maxStep < 1) return "\"maxStep\" must be at least 1";
    return "";
}

int SolverConfig::SeedCount() const {
    // From 100 to 125 gives 25 / 10 + 1 = 3 seeds: 100, 110 and 120. Subtracting in 64 bits keeps
    // a wide range from overflowing.
    return from > to ? 0 : static_cast<int>((int64_t{to} - from) / kSeedStride + 1);
}

int SolverConfig::SeedAt(int index) const {
    return static_cast<int>(from + kSeedStride * index);
}

void SolverConfig::MapFields(GameCore::JsonNode& json) {
    json.Field("maxThreads", maxThreads);
    json.Field("from", from);
    json.Field("to", to);
    json.Field("maxStep", maxStep);
    json.Field("saveFolder", saveFolder);
}

void SolverConfig::ListFields(PocketTerminal::FieldList& fields) {
    fields.Add("maxThreads", maxThreads, kThreadRange);
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Add("maxStep", maxStep);
    fields.Add("saveFolder", saveFolder);
}

}  // namespace Solitaire::Spider::Solver
