// A few commands and a view, shaped like the game's own.
#pragma once

#include <optional>
#include <stdexcept>

#include "devtools/log_console.h"
#include "support/sandbox.h"

namespace Testing {

using namespace PocketTerminal;

// The seed starts at 0, outside its own range of 1000 to 3000, so a test can see what the editor
// does with a value that does not fit yet.
struct DealCommand : Command {
    void ListFields(FieldList& fields) override {
        fields.Add("seed", seed, {1000, 3000});
        fields.Add("isWin", isWin);
        fields.Add("note", note);
    }
    void Execute() override { Log::Info("Deal {} {} {}", seed, isWin, note); }

    int seed = 0;
    bool isWin = false;
    std::string note = "none";
};

struct BatchConfig : Command {
    void ListFields(FieldList& fields) override { fields.Add("seed", seed); }

    int seed = 7;
};

// Keeps pointers to two of its nodes so that handlers can change them after the constructor has
// built the tree.
struct BatchView : UI::ViewBuilder {
    BatchView() : ViewBuilder("Batch") {
        CommandExtension::CacheVariableInfos(config);
        configNode = &CreateCategory("Config", "setting");
        AddCommandFields(config, configNode);
        AddButton("Run", "execute", {this, &BatchView::OnRun}, "Run_Button", configNode);
        line = &AddResizableText("---", "command", &CreateCategory("Running", "action"));
    }

    void OnPrepareToShow() override {
        CommandExtension::LoadSavedValue(config);
        // Counts how often the view was prepared, for tests to compare.
        ++timesPrepared;
    }

    void OnRun(UI::GenericNodeView& button) {
        Log::Info("{} {}", button.id, config.seed);
        // Hiding sets a flag on the node, and Rebuild follows so that the rows are made anew with
        // it.
        configNode->FindChildById("Run_Button")->isVisible = false;
        Rebuild();
    }

    BatchConfig config;
    UI::Node* configNode;
    UI::Node* line;
    int timesPrepared = 0;
};

struct BatchCommand : Command {
    void Execute() override {
        // Cleared so that the console stays open to show the view just pushed. The view is a
        // member, so a second run pushes the same one with whatever state it has.
        info.shouldCloseAfterExecuted = false;
        LogConsole::PushSubView(view);
    }

    BatchView view;
};

struct FailingCommand : Command {
    void Execute() override { throw std::runtime_error("No table"); }
};

struct IdleCommand : Command {};

class ConsoleSandbox : public Sandbox {
public:
    ConsoleSandbox() {
        // Static, so one module serves all the fixtures of the run, however often it is loaded. In
        // the panel tests Solve, with order -1, comes before Deal, which sets no order.
        static const GameCore::TypeModule kTypes{
            CommandType<FailingCommand>("FailingCommand", {.name = "Table/Risky/Fail"}),
            CommandType<DealCommand>("DealCommand", {.name = "Table/Deal"}),
            CommandType<IdleCommand>("IdleCommand", {.name = "Table", .order = 1}),
            CommandType<BatchCommand>("BatchCommand", {.name = "Table/Solve", .order = -1}),
            GameCore::Type::Of<BatchConfig, Command>("BatchConfig"),
        };
        GameCore::TypeCollector::Load(kTypes);
        console.emplace();
        LogConsole::Show();
    }

    // The top page's rows, indented by depth.
    Lines Page() {
        Lines lines;
        // One space per level, so a row "Deal" at depth 1 reads " Deal".
        for (const auto& row : console->TopView().Rows()) lines.push_back(std::string(row.depth, ' ') + row.text);
        return lines;
    }

    // Optional, so that its construction can wait until the types are loaded.
    std::optional<LogConsole> console;
};

}  // namespace Testing
