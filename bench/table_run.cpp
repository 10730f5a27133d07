// Each game played in a harness at `WindowSize()`, as a player meets it for the first time: the first deal, the sheets
// and their tabs each opened once, a winning game by touch, and the deal after the win. For each moment it writes the
// slowest frame that it took, from the events to the painted picture.

#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>

#include <fmt/core.h>

#include "freecell/freecell_rig.h"
#include "freecell/rules/new_game_action.h"
#include "freecell/table/freecell_game.h"
#include "platform/core/preferences.h"
#include "program_runs.h"
#include "spider/rules/deal_cards_command.h"
#include "spider/rules/move_cards_command.h"
#include "spider/rules/solution_text.h"
#include "spider/rules/solved_matches_data.h"
#include "spider/table/spider_game.h"
#include "table_runs.h"

namespace Bench {
namespace {

using namespace Solitaire;

// A harness is a test fixture; here it only plays.
template <class Program>
struct Played final : Program {
    void TestBody() override {}
};

// The slowest frame of each moment, in milliseconds.
class Moments {
public:
    explicit Moments(Testing::Harness& harness) : _harness(harness) {}

    // What has run since the last moment was noted belongs to none.
    void Begin() { _harness.TakeSlowestFrame(); }
    void End(const std::string& moment) {
        double& slowest = _slowest[moment];
        slowest = std::max(slowest, 1000 * _harness.TakeSlowestFrame());
    }

    void Write() const {
        for (const auto& [moment, milliseconds] : _slowest)
            std::cout << "frame_ms." << moment << ' ' << milliseconds << '\n';
    }

private:
    Testing::Harness& _harness;
    Figures _slowest;
};

// Each sheet, and each of its tabs, opened for the first time and left to slide in.
template <class Program>
void OpenEverySheet(Program& game, Moments& moments) {
    const auto open = [&](const char* control, const char* moment) {
        moments.Begin();
        game.Tap(control);
        game.RunSeconds(0.6);
        moments.End(moment);
    };
    open("setting", "settings_sheet");
    open("setting_tab_statistic", "statistics_tab");
    open("setting_tab_about", "about_tab");
    open("setting_tab_setting", "settings_tab");
    open("sheet_close", "sheet_closing");
    open("theme", "themes_sheet");
    open("theme_tab_cardfront", "faces_tab");
    open("theme_tab_cardback", "backs_tab");
    open("theme_tab_background", "table_tab");
    open("sheet_close", "sheet_closing");
}

// A copy of the data folder as the next start of the program would find it.
template <class Program>
void LeaveSavedGame(Program& game, const std::filesystem::path& folder) {
    game.Settle();
    Preferences::Save();
    std::filesystem::remove_all(folder);
    std::filesystem::copy(game.folder, folder, std::filesystem::copy_options::recursive);
    std::cout << "saved.seed " << game.Data().seed << "\nsaved.version " << game.Data().Version << '\n';
}

// The winning move lands, the cards celebrate, and the dialog counts up its figures; then the next deal.
template <class Program>
void FinishTheWin(Program& game, Moments& moments) {
    game.RunUntil([&] { return game.IsShown("Win dialog/Panel"); }, 60);
    if (game.Data().GameState != GameState::Ended) throw std::runtime_error("The solution did not win");
    game.RunSeconds(6);
    moments.End("win");

    moments.Begin();
    game.Tap("win_new_game");
    game.Settle();
    moments.End("deal");
}

template <class Program>
void Finish(Program& game, Moments& moments) {
    moments.Write();
    std::cout << "exceptions " << game.TakeExceptions().size() << "\npeak_mb " << PeakResidentMegabytes() << '\n';
}

// A touch of a winning game, and the moment that its landing is noted under.
struct Touch {
    std::function<void()> play;
    const char* moment;
};

// The winning game, touch by touch, with a copy of the saved game half-way. The last touch's landing belongs to the
// win.
template <class Program>
void PlayToTheWin(Program& game, Moments& moments, const std::vector<Touch>& touches,
                  const std::filesystem::path& saveTo) {
    for (size_t i = 0; i < touches.size(); ++i) {
        if (i == touches.size() / 2) LeaveSavedGame(game, saveTo);
        moments.Begin();
        touches[i].play();
        if (i + 1 == touches.size()) break;
        game.Settle();
        moments.End(touches[i].moment);
    }
    FinishTheWin(game, moments);
    Finish(game, moments);
}

void PlaySpider(const std::filesystem::path& saveTo) {
    Played<Spider::SpiderGame> game;
    Moments moments(game);
    game.Resize(WindowSize().x, WindowSize().y);

    moments.Begin();
    game.Start();
    moments.End("start_up");

    // The first deal of one suit is the tutorial's first, whose solution is stored.
    moments.Begin();
    game.Tap("1 Suit");
    game.Tap("select_difficulty_play");
    game.RunUntil([&] { return game.Data().GameState != GameState::NotInitialized; });
    game.Settle();
    moments.End("first_deal");

    OpenEverySheet(game, moments);

    const auto match = Record<Spider::SolvedMatchesData>().GetSolvedMatchData(game.Data().seed);
    if (!match) throw std::runtime_error("The first deal has no stored solution");
    std::vector<Touch> touches;
    for (const auto& step : Spider::ParseSolution(match->solveSteps)) {
        for (const auto& command : step->commands) {
            if (const auto* move = dynamic_cast<const Spider::MoveCardsCommand*>(command.get())) {
                if (!Spider::SpiderConstant::IsTableauPile(move->toCollectionId)) continue;
                touches.push_back(
                    {[&game, card = move->cardIds[0], to = move->toCollectionId] { game.DragCard(card, to); }, "move"});
            } else if (dynamic_cast<const Spider::DealCardsCommand*>(command.get())) {
                touches.push_back({[&game] { game.TapStock(); }, "row_dealt"});
            }
        }
    }
    PlayToTheWin(game, moments, touches, saveTo);
}

void PlayFreeCell(const std::filesystem::path& saveTo) {
    Played<FreeCell::FreeCellGame> game;
    Moments moments(game);
    game.Resize(WindowSize().x, WindowSize().y);

    // As in Spider, the start-up's frames are not the deal's.
    moments.Begin();
    game.Start();
    moments.End("start_up");

    moments.Begin();
    game.Settle();
    moments.End("first_deal");

    OpenEverySheet(game, moments);

    moments.Begin();
    game.Game().GameHub().template Process<FreeCell::NewGameAction>(1, GameType::Random);
    game.Settle();
    moments.End("deal");

    std::vector<Touch> touches;
    std::istringstream solution(FreeCell::kSolutionOfDealOne);
    for (std::string move; solution >> move;) {
        touches.push_back(
            {[&game, move] { game.DragCard(game.CardNamed(move.substr(0, 2)), std::stoi(move.substr(3))); }, "move"});
    }
    PlayToTheWin(game, moments, touches, saveTo);
}

}  // namespace

void PlayTable(const std::string& game, const std::filesystem::path& saveTo) {
    if (game == "spider") return PlaySpider(saveTo);
    if (game == "freecell") return PlayFreeCell(saveTo);
    throw std::invalid_argument("No game " + game);
}

}  // namespace Bench
