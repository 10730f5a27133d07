/*
 * Drives the in-game console as a user would, pressing rows by their text and comparing the
 * visible page line by line, with indentation showing depth. Further tests restart the console to
 * see what survives in the preferences, follow views on and off the stack, and read the log
 * history, once while another thread writes to it. The sample commands report their values through
 * the log, so a run is checked by the lines it leaves there.
 */
#include <thread>

#include "devtools/sample_tools.h"
#include "platform/core/preferences.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class Console : public ConsoleSandbox {
public:
    // Returns the first match in the top view only, by text without its indentation. A row inside
    // a closed group has to be opened first.
    UI::Node& Row(const std::string& text) {
        for (const auto& row : console->TopView().Rows()) {
            if (row.text == text) return *row.node;
        }
        throw std::invalid_argument("No row reads " + text);
    }

    void Press(const std::string& text) { console->TopView().Press(Row(text)); }

    void Edit(const std::string& field, const VariableInfo::Value& value) {
        // A row that is not a field makes the cast throw.
        dynamic_cast<UI::FieldNode&>(Row(field)).Variable()->Edit(value);
    }

    void Restart() {
        // Replaces the console with a new one, so edits can come back only from the stored
        // preferences.
        console.emplace();
        Preferences::Load();
        LogConsole::Show();
    }

    std::string RunDeal() {
        LogConsole::Run(console->Commands().At("Table/Deal"));
        return TakeLog(Log::Level::Info).at(0);
    }

    BatchView& Batch() { return dynamic_cast<BatchCommand&>(console->Commands().At("Table/Solve")).view; }
};

TEST_F(Console, FilesMarkedCommandsByPathOrderAndName) {
    EXPECT_THAT(Page(), ElementsAre("Table", " Solve", " Deal", " Risky", "  Fail", "Table"));

    Press("Deal");
    Press("Risky");
    // Risky was open at the start, so pressing it closes it, while Deal opens to show its fields.
    EXPECT_THAT(Page(),
                ElementsAre("Table", " Solve", " Deal", "  seed", "  isWin", "  note", "  Run", " Risky", "Table"));
    EXPECT_THAT([&] { console->Commands().At("Deal"); }, ThrowsText("There is no command named Deal"));
}

TEST_F(Console, ClosesAfterACommandUnlessItFailsOrAsksToStay) {
    Press("Fail");
    EXPECT_THAT(TakeExceptions(), ElementsAre("No table"));
    EXPECT_TRUE(LogConsole::IsShown());

    Press("Solve");
    EXPECT_TRUE(LogConsole::IsShown());

    // Solve left its own view on top, which hides the command rows until it is popped.
    console->PopSubView();
    Press("Deal");
    Press("Run");
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("Deal 0 false none"));
    EXPECT_FALSE(LogConsole::IsShown());
}

TEST_F(Console, KeepsEditsWithinRangeAndBetweenRunsForEachClassApart) {
    Press("Deal");
    Edit("seed", 5000);
    Edit("isWin", true);
    Edit("note", "");
    EXPECT_THROW(Edit("seed", "text"), std::bad_variant_access);
    Press("Solve");
    Edit("seed", -4);

    Restart();
    // 5000 was cut to 3000. The emptied note stays empty and does not fall back to "none", and
    // Solve's seed of -4 is kept apart.
    EXPECT_EQ(RunDeal(), "Deal 3000 true ");
    LogConsole::PushSubView(Batch());
    EXPECT_EQ(Batch().config.seed, -4);
}

TEST_F(Console, MakesTheBestOfStoredValuesThatDoNotFit) {
    Files::Write(folder / "Preferences.json", R"({"PocketTerminal.DealCommand.seed": 5,
        "PocketTerminal.DealCommand.isWin": "yes", "PocketTerminal.DealCommand.note": 3})");
    Restart();
    // The stored 5 is raised to 1000, not replaced by the default, which is 0. Values of the wrong
    // type fall back to their defaults.
    EXPECT_EQ(RunDeal(), "Deal 1000 false none");
}

TEST_F(Console, ShowsAViewsChangesOnceItRebuildsOrRefreshes) {
    Press("Solve");
    EXPECT_THAT(Page(), ElementsAre("Config", " seed", " Run", "Running", " ---"));

    Press("Run");
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("Run_Button 7"));
    Batch().line->name = "#7: 1/8";
    Batch().RefreshUI();
    EXPECT_THAT(Page(), ElementsAre("Config", " seed", "Running", " #7: 1/8"));

    Batch().configNode->isVisible = false;
    // Hiding the node takes its children along, so the seed row disappears too.
    Batch().Rebuild();
    EXPECT_THAT(Page(), ElementsAre("Running", " #7: 1/8"));
}

TEST_F(Console, PreparesAViewEachTimeItComesIntoSight) {
    Press("Solve");
    LogConsole::Show();
    // Showing a console that is already visible does not prepare the view again.
    EXPECT_EQ(Batch().timesPrepared, 1);

    LogConsole::Hide();
    LogConsole::Show();
    EXPECT_EQ(Batch().timesPrepared, 2);

    {
        UI::ViewBuilder passing;
        LogConsole::PushSubView(passing);
        EXPECT_EQ(&console->TopView(), &passing);
    }
    // The passing view left the stack when it was destroyed, which brings the batch view back into
    // sight and prepares it a third time.
    EXPECT_EQ(&console->TopView(), &Batch());
    EXPECT_EQ(Batch().timesPrepared, 3);

    LogConsole::PushSubView(Batch());
    console->PopSubView();
    EXPECT_FALSE(console->HasSubView()) << "a view is on the stack only once";
}

TEST_F(Console, MayBeCalledInARunThatHasNone) {
    console.reset();
    BatchView view;
    // Without a console these calls do nothing, so callers need not check for one.
    LogConsole::Hide();
    LogConsole::PushSubView(view);
    EXPECT_FALSE(LogConsole::IsShown());
    EXPECT_EQ(view.timesPrepared, 0);
}

TEST_F(Console, KeepsMessagesPlainAndCutsLongOnesBetweenCharacters) {
    // The two-byte character ends one byte over the limit. Cutting at the limit would split it, so
    // it is dropped whole before the dots are added.
    const std::string filler(LogHistory::kMaxEntryBytes - 1, 'x');
    Log::Warning("<b>Low</b> on deals");
    Log::Info("{}\u00e9", filler);

    using testing::FieldsAre;
    EXPECT_THAT(console->history.Entries(), ElementsAre(FieldsAre(Log::Level::Warning, "Low on deals"),
                                                        FieldsAre(Log::Level::Info, filler + "...")));
    Log::Info("Not yet seen");
    // Clear must also discard a message that nobody has read yet.
    console->history.Clear();
    EXPECT_THAT(console->history.Entries(), testing::IsEmpty());
}

TEST(LogHistoryThreads, KeepsTheNewestWhileAWorkerLogs) {
    // Created before the worker starts, so it receives every message.
    LogHistory history;
    std::thread worker([] {
        for (size_t i = 0; i < LogHistory::kMaxEntries + 100; ++i) Log::Info("{}", i);
    });
    for (int i = 0; i < 1000; ++i) EXPECT_LE(history.Entries().size(), LogHistory::kMaxEntries);
    worker.join();

    ASSERT_EQ(history.Entries().size(), LogHistory::kMaxEntries);
    // Of kMaxEntries + 100 messages the oldest hundred, 0 to 99, are dropped. The join comes first
    // so that the count is final.
    EXPECT_EQ(history.Entries().front().text, "100");
}

}  // namespace
}  // namespace Testing
