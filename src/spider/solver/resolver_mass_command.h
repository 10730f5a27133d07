// "Spider/Re-Solver Mass": the console's page that solves again the seeds whose earlier search was not won, such as
// those that reached a lower step limit. It takes the empty marker files of the results' sub-folders,
// "~<seed>_0_<steps>.json" for a search that tried every move and "_<seed>_0_<steps>.json" for one that reached its
// limit, and leaves every other file alone, won results above all. Each marker goes once its seed's new result has been
// written.
#pragma once

#include "spider/solver/solver_batch_page.h"
#include "spider/solver/solver_config.h"

namespace Solitaire::Spider::Solver {

class SpiderResolverDebugCommand final : public PocketTerminal::Command {
public:
    struct ResolverConfig final : PocketTerminal::Command {
        // Empty when the console may start the batch; otherwise what is missing.
        std::string WhyItIsInvalid() const;
        bool IsValid() const { return WhyItIsInvalid().empty(); }

        void ListFields(PocketTerminal::FieldList& fields) override;

        int maxThreads = 2;
        int maxStep = 1'000'000;
        std::string startWith;  // the start of the file names to take; empty for every marker
        std::string saveFolder;
    };

    struct SeedInfo {
        int seed = 0;
        Files::Path filePath;

        bool operator==(const SeedInfo&) const = default;
    };

    class SpiderResolverDebugViewBuilder final : public SolverBatchPage {
    public:
        SpiderResolverDebugViewBuilder();

    private:
        std::string WhyItCannotRun() const override;
        std::optional<SolverBatch::Plan> MakePlan() override;

        ResolverConfig _config;
    };

    SpiderResolverDebugCommand() { info.shouldCloseAfterExecuted = false; }

    void Execute() override { ShowPage(_viewBuilder); }

    // The markers in the sub-folders of the folder whose names begin with `startWith`, a sub-folder after another and
    // each by name. A seed that has more than one marker is taken once, with its first.
    static std::vector<SeedInfo> FindSeeds(const Files::Path& saveFolder, const std::string& startWith);

private:
    std::unique_ptr<SpiderResolverDebugViewBuilder> _viewBuilder;
};

}  // namespace Solitaire::Spider::Solver
