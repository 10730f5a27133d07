/*
 * Plays a short opening with saving switched on, then checks the JSON file it leaves, loads it
 * into a second rig, or damages it and expects it to be refused. The opening gives the history two
 * turns of different kinds, which the checks on the file's text and the damages rely on. A last
 * test hands longer random games to a shared check.
 */
#include "spider/spider_rig.h"
#include "support/saved_game_checks.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire::Spider;
using Platform::Json;

struct SpiderSavedGameTest : Sandbox, SpiderRig {
    // One drag that turns a card up, and one deal.
    void PlayOpening(int seed) {
        // Saving has to be switched on before the game starts, since the tests read the file these
        // turns leave behind.
        SaveEveryTurn();
        NewGame(seed);
        const auto* hint = As<HintCardsEvent>(*Game().hintEvents.at(0));
        // A hint of another type gives null and stops here. The assertion only leaves PlayOpening,
        // so the calling test goes on.
        ASSERT_TRUE(hint && Send<DragCardAction>(hint->subCardCollection, hint->toTableauId));
        // Set before the deal, so that the save after that last turn carries 42, the time that the
        // loading test expects.
        Game().time = 42;
        ASSERT_TRUE(Deal());
    }
};

TEST_F(SpiderSavedGameTest, TheFileHasItsMembersInOrderAndShortNamesForCommands) {
    PlayOpening(20'000'000);
    const Json file = ReadJson(folder / kFileName);
    EXPECT_EQ(MemberNames(file),
              (Lines{"seed", "numberOfSuits", "score", "time", "cardMap", "tableauPiles", "dealPiles", "finishedPiles",
                     "EventHistories", "Version", "GameState", "GameType"}));
    // A two-suit deal may only hold the suits 2 and 3, while the rank depends on the shuffle and
    // is left open.
    EXPECT_THAT(file["cardMap"][0].dump(), MatchesRegex(R"(\{"id":0,"b":false,"s":[23],"r":[0-9]+\})"));
    EXPECT_EQ(
        file["finishedPiles"][7].dump(),
        R"({"_id":27,"_canAddIfEmpty":true,"_rule":20,"_maxCard":2147483647,"_items":[],"_size":0,"_version":0})");
    // Two turns are expected: the drag with the card it turns up, then the deal, each closed by a
    // score entry. The pattern allows no comma in "c", so the drag moves a single card.
    EXPECT_THAT(
        file["EventHistories"].dump(),
        MatchesRegex(R"(\[\[\{"\$type":"smv","c":\[[0-9]+\],"f":[0-9],"t":[0-9]\},\{"\$type":"srv","c":[0-9]+\},)"
                     R"(\{"\$type":"sus","dt":-1,"r":false\}\],)"
                     R"(\[\{"\$type":"sd","p":14\},\{"\$type":"sus","dt":-1,"r":false\}\]\])"));
}

TEST_F(SpiderSavedGameTest, ALoadedGameIsShownAndHasItsHints) {
    PlayOpening(49'999'999);
    // A second rig stands in for the restarted game, while the first stays alive so that its hints
    // can be compared.
    SpiderRig restarted;
    // The notes are set up before Load, because the events they record are sent while it runs.
    restarted.Note<UpdateScoreEvent>([](const auto& e) { return fmt::format("score {}", e.score); });
    restarted.Note<UpdateTimeEvent>([](const auto& e) { return fmt::format("time {}", e.time); });
    restarted.Note<UpdateBoardEvent>("board");

    ASSERT_TRUE(restarted.Load());
    EXPECT_THAT(restarted.events, ElementsAre("score 498", "time 42", "board"));
    EXPECT_EQ(restarted.Hints(), Hints());
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("Load Game: #49999999"));
}

TEST_F(SpiderSavedGameTest, AGameThatDoesNotAddUpCountsAsNone) {
    PlayOpening(20'000'000);
    const Json file = ReadJson(folder / kFileName);
    // Refers into file, which therefore has to outlive the table below.
    const Json& move = file["EventHistories"][0][0];
    const Json none = Json::array();

    // Each row is one damage, and edits in the same row belong together. Seed 30'000'000 comes
    // with numberOfSuits 3 so that the two agree and the number itself must be refused. Deal piles
    // of 9 and 11 still add up to 20, so a check of the total would miss them. Where pile 0's
    // cards go to pile 4, the history is emptied too, so that it cannot be what gives the damage
    // away.
    CheckDamagesAreNoticed<SpiderRig>(
        *this, {
                   // Values out of range
                   {{"/seed", 40'000'000}},
                   {{"/seed", 30'000'000}, {"/numberOfSuits", 3}},
                   {{"/score", -1}},
                   {{"/score", true}},
                   {{"/time", 2147483647}},
                   {{"/Version", 2147483647}},
                   {{"/GameState", 0}},
                   {{"/GameState", 3}},
                   {{"/GameType", 4}},
                   {{"/cardMap", none}},
                   {{"/cardMap/5/id", 6}},
                   {{"/cardMap/5/r", 14}},
                   {{"/cardMap/5/s", -1}},
                   // Piles
                   {{"/dealPiles", none}},
                   {{"/tableauPiles/3", nullptr}},
                   {{"/tableauPiles/3/_id", 4}},
                   {{"/tableauPiles/3/_rule", 0}},
                   {{"/tableauPiles/3/_maxCard", 1}},
                   {{"/tableauPiles/3/_items/0", 2}},
                   {{"/tableauPiles/3/_items/0", 104}},
                   {{"/tableauPiles/3/_size", 2}},
                   {{"/cardMap/3/b", true}},
                   {{"/cardMap/54/b", false}},
                   {{"/dealPiles/0/_size", 9}, {"/dealPiles/1/_items/10", 100}, {"/dealPiles/1/_size", 11}},
                   {{"/dealPiles/0/_size", 0},
                    {"/dealPiles/4/_items", file["dealPiles"][0]["_items"]},
                    {"/dealPiles/4/_size", 10},
                    {"/EventHistories", none}},
                   // A history that cannot be undone
                   {{"/EventHistories/1", none}},
                   {{"/EventHistories/1/0", nullptr}},
                   {{"/EventHistories/1/0/p", 13}},
                   {{"/EventHistories/0/0", file["EventHistories"][1][0]}},
                   {{"/EventHistories/0/0/c/0", 0}},
                   {{"/EventHistories/0/0/c", none}},
                   {{"/EventHistories/0/0/f", 15}},
                   {{"/EventHistories/0/0/f", move["t"]}},
                   {{"/EventHistories/0/0/f", 20}},
                   {{"/EventHistories/0/1/c", 0}},
                   {{"/EventHistories/0/1/c", 104}},
                   {{"/EventHistories/0/2/dt", -2147483648}},
                   {{"/EventHistories/0/2/$type", "Solitaire.Spider.GameHistory"}},
               });
}

TEST_F(SpiderSavedGameTest, LongRandomPlaySurvivesARestartAtEveryTurnAndUndoesToTheDeal) {
    // The seeds cover one, two and four suits.
    for (const int seed : {10'000'001, 20'000'002, 40'000'003}) CheckLongRandomPlay<SpiderRig>(seed, 400);
}

}  // namespace
