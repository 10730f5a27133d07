// The hub, undo and the saved game, shown on a game that only spells words.
#include "cardgame/pipeline/game_hub.h"
#include "cardgame/pipeline/load_game_action.h"
#include "cardgame/pipeline/save_game_action.h"
#include "cardgame/pipeline/solitaire_serialization_binder.h"
#include "cardgame/pipeline/undo_action.h"
#include "cardgame/signals.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire;

// Version and GameState are not mapped, so a save carries only the word and its history. The word
// "unsound" lets a test store a game that parses but must be rejected.
struct WordGame final : IGameData {
    bool IsSound() const override { return word != "unsound"; }
    void MapFields(JsonNode& json) override {
        json.Field("word", word);
        json.Field("EventHistories", EventHistories);
    }
    std::string word;
};

// Has the right base but the wrong type, to provoke the hub's cast errors.
struct OtherGame final : IGameData {
    bool IsSound() const override { return true; }
    void MapFields(JsonNode&) override {}
};

struct TypeCommand final : CommandOf<TypeCommand> {
    explicit TypeCommand(std::string letter = "") : letter(std::move(letter)) {}
    // The reverse command carries the same letter, and the executor tells the two apart by
    // IsReverse.
    RequestPtr Reverse() const override { return MakeReverse<TypeCommand>(letter); }
    void MapFields(JsonNode& json) override { json.Field("l", letter); }
    std::string letter;
};

// Does whatever the test says.
template <int kTwin>
struct ScriptAction final : ActionOf<ScriptAction<kTwin>> {
    // kTwin only makes separate types out of the same code: Script has an executor and
    // UnhandledScript has none. That is why an UnhandledScript can hold a null function, which a
    // Script must not, since its executor calls it.
    explicit ScriptAction(std::function<bool()> script) : script(std::move(script)) {}
    std::function<bool()> script;
};
using Script = ScriptAction<0>;
using UnhandledScript = ScriptAction<1>;

struct ScriptExecutor final : ActionExecutor<Script> {
    // The script's result becomes the validity of the request, so a test chooses it by what its
    // lambda returns.
    bool Execute(const Script& action) override { return action.script(); }
};

struct TypeExecutor final : Solitaire::CommandExecutor<TypeCommand> {
    explicit TypeExecutor(Lines& trace) : trace(trace) {}
    bool Execute(const TypeCommand& command) override {
        // The game is fetched on each call because the hub can swap it for another between turns.
        std::string& word = DataSource().DataAs<WordGame>().word;
        // Reversing drops the last letter without comparing it to the command's, so commands must
        // be undone last first. On an empty word the size wraps to npos and substr returns an
        // empty string.
        word = command.IsReverse() ? word.substr(0, word.size() - 1) : word + command.letter;
        trace.push_back((command.IsReverse() ? "-" : "+") + command.letter);
        return true;
    }
    void OnDataSourceChanged() override { trace.push_back("replaced"); }
    // Refers to the list the test reads. In HubTest that list belongs to the base class, so it
    // outlives the hub.
    Lines& trace;
};

struct Screen final : IControllerData {
    // The -1 marks the moment of initialization among the scores that follow.
    void Initialize(IDataSource&) override { shown.push_back(-1); }
    std::vector<int> shown;
};

struct ScoreHandler final : EventHandler<UpdateScoreEvent, Screen> {
    void Handle(const UpdateScoreEvent& event) override { Data().shown.push_back(event.score); }
};

struct HubTest : FrameSandbox {
    HubTest() {
        hub.Register<ScriptExecutor>();
        hub.Register<TypeExecutor>(trace);
        hub.Register<UndoActionExecutor>();
    }

    RequestPtr Noting(std::string line, bool isValid = true) {
        // The script runs after this function has returned, so the line and the flag are captured
        // by value; only the trace is reached through the fixture.
        return std::make_shared<Script>([=, this] {
            trace.push_back(line);
            return isValid;
        });
    }

