/*
 * Finds the markers of unwon seeds by their file names and turns them into a batch that solves
 * those seeds again. The page checks its settings and the folder first, then lists the markers
 * once. That list is shared by the plan's callbacks, so an index means the same seed and the same
 * marker file in both.
 */
#include "spider/solver/resolver_mass_command.h"

#include <charconv>
#include <set>

#include <fmt/core.h>

#include "platform/core/log.h"
#include "spider/solver/save_folder.h"

namespace Solitaire::Spider::Solver {
namespace {

namespace fs = std::filesystem;

using SeedInfo = SpiderResolverDebugCommand::SeedInfo;

// Takes the digits at the text's start, when there are some and they fit.
std::optional<int> TakeNumber(std::string_view& text) {
    // from_chars would accept a minus sign, so it is refused here. The text is shortened only on
    // success.
    if (text.empty() || text.front() == '-') return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return number;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The seed of "~<seed>_0_<steps>.json" or "_<seed>_0_<steps>.json"; nothing for any other name.
std::optional<int> SeedOfMarker(std::string_view name) {
    if (!TakePrefix(name, "~") && !TakePrefix(name, "_")) return std::nullopt;
    const std::optional<int> seed = TakeNumber(name);
    // The name is eaten from the left: "~10000005_0_5000.json" loses "~", 10000005, "_0_" and
    // 5000, and just ".json" may remain. A name with anything but 0 in the middle yields nothing,
    // so its file is not taken.
    if (!seed || !TakePrefix(name, "_0_") || !TakeNumber(name) || name != ".json") return std::nullopt;
    return seed;
}

// Errors end the walk instead of throwing, so a folder that does not exist gives an empty list.
std::vector<fs::path> SubFolders(const fs::path& folder) {
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_directory(error)) folders.push_back(entry->path());
    }
    // Directory order is unspecified. Sorting makes it repeatable which marker counts as a seed's
    // first.
    std::ranges::sort(folders);
    return folders;
}

}  // namespace

std::string SpiderResolverDebugCommand::ResolverConfig::WhyItIsInvalid() const {
    if (maxThreads < 1) return "\"maxThreads\" must be at least 1";
    if (maxStep < 1) return "\"maxStep\" must be at least 1";
    if (saveFolder.empty()) return "\"saveFolder\" must name the folder of the results";
    return "";
}

void SpiderResolverDebugCommand::ResolverConfig::ListFields(PocketTerminal::FieldList& fields) {
    fields.Add("maxThreads", maxThreads, SolverConfig::kThreadRange);
    fields.Add("maxStep", maxStep);
    fields.Add("startWith", startWith);
    fields.Add("saveFolder", saveFolder);
}

std::vector<SeedInfo> SpiderResolverDebugCommand::FindSeeds(const Files::Path& saveFolder,
                                                            const std::string& startWith) {
    std::vector<SeedInfo> seeds;
    std::set<int> taken;
    for (const fs::path& folder : SubFolders(saveFolder)) {
        for (const Files::Path& file : Files::List(folder)) {
            const std::string name = file.filename().string();
            // The prefix is compared with the whole file name, marker sign included: "~1" takes
            // the exhausted one-suit seeds, while "1" matches no marker.
            const std::optional<int> seed = name.starts_with(startWith) ? SeedOfMarker(name) : std::nullopt;
            // Two solvers of one seed would write the same file at once.
            if (seed && taken.insert(*seed).second) seeds.push_back({*seed, file});
        }
    }
    return seeds;
}

SpiderResolverDebugCommand::SpiderResolverDebugViewBuilder::SpiderResolverDebugViewBuilder()
    : SolverBatchPage("Re-Solver Mass") {
    // _config is constructed after the base class, so its fields can be handed over no earlier
    // than in this body.
    BuildPage(_config);
}

std::string SpiderResolverDebugCommand::SpiderResolverDebugViewBuilder::WhyItCannotRun() const {
    if (std::string fault = _config.WhyItIsInvalid(); !fault.empty()) return fault;
    if (_config.maxThreads > kMaxThreads) return fmt::format("\"maxThreads\" must be at most {}", kMaxThreads);
    // This comes last because it touches the disk: it creates the folder if need be and writes a
    // trial file.
    return WhyItCannotBeWritten(SaveFolderOf(_config.saveFolder));
}

std::optional<SolverBatch::Plan> SpiderResolverDebugCommand::SpiderResolverDebugViewBuilder::MakePlan() {
    const Files::Path folder = SaveFolderOf(_config.saveFolder);
    // The callbacks outlive this call, so they hold the list by shared pointer, and it lives as
    // long as either of them does.
    const auto seeds = std::make_shared<const std::vector<SeedInfo>>(FindSeeds(folder, _config.startWith));
    if (seeds->empty()) {
        Log::Warning("{} found no result to solve again in the sub-folders of {}, of a name that starts with \"{}\"",
                     title, folder.string(), _config.startWith);
        return std::nullopt;
    }

    return SolverBatch::Plan{
        .seedCount = static_cast<int>(seeds->size()),
        .seedAt = [seeds](int index) { return seeds->at(index).seed; },
        .maxThreads = _config.maxThreads,
        .maxStep = _config.maxStep,
        .saveFolder = folder,
        .supersededAt = [seeds](int index) { return seeds->at(index).filePath; },
    };
}

}  // namespace Solitaire::Spider::Solver
