/*
 * Takes solution text apart by repeated splitting: lines into steps, steps into commands, commands
 * into fields, and a move's first argument into card ids. ParseCommand returns null for an unknown
 * kind, which ParseSolution drops. An exception from Number ends the whole parse, so no partial
 * solution is returned.
 */
#include "spider/rules/solution_text.h"

#include <fmt/core.h>

#include "platform/core/strings.h"
#include "spider/rules/deal_cards_command.h"
#include "spider/rules/move_cards_command.h"
#include "spider/rules/reveal_card_command.h"

namespace Solitaire::Spider {
namespace {

using Strings::Split;

int Number(std::string_view field) {
    if (const auto number = Strings::ParseInt(field)) return *number;
    throw std::invalid_argument(fmt::format("The solution has \"{}\" where a number belongs", field));
}

std::shared_ptr<Command> ParseCommand(std::string_view text) {
    std::vector<std::string_view> fields = Split(text, ':');
    // Short commands are padded so that every index below exists, and a missing number reaches
    // Number as an empty field. Fields after the fourth are cut off.
    fields.resize(4, "");

    if (fields[0] == "d") return std::make_shared<DealCardsCommand>(Number(fields[1]));
    if (fields[0] == "rv") return std::make_shared<RevealCardCommand>(Number(fields[1]));
    if (fields[0] != "mv") return nullptr;

    CardIds cardIds;
    for (const std::string_view id : Split(fields[1], ',')) cardIds.Add(Number(id));
    return std::make_shared<MoveCardsCommand>(cardIds, Number(fields[2]), Number(fields[3]));
}

}  // namespace

std::vector<std::shared_ptr<ReplayGameStepAction>> ParseSolution(std::string_view solveSteps) {
    std::vector<std::shared_ptr<ReplayGameStepAction>> steps;
    for (const std::string_view line : Split(solveSteps, '\n')) {
        // The step is added before its commands are known, so a line without any still keeps its
        // place.
        const auto& step = steps.emplace_back(std::make_shared<ReplayGameStepAction>());
        for (const std::string_view text : Split(line, ';')) {
            if (auto command = ParseCommand(text)) step->commands.push_back(std::move(command));
        }
    }
    return steps;
}

}  // namespace Solitaire::Spider