    // Plays one turn whose script queues a command per letter. All the letters therefore form a
    // single history step, and one undo takes back the whole string. An empty string gives a turn
    // without commands.
    bool Spell(const std::string& letters, bool isValid = true) {
        // Capturing by reference works because Process runs the script before it returns.
        const auto script = [&] {
            for (const char letter : letters) hub.Enqueue<TypeCommand>(std::string(1, letter));
            return isValid;
        };
        return hub.Process<Script>(script).isValid;
    }

    // Empties the trace as it hands it over, so the next check sees only what happened since.
    Lines Take() { return std::exchange(trace, {}); }
    WordGame& Game() { return hub.GameData(); }

    GameHub<WordGame> hub;
};

// The first turn shows the order: the commands, then the history record, then the end actions, and
// only then the new version with its change event. An end action that returns false stops neither
// the next one nor the turn. The second turn has no command, so the version stays at 1 and no
// change is raised, yet the end actions still run.
TEST_F(HubTest, ATurnRunsInOrderAndRaisesTheVersionLast) {
    const auto note = [&](const char* moment) { trace.push_back(fmt::format("{} v{}", moment, Game().Version)); };
    hub.OnPrepareHandleRequest.Add([&](const IRequest&) { note("prepare"); });
    hub.OnGameDataChanged.Add([&](IGameData&) { note("changed"); });
    hub.OnFinishHandleRequest.Add([&](const IRequest& request) { note(As<Script>(request) ? "finish" : "wrong"); });
    hub.EnqueueEndTurn(Noting("refusing end", false));
    hub.EnqueueEndTurn(std::make_shared<Script>([&] {
        note(Game().EventHistories.size() == 1 ? "end" : "unrecorded");
        return true;
    }));

    EXPECT_TRUE(Spell("ab"));
    EXPECT_THAT(Take(), ElementsAre("prepare v0", "+a", "+b", "refusing end", "end v0", "changed v1", "finish v1"));
    EXPECT_TRUE(Spell(""));
    EXPECT_THAT(Take(), ElementsAre("prepare v1", "refusing end", "end v1", "finish v1"));
}

// An invalid result does not roll back: the letter stays, is recorded and raises the version. Only
// the end actions are skipped.
TEST_F(HubTest, AnInvalidTurnStillRunsAndRecordsButHasNoEnd) {
    hub.EnqueueEndTurn(Noting("end"));
    EXPECT_FALSE(Spell("a", false));
    EXPECT_THAT(Take(), ElementsAre("+a"));
    EXPECT_THAT(Game().EventHistories, ElementsAre(SizeIs(1)));
    EXPECT_EQ(Game().Version, 1);
}

TEST_F(HubTest, WhatIsLeftQueuedRunsFirstInTheNextTurn) {
    // The return type has to be spelled out, since a body that only throws would be deduced as
    // void and not fit a script returning bool.
    const auto broken = [&]() -> bool {
        hub.Enqueue(Noting("left by the failure"));
        throw std::runtime_error("oops");
    };
    hub.EnqueueEndTurn(std::make_shared<Script>([&] {
        hub.Enqueue(Noting("left by the end"));
        return true;
    }));

    EXPECT_THAT([&] { hub.Process<Script>(broken); }, ThrowsText("oops"));
    Spell("a");
    Spell("b");
    // The failing turn never reached its end action, or "left by the end" would also come before
    // "+a". What the end action queues waits for the next turn, so the one queued by the last turn
    // does not show.
    EXPECT_THAT(Take(), ElementsAre("left by the failure", "+a", "left by the end", "+b"));
}

