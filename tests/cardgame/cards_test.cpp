/*
 * Tests card piles, run lookup, the random sequence and the column locks against fixed expected
 * values. The fixture turns short text such as "9H" into cards in a map it owns and then into a
 * pile; a leading minus makes a card face down. Tests that change a pile then compare its count,
 * text or JSON with what the rule, limit or size should leave.
 */
#include <gmock/gmock.h>

#include "cardgame/cards/list_as_stack.h"
#include "cardgame/cards/rng.h"
#include "cardgame/cards/sub_card_collection.h"
#include "cardgame/cards/tableau_lock.h"
#include "support/card_text.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire;
using enum CollectionRule;

struct CardsTest : Test {
    // Piles made in one test draw on the same map, so a run from one call can be tried on a pile
    // from another. The fixture is new for each test, so no cards carry over.
    CardCollection Pile(const std::string& text, CollectionRule rule = None) {
        CardCollection pile(cards, rule);
        pile.AddRange(AddCards(cards, text));
        return pile;
    }

    CardMap cards;
};

// The seam is the pile's last card against the run's first. 8S 7D fits on 9H, but 8S 6D fails
// inside the run. An empty pile skips both checks and takes even 2S KD, while an empty run is
// refused.
TEST_F(CardsTest, APileTestsARunAtTheSeamAndWithinUnlessItIsEmpty) {
    const struct {
        CollectionRule rule;
        const char *pile, *run;
        bool fits;
    } cases[] = {
        {BuildingDown, "9H", "8S 7D", true},
        {BuildingDown, "9H", "8S 6D", false},
        {BuildingDown, "9H", "TH", false},
        {BuildingDown, "", "2S KD", true},
        {BuildingDown, "", "", false},
        {SameColor | BuildingDown, "KD", "QH", true},
        {SameColor | BuildingDown, "KS", "QH", false},
        {AlternatingColors | BuildingDown, "9H", "8S 7D", true},
        {AlternatingColors | BuildingDown, "9H", "8S 7C", false},
        {SameSuit | BuildingUp, "AH", "2H", true},
        {SameSuit | BuildingUp, "AH", "2D", false},
        {None, "AH", "9C", true},
    };
    for (const auto& [rule, pileText, runText, fits] : cases) {
        SCOPED_TRACE(std::string(runText) + " on " + pileText);
        CardCollection pile = Pile(pileText, rule);
        const CardCollection run = Pile(runText);
        const int before = pile.Count();
        // CanAdd has to be asked first, because TryAdd changes the pile when the run fits.
        if (run.Count() == 1) {
            EXPECT_EQ(pile.CanAdd(run[0]), fits);
        }
        EXPECT_EQ(pile.TryAdd(run), fits);
        EXPECT_EQ(pile.Count(), before + (fits ? run.Count() : 0));
    }
}

TEST_F(CardsTest, TheLimitStopsAddingButNotInsertingAndAClosedPileStopsBoth) {
    const CardCollection others = Pile("8H TH");
    CardCollection full = Pile("9H", BuildingDown);
    full.SetMaxCard(1);
    // 8H would fit below 9H by rank, so only the limit of one card can refuse it here.
    EXPECT_FALSE(full.TryAdd(others[0]));
    EXPECT_FALSE(full.TryInsert(others[0]));
    // Inserting goes in under the pile's first card: TH before 9H builds down, 8H before 9H does
    // not. The limit is not applied, so the pile ends with two cards.
    EXPECT_TRUE(full.TryInsert(others[1]));
    EXPECT_EQ(Text(full), "TH 9H");

    CardCollection empty = Pile("");
    empty.SetMaxCard(1);
    EXPECT_FALSE(empty.CanAdd(others));
    empty.SetCanAddIfEmpty(false);
    EXPECT_FALSE(empty.CanAdd(others[0]));
    EXPECT_FALSE(empty.CanInsert(others.First()));
}

TEST_F(CardsTest, IsAllQualifiedUsesTheGivenRule) {
    EXPECT_FALSE(Pile("").IsAllQualified(None));
    EXPECT_TRUE(Pile("5H").IsAllQualified(SameSuit | BuildingUp));
    // The pile's own rule is the opposite of the one passed in, so a true result can only come
    // from the argument.
    EXPECT_TRUE(Pile("5H 4H 3H", BuildingUp).IsAllQualified(SameSuit | BuildingDown));
    EXPECT_FALSE(Pile("5H 4H 3D").IsAllQualified(SameSuit | BuildingDown));
}

TEST_F(CardsTest, TheHashTellsFacesApartButNotTwins) {
    EXPECT_EQ(Pile("").GetHashCode(), 1);
    EXPECT_EQ(Pile("AC").GetHashCode(), 2 * 314159 + 1);
    EXPECT_EQ(Pile("-9H").GetHashCode(), 2 * 314159 + 9400);
    // Each pass adds the three cards to the map anew, so equal hashes show that identity plays no
    // part.
    for (int twin = 0; twin < 2; ++twin) EXPECT_EQ(Pile("KS 9H 2D").GetHashCode(), -735673638);
}

