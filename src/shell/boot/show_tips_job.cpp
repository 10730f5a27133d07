/*
 * Draws one tip at random and shows it behind a bold heading. Nothing remembers the last draw, so
 * the same tip can come up in two runs in a row.
 */
#include "shell/boot/show_tips_job.h"

#include <array>
#include <string>

#include "platform/core/random.h"

namespace Solitaire {
namespace {

// The size follows from the list, so a new tip needs no other change. Mind the commas:
// neighbouring literals without one join into a single tip, as the last entry does on purpose.
constexpr std::array kTips = {
    "Enable \"Game Assistant\" in the Setting makes your life easier.",
    "Change the \"Number Of Suits\" at anytime in the Setting menu.",
    "1 Suit and 2 Suits game are solvable, keep trying and beat the game.",
    "You can change the Spider layout in the Setting menu.",
    "You can send feedback to us in the <nobr>\"Setting > About\"</nobr> section.",
    "You can report a bug to us in the <nobr>\"Setting > About\"</nobr> section.",
    "Trying to clear a column as soon as possible is one of the best stragegy.",
    "At early game, you can move cards around to reveal the card under, then use Undo to undo the action.",
    "We love Spider and we afraid of spiders too.",
    "Fun fact - Jumping spiders can jump up to 50x their own length.",
    "Abandoned spider webs are called cobwebs.",
    "When a spider travels, it always has four legs touching the ground and four legs off the ground at any given "
    "moment.",
};

}  // namespace

void ShowTipsJob::Execute() {
    // The heading is made a std::string because two plain character pointers can not be added.
    _textTips->SetText(std::string("<b>Tips</b>: ") + kTips[Random::Index(kTips.size())]);
}

}  // namespace Solitaire
