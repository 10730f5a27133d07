// What the replay's tests stand on: a real deal with the solver's win of it, written as the game server sends it, and a
// presentation that notes what the replay's board would show.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "persistence/json_node.h"
#include "platform/core/files.h"
#include "spider/rules/deal_cards_command.h"
#include "spider/rules/move_cards_command.h"
#include "spider/rules/reveal_card_command.h"
#include "spider/solver/spider_solver.h"
#include "spider/table/replay_board.h"
#include "spider/table/spider_game_shared_data.h"
#include "support/card_text.h"

namespace Testing {

using namespace Solitaire;
using namespace Solitaire::Spider;

// A one-suit deal that the solver wins in a hundred or so steps.
inline constexpr int kSolvedSeed = 10'000'010;

// The solution of kSolvedSeed: one line per turn of the solver, its commands without the score.
inline std::string SolutionText(const Files::Path& scratchFolder) {
    Solver::SpiderSolver solver(kSolvedSeed, scratchFolder, 1'000'000);
    if (solver.Run() != Solver::SpiderSolver::Outcome::Won) throw std::logic_error("The solver lost its known deal");
    const std::vector<Files::Path> results = Files::List(solver.CreateSubFolder());
    std::vector<UndoStep> steps;
    GameCore::FromJson(Files::Read(results.at(0)), steps, Solver::SpiderSolver::serializerSettings());

    std::vector<std::string> lines;
    for (const UndoStep& step : steps) {
        std::vector<std::string> commands;
        for (const RequestPtr& command : step) {
            if (const auto* move = As<Spider::MoveCardsCommand>(*command)) {
                commands.push_back(fmt::format("mv:{}:{}:{}", fmt::join(move->cardIds, ","), move->fromCollectionId,
                                               move->toCollectionId));
            } else if (const auto* reveal = As<RevealCardCommand>(*command)) {
                commands.push_back(fmt::format("rv:{}", reveal->cardId));
            } else if (const auto* deal = As<DealCardsCommand>(*command)) {
                commands.push_back(fmt::format("d:{}", deal->pileId));
            }
        }
        lines.push_back(fmt::format("{}", fmt::join(commands, ";")));
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

// Every pile, bottom card first, face-down cards with a minus.
inline std::string Layout(const SpiderGameData& game) {
    std::string layout;
    for (const auto& [id, pile] : game.cardCollectionMap) layout += fmt::format("{}: {}\n", id, Text(*pile));
    return layout;
}

template <class Event>
struct Noter final : EventHandler<Event, SpiderGameSharedData> {
    using Note = std::function<void(const Event&, Noter&)>;
    explicit Noter(Note note) : note(std::move(note)) {}
    void Handle(const Event& event) override { note(event, *this); }

    SpiderGameSharedData& Shared() const { return this->Data(); }
    int Version() const { return this->DataSource().Data().Version; }

    Note note;
};

// A line for each event. With a time, a move also waits that long in the replay's animation queue, as a real one
// would, and notes "landed" when it is over.
inline ReplayBoard::Presentation NotingPresentation(std::vector<std::string>& lines, float moveTime = 0) {
    return [&lines, moveTime](IGameHub& hub) {
        const auto sign = [](bool isReverse) { return isReverse ? "un" : ""; };
        hub.Register<Noter<NewGameEvent>>([&](const NewGameEvent&, auto&) { lines.push_back("new game"); });
        hub.Register<Noter<UpdateBoardEvent>>([&](const UpdateBoardEvent&, auto&) { lines.push_back("redraw"); });
        hub.Register<Noter<MoveCardsEvent>>([&, sign, moveTime](const MoveCardsEvent& e, auto& noter) {
            lines.push_back(fmt::format("{}move {} {}>{}", sign(e.isReverse), e.cardIds.Count(), e.fromCollectionId,
                                        e.toCollectionId));
            if (moveTime <= 0) return;
            auto flight = Tween::Sequence();
            flight->AppendInterval(moveTime).AppendCallback([&] { lines.push_back("landed"); });
            noter.Shared().animController.Enqueue(flight, e.isReverse ? 0 : noter.Version());
        });
        hub.Register<Noter<RevealCardEvent>>([&, sign](const RevealCardEvent& e, auto&) {
            lines.push_back(fmt::format("{}reveal {}", sign(e.isReverse), e.cardId));
        });
        hub.Register<Noter<DealCardsEvent>>([&, sign](const DealCardsEvent& e, auto&) {
            lines.push_back(fmt::format("{}deal {}", sign(e.isReverse), e.pileId));
        });
    };
}

}  // namespace Testing
