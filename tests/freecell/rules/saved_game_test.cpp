/*
 * Plays a short opening of deal 1 into a save file, then checks the file's layout, reloads it with
 * redundant parts spoiled, and damages it in ways that must make it count as no game. The first
 * three tests share the position that PlayOpening leaves; the last plays longer games from seeds
 * of its own.
 */
#include "freecell/freecell_rig.h"
#include "support/saved_game_checks.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire::FreeCell;
using Platform::Json;

struct FreeCellSavedGameTest : Sandbox, FreeCellRig {
    // The three of diamonds and the two of clubs go to free cells, and the ace of clubs goes up.
    void PlayOpening() {
        // Switched on before the deal, so that the file holds the position after the last of the
        // three moves.
        SaveEveryTurn();
        NewGame(1);
        ASSERT_TRUE(Drag(5, 10) && Drag(5, 11) && AutoMove());
    }
};

TEST_F(FreeCellSavedGameTest, TheFileHoldsEveryPileTwiceAndNamesTheFoundationsInTheMap) {
    PlayOpening();
    const Json file = ReadJson(folder / kFileName);
    EXPECT_EQ(MemberNames(file),
              (Lines{"seed", "time", "cardMap", "cardCollectionMap", "tableauPiles", "freeCells", "finishedPiles",
                     "Version", "GameState", "GameType", "EventHistories", "TotalFreeCell", "TotalEmptyTableau"}));

    const Json& map = file["cardCollectionMap"];
    EXPECT_EQ(fmt::to_string(fmt::join(MemberNames(map), " ")), "0 1 2 3 4 5 6 7 10 11 12 13 20 21 22 23");
    EXPECT_EQ(map["10"], file["freeCells"][0]);
    EXPECT_THAT(map["10"].dump(),
                StartsWith(R"({"_id":10,"_canAddIfEmpty":true,"_rule":0,"_maxCard":1,"_items":[45])"));
    // substr(1) drops the opening brace, so the expected text is the plain foundation with $type
    // put in front. The free cell above is equal in both places without one.
    EXPECT_EQ(map["20"].dump(),
              R"({"$type":"Solitaire.FreeCell.FreeCellFinishPile",)" + file["finishedPiles"][0].dump().substr(1));
    // The third turn took card 29, the ace of clubs, from column 5 to foundation 20.
    EXPECT_EQ(file["EventHistories"][2].dump(), R"([{"$type":"fmv","c":[29],"f":5,"t":20}])");
    EXPECT_EQ(file["Version"], 3);
    EXPECT_EQ(file["TotalFreeCell"], 2);
}

TEST_F(FreeCellSavedGameTest, TheMapsCopiesAndTheTotalsAreNotBelieved) {
    PlayOpening();
    Json file = ReadJson(folder / kFileName);
    file["cardCollectionMap"] = {{"99", file["tableauPiles"][0]}, {"0", nullptr}};
    file["TotalFreeCell"] = "many";
    Files::Write(folder / kFileName, file.dump());

    FreeCellRig restarted;
    ASSERT_TRUE(restarted.Load());
    EXPECT_EQ(restarted.Table(), Table());
    // Foundation 21 is empty and cell 10 holds a three, so a refusal shows that the foundation
    // keeps its rule though the map no longer names its type.
    EXPECT_FALSE(restarted.Game().Pile(21).CanAdd(restarted.Pick(10).collection));
}

TEST_F(FreeCellSavedGameTest, AGameThatDoesNotAddUpCountsAsNone) {
    PlayOpening();
    const Json none = Json::array();
    // Each inner list is one damage, its paths changed together. The one with four paths moves
    // card 37 into the first cell: no card is lost and the history is emptied, so what remains
    // wrong is two cards in a cell for one. A first move from 8 names no pile, as the ids jump
    // from 7 to 10.
    CheckDamagesAreNoticed<FreeCellRig>(*this, {
                                                   {{"/seed", 0}},
                                                   {{"/seed", 1'000'001}},
                                                   {{"/GameState", 3}},
                                                   {{"/cardMap/0/b", false}},
                                                   {{"/cardMap/29/r", 2}},
                                                   {{"/cardCollectionMap/20/$type", "fmv"}},
                                                   {{"/freeCells/0/_maxCard", 2}},
                                                   {{"/finishedPiles/0/_id", 21}},
                                                   {{"/finishedPiles/0/_size", 0}},
                                                   {{"/freeCells/0/_items/1", 37},
                                                    {"/freeCells/0/_size", 2},
                                                    {"/freeCells/1/_size", 0},
                                                    {"/EventHistories", none}},
                                                   {{"/EventHistories/2/0/f", 10}},
                                                   {{"/EventHistories/2/0/t", 21}},
                                                   {{"/EventHistories/0/0/f", 8}},
                                               });
}

TEST_F(FreeCellSavedGameTest, LongRandomPlaySurvivesARestartAtEveryTurnAndUndoesToTheDeal) {
    // 1'000'000 is the highest seed a save may carry, as 1'000'001 is refused above.
    for (const int seed : {3, 164, 1'000'000}) CheckLongRandomPlay<FreeCellRig>(seed, 400);
}

}  // namespace