TEST_F(HubTest, UndoReversesOneStepLastFirstAndCannotItselfBeUndone) {
    SignalHub::Bind<UndoSignal>([&](const UndoSignal&) { trace.push_back("signal"); }, true);
    Spell("x");
    Spell("abc");
    // Drops the typed letters, leaving only the undo lines to compare.
    Take();

    EXPECT_TRUE(hub.Process<UndoAction>().isValid);
    EXPECT_THAT(Take(), ElementsAre("signal", "-c", "-b", "-a"));
    EXPECT_TRUE(hub.Process<UndoAction>().isValid);
    EXPECT_FALSE(hub.Process<UndoAction>().isValid);
    EXPECT_THAT(Take(), ElementsAre("signal", "-x"));
    // Two spelled words and two undos make 4. The third undo finds no history, so it is invalid,
    // sends no signal and leaves the version alone. Were undo recorded, the second one would bring
    // "abc" back instead of removing "x".
    EXPECT_EQ(Game().Version, 4);
}

// The bare hub has no executors, so the command runs nothing, yet it is valid and raises the
// version. Leaving it out of the history means undo has nothing to reverse.
TEST_F(HubTest, ACommandWithoutAnExecutorCountsAsAChangeButIsNotRecorded) {
    GameHub<WordGame> bare;
    EXPECT_TRUE(bare.Process<TypeCommand>("a").isValid);
    EXPECT_EQ(bare.GameData().Version, 1);
    EXPECT_THAT(bare.GameData().EventHistories, IsEmpty());
}

TEST_F(HubTest, ProgrammingErrorsThrow) {
    Lines second;
    EXPECT_THAT([&] { hub.Register<TypeExecutor>(second); }, ThrowsText("Handler is already registered!"));
    EXPECT_THAT([&] { hub.Register(std::unique_ptr<IRequestHandler>()); }, ThrowsText("Handler is null!"));
    EXPECT_THAT([&] { hub.Register(std::unique_ptr<IEventHandler>()); }, ThrowsText("Handler is null!"));
    EXPECT_THAT([&] { hub.Process(nullptr); }, ThrowsText("Event is null!"));
    EXPECT_THROW(hub.ReplaceGameData(std::make_shared<OtherGame>()), std::bad_cast);
    EXPECT_THROW(hub.DataAs<OtherGame>(), std::bad_cast);
    Spell("a");
    // The refused second executor left the first in place, so the letter goes to the first trace,
    // and the hub still works after all these errors.
    EXPECT_THAT(trace, ElementsAre("+a"));
}

TEST_F(HubTest, HandlersShareTheControllerDataWhichFollowsTheGame) {
    const auto screen = std::make_shared<Screen>();
    hub.SetControllerData(screen);
    hub.Register<ScoreHandler>();
    hub.AddEvent(UpdateScoreEvent(500));
    hub.AddEvent(UpdateTimeEvent(3));
    // Attaching the screen initializes it, which gives the -1. The time event has no handler and
    // leaves no mark.
    EXPECT_THAT(screen->shown, ElementsAre(-1, 500));

    hub.ReplaceGameData(std::make_shared<WordGame>());
    // The screen must point to the new game, not to the one it was attached with, and the
    // executors are told of the swap as well.
    EXPECT_EQ(screen->GameData().get(), &Game());
    EXPECT_THAT(trace, ElementsAre("replaced"));
}