TEST_F(CardsTest, MisuseThrows) {
    CardCollection pile = Pile("");
    EXPECT_THROW(pile.Last(), std::out_of_range);
    EXPECT_THROW(pile.RemoveAt(0), std::out_of_range);
    EXPECT_THROW(pile.Insert(1, 0), std::out_of_range);
    EXPECT_THROW(pile.CanAdd(-1), std::out_of_range);
    // out_of_range derives from logic_error, so this line alone would also accept the narrower
    // type.
    EXPECT_THROW(CardCollection().CanAdd(0), std::logic_error);
    EXPECT_THROW(SubCardCollection().Tableau(), std::logic_error);
    EXPECT_THROW(RankConverter::Convert(Rank::None), std::out_of_range);
    EXPECT_THROW(RankConverter::Convert(Rank::Joker), std::out_of_range);
    EXPECT_THROW(SuitConverter::Convert("CD"), std::out_of_range);

    std::vector<int> stack;
    Utils::ListAsStackExtension::Push(stack, std::vector<int>{});
    EXPECT_THROW(Utils::ListAsStackExtension::Pop(stack), std::out_of_range);
}

// Each round doubles the list, inserts one id and removes one, giving sizes 14, 28, 56 and 112.
// Doubling makes two 3s and the removal takes the first, so one is left for the next round to
// find. The absent 999 must be ignored.
TEST(CardIdsTest, BehavesTheSameOnBothSidesOfItsInlineCapacity) {
    CardIds ids{0, 1, 2, 3, 4, 5, 6};
    std::vector<int> model(ids.begin(), ids.end());
    for (int round = 0; round < 4; ++round) {
        const CardIds before = ids;
        // The list is its own source while it grows, so the model copies from the snapshot taken
        // before.
        ids.AddRange(ids);
        model.insert(model.end(), before.begin(), before.end());
        ids.Insert(1, 100 + round);
        model.insert(model.begin() + 1, 100 + round);
        ids.RemoveRange({999, 3});
        model.erase(std::ranges::find(model, 3));
        EXPECT_THAT(ids, ElementsAreArray(model));

        CardIds assigned = ids;
        assigned = before;
        EXPECT_EQ(assigned, before);
    }
}

// Only the first two of four stored items count, so 9 lands third and the spare zeros vanish on
// writing. A size larger than the item list is an error.
TEST_F(CardsTest, APileIsStoredAsAnObjectAndReadOnlyUpToItsSize) {
    CardCollection pile;
    GameCore::FromJson(R"({"_id":3,"_canAddIfEmpty":true,"_rule":16,"_maxCard":9,)"
                       R"("_items":[7,8,0,0],"_size":2,"_version":5})",
                       pile);
    pile.Add(9);
    EXPECT_EQ(GameCore::ToJson(pile), R"({"_id":3,"_canAddIfEmpty":true,"_rule":16,"_maxCard":9,)"
                                      R"("_items":[7,8,9],"_size":3,"_version":6})");
    EXPECT_THROW(GameCore::FromJson(R"({"_items":[7],"_size":2})", pile), GameCore::JsonError);
}

TEST_F(CardsTest, ARunReachesTheTopAndExpandsOverFaceUpCardsOnly) {
    const CardCollection pile = Pile("-TH 9H 8H 7H 6S 5S");
    const auto find = [&](int index) {
        return SubCardCollection::StartingAt(cards, pile[index], &pile, SameSuit | BuildingDown, true);
    };

    // From 5S the run expands down to 6S and stops at 7H, another suit. From 8H it breaks at 6S
    // before reaching the top, and its expansion ends above the face-down TH although the rank and
    // suit would fit.
    const SubCardCollection top = find(5), buried = find(2);
    EXPECT_TRUE(top.isSuccess);
    EXPECT_EQ(top.cardIndex, 5);
    EXPECT_EQ(Text(top.collection), "5S");
    EXPECT_EQ(Text(*top.expandCollection), "6S 5S");

    EXPECT_FALSE(buried.isSuccess);
    EXPECT_EQ(Text(*buried.expandCollection), "9H 8H 7H");

    EXPECT_FALSE(find(0).isSuccess);
    EXPECT_FALSE(SubCardCollection::StartingAt(cards, pile[5], nullptr, None, false).isSuccess);
}

TEST(CardTest, TextForm) {
    EXPECT_EQ(Card(Suit::Diamond, Rank::Ten, false).ToString(), "-T♦");
    EXPECT_EQ(Card(Suit::Spade, Rank::King, true).ToString(), "+K♠");
}

TEST(RngTest, TheSequenceIsFixedByTheSeed) {
    RNG rng(0);
    // Braces evaluate the three calls from left to right, which the expected order relies on.
    EXPECT_THAT((std::array{rng.next(), rng.next(), rng.next()}), ElementsAre(38, 7719, 21238));
}

TEST(TableauLockTest, AllMeansTheColumnsOnly) {
    TableauLock locks;
    EXPECT_FALSE(locks.IsLock(12));
    locks.LockAll();
    locks.Unlock({3});
    // LockAll reaches column 9 but not 10. In the same way UnlockAll leaves a lock on 12, which
    // has to be released by its own index.
    EXPECT_THAT((std::array{locks.IsLock(3), locks.IsLock(9), locks.IsLock(10)}), ElementsAre(false, true, false));

    locks.Lock({12});
    locks.UnlockAll();
    EXPECT_TRUE(locks.HasAnyLock());
    locks.Unlock({12});
    EXPECT_FALSE(locks.HasAnyLock());
}

}  // namespace
