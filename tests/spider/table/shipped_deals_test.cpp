/*
 * Plays the deals that ship with the game through the real rules and checks that their lists fit
 * together. ShippedDeals reads a list from the assets, and ExpectWon deals each seed in a new rig
 * and replays its solution, comparing each step with what the game recorded. The second test needs
 * no play: it compares seeds across the lists and with the tutorial config.
 */
#include <set>

#include "platform/core/application.h"
#include "spider/rules/solution_text.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/rules/spider_utils.h"
#include "spider/rules/tutorial_config.h"
#include "spider/solver/spider_solver.h"
#include "spider/spider_rig.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Solitaire::Spider;

std::vector<SolvedMatchData> ShippedDeals(const std::string& name) {
    std::vector<SolvedMatchData> deals;
    GameCore::FromJson(Files::Read(Application::AssetsPath() / "deals" / (name + ".json")), deals);
    return deals;
}

// What a step did, as a solution writes it: the score is not part of one.
std::string StepText(const UndoStep& step) {
    // Both sides of the comparison pass through here and the same serializer settings, so equal
    // text means equal commands in equal order.
    UndoStep kept;
    std::ranges::copy_if(step, std::back_inserter(kept),
                         [](const auto& command) { return !dynamic_cast<const UpdateScoreCommand*>(command.get()); });
    return GameCore::ToJson(kept, Solver::SpiderSolver::serializerSettings());
}

struct ShippedDealsTest : Sandbox {
    // Each step is played as the player would, by the rules, which must agree with all that the text says it does.
    static void ExpectWon(const SolvedMatchData& deal) {
        SpiderRig rig;
        rig.NewGame(deal.seed);
        const auto steps = ParseSolution(deal.solveSteps);
        int moves = 0;
        for (size_t i = 0; i < steps.size(); ++i) {
            const UndoStep step(steps[i]->commands.begin(), steps[i]->commands.end());
            // The first command is read below, so an empty step has to stop here.
            ASSERT_FALSE(step.empty()) << deal.seed << " at step " << i;
            // The first command tells the kind of step: a move of cards is dragged, and anything
            // else is played as a deal from the stock.
            if (const auto* move = dynamic_cast<const Solitaire::Spider::MoveCardsCommand*>(step.front().get())) {
                ASSERT_TRUE(rig.Drag(move->fromCollectionId, move->toCollectionId, move->cardIds.Count()))
                    << deal.seed << " at step " << i;
                ++moves;
            } else {
                ASSERT_TRUE(rig.Deal()) << deal.seed << " at step " << i;
            }
            // Playing may add commands of its own, such as turning a card up, and the text must
            // hold the same ones.
            ASSERT_EQ(StepText(rig.Game().EventHistories.back()), StepText(step)) << deal.seed << " at step " << i;
        }
        EXPECT_TRUE(rig.Game().IsWon()) << deal.seed;
        // Steps include the deals from the stock and moves do not: 100 steps with 5 deals mean a
        // move count of 95.
        EXPECT_EQ(deal.stepToSolve, static_cast<int>(steps.size())) << deal.seed;
        EXPECT_EQ(deal.move, moves) << deal.seed;
    }
};

TEST_F(ShippedDealsTest, EveryShippedSolutionWinsItsDeal) {
    for (const char* name : {"1", "2", "4", "tutorial"}) {
        for (const SolvedMatchData& deal : ShippedDeals(name)) ExpectWon(deal);
    }
}

TEST_F(ShippedDealsTest, ThereAreEnoughDealsOfEachSuitCountAndTheTutorialsAreNotAmongThem) {
    TutorialConfig tutorial;
    GameCore::FromJson(Files::Read(Application::AssetsPath() / "config/tutorialConfig.json"), tutorial);
    std::set<int> served;
    // The second number is the least the list may hold.
    for (const auto& [suits, least] : {std::pair(1, 200), std::pair(2, 200), std::pair(4, 100)}) {
        const auto deals = ShippedDeals(std::to_string(suits));
        EXPECT_GE(deals.size(), least);
        for (const SolvedMatchData& deal : deals) {
            EXPECT_TRUE(SpiderUtils::IsValidSeed(deal.seed) && SpiderUtils::GetNumberOfSuits(deal.seed) == suits)
                << deal.seed;
            // The set spans all three lists, and insert reports false for a seed seen before.
            EXPECT_TRUE(served.insert(deal.seed).second) << deal.seed;
        }
        EXPECT_THAT(tutorial.GetSeeds(suits), SizeIs(tutorial.tutorialStep));
        for (const int seed : tutorial.GetSeeds(suits)) {
            EXPECT_EQ(SpiderUtils::GetNumberOfSuits(seed), suits);
            // The list of the same suit count is enough to look in, since the line above ties the
            // seed to it.
            EXPECT_FALSE(served.contains(seed)) << seed;
        }
    }

    std::vector<int> tutorialSeeds;
    for (const SolvedMatchData& deal : ShippedDeals("tutorial")) tutorialSeeds.push_back(deal.seed);
    std::vector<int> configured = tutorial.oneSuit;
    configured.insert(configured.end(), tutorial.twoSuits.begin(), tutorial.twoSuits.end());
    configured.insert(configured.end(), tutorial.fourSuits.begin(), tutorial.fourSuits.end());
    // The vectors are compared in order, so the tutorial file must list its deals as the config
    // does: one suit, then two, then four.
    EXPECT_EQ(tutorialSeeds, configured);
}

}  // namespace