TEST_F(HubTest, LogsOnlyWhenAsked) {
    // The null script is never called, because this type has no executor.
    hub.EnqueueEndTurn(std::make_shared<UnhandledScript>(nullptr));
    for (const bool enable : {false, true}) {
        hub.EnableLog = enable;
        hub.Process<TypeCommand>("a");
        hub.AddEvent(WinGameEvent());
    }
    // Logging is still on here, so the end action logs once more even though the load itself has
    // no executor. The warning names only the request given to Process, not the unhandled end
    // action, which shows up just as invalid in the log.
    hub.Process<LoadGameAction>(GameCore::JsonSettings(), "");
    EXPECT_THAT(TakeLog(Log::Level::Info),
                ElementsAre("Execute: TypeCommand - isValid: True", "Execute : ScriptAction - isValid: False",
                            "Handler for WinGameEvent is not registered", "Execute : ScriptAction - isValid: False"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("No handler is registered for request type [LoadGameAction] !"));
}

struct SavedGameTest : HubTest {
    SavedGameTest() {
        hub.Register<SaveGameActionExecutor>();
        hub.Register<LoadGameActionExecutor<WordGame>>();
        // Saving is an ordinary end action, so it follows the rules for those and does not run
        // after an invalid turn.
        hub.EnqueueEndTurn(std::make_shared<SaveGameAction>(settings, "Save.data", true));
    }

    static const GameCore::TypeModule& Types() {
        // Static, so the module lasts until the program ends and the settings made from it cannot
        // outlive it.
        static const GameCore::TypeModule kTypes{CommandType<TypeCommand>("Words.TypeCommand", "t")};
        return kTypes;
    }

    bool Load() { return hub.Process<LoadGameAction>(settings, "Save.data").isValid; }

    const GameCore::JsonSettings settings = GameFileSettings(Types());
    const Files::Path file = folder / "Save.data";
};

TEST_F(SavedGameTest, IsWrittenByValidChangesOnlyAndDeletedAtTheEnd) {
    Spell("");
    Spell("a", false);
    EXPECT_FALSE(Files::Exists(file));

    Spell("b");
    // The save holds the whole game, so "a" from the invalid turn is in it too, as a step of its
    // own.
    EXPECT_EQ(Files::Read(file), R"({"word":"ab","EventHistories":[[{"$type":"t","l":"a"}],[{"$type":"t","l":"b"}]]})");

    Game().GameState = GameState::Ended;
    // A turn without commands is enough to delete the save once the game has ended, though it
    // would not write one.
    Spell("");
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(SavedGameTest, LoadsCommandsByShortOrFullNameAndUndoesThem) {
    Files::Write(file,
                 R"({"word":"ab","EventHistories":[[{"$type":"t","l":"a"},{"$type":"Words.TypeCommand","l":"b"}]]})");
    EXPECT_TRUE(Load());
    // Loading does not count as a change: the version starts at 0 in the new game. The two stored
    // commands share one step, so a single undo reverses both.
    EXPECT_EQ(Game().Version, 0);
    hub.Process<UndoAction>();
    EXPECT_THAT(trace, ElementsAre("replaced", "-b", "-a"));
}

TEST_F(SavedGameTest, AnythingButASoundGameCountsAsNone) {
    // A missing file is the normal first start, so it fails without a warning. A file that exists
    // but cannot be used gives one warning naming it.
    EXPECT_FALSE(Load());
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    for (const char* text : {"", R"({"word":"a)", "null", "[]", R"({"word":"unsound"})",
                             R"({"EventHistories":[[{"$type":"zzz"}]]})", R"({"EventHistories":[[{"l":"a"}]]})"}) {
        Files::Write(file, text);
        EXPECT_FALSE(Load()) << text;
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Save.data"))) << text;
    }
    // No "replaced" line means the current game stayed in place through all the failures.
    EXPECT_THAT(trace, IsEmpty());
}

// A disk that stays full warns once, not every turn, until a save goes through again.
TEST_F(SavedGameTest, AFailedWriteWarnsOnceAndLeavesTheLastSaveWhole) {
    Spell("a");
    const std::string saved = Files::Read(file);
    {
        const FullDisk fullDisk;
        // The turn stays valid when its save fails, because an end action does not decide the
        // result.
        EXPECT_TRUE(Spell("b"));
        EXPECT_TRUE(Spell("c"));
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Save.data")));
    EXPECT_EQ(Files::Read(file), saved);

    // This save succeeds, which arms the warning again for the next failure.
    Spell("d");
    {
        const FullDisk fullDisk;
        Spell("e");
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Save.data")));
    EXPECT_TRUE(Load());
    // The save made after "d" also holds "b" and "c", which failed to be written earlier; only "e"
    // is lost.
    EXPECT_EQ(Game().word, "abcd");
}

}  // namespace
