// The back key while a pop-up is open, in both games started as a player starts them: it goes to the dialog in front,
// which does what its dismissing button does, or nothing when it offers no way out, and the sheets and the table
// behind it never act on it.

#include <memory>
#include <ostream>
#include <string>

#include <fmt/core.h>

#include "cardgame/pipeline/game_events.h"
#include "freecell/rules/statistics_data.h"
#include "freecell/table/freecell_game.h"
#include "shell/config/rate_data.h"
#include "shell/prompts/rate_me_dialog.h"
#include "shell/prompts/toast_notification.h"
#include "spider/rules/statistics_data.h"
#include "spider/table/spider_game.h"
#include "table/declared_win.h"
#include "table/rate_prompt.h"

namespace Solitaire {
namespace {

enum class Game { Spider, FreeCell };

class DialogBackKeyTest;

// A game's harness, which is a test of its own elsewhere, as a seat within this one.
template <class Program>
struct Seat final : Program {
    void TestBody() override {}
};

struct Case {
    const char* name;
    Game game;
    void (*open)(DialogBackKeyTest&);
    const char* dialog;           // shown once it is open
    bool stays;                   // the dialog is still there after the key
    bool undoes;                  // the last move is taken back: only by a dialog whose way out is an undo
    const char* after = nullptr;  // shown after the key
    void (*expect)(DialogBackKeyTest&) = nullptr;  // what else the key must not have done
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

class DialogBackKeyTest : public testing::TestWithParam<Case> {
public:
    Testing::Harness& Program() const { return *_program; }

    // Up to the consent, which a first start of Spider asks for, or up to the table.
    void Start() {
        if (GetParam().game == Game::Spider) {
            _program = std::make_unique<Seat<Spider::SpiderGame>>();
            Spider::AddScenes(Program().world);
        } else {
            auto freecell = std::make_unique<Seat<FreeCell::FreeCellGame>>();
            freecell->Start();
            _program = std::move(freecell);
        }
    }

    // Up to the difficulty, which a first start of Spider asks for after the consent.
    void StartSpider() {
        Start();
        auto& spider = static_cast<Spider::SpiderGame&>(Program());
        spider.RunUntil([&] { return spider.IsShown("gdpr_accept"); });
        spider.Tap("gdpr_accept");
        spider.RunUntil([&] { return spider.IsShown("select_difficulty_play"); });
        spider.RunSeconds(0.5);
    }

    // A table with one move made.
    void StartPlaying() {
        if (GetParam().game == Game::Spider) {
            StartSpider();
            auto& spider = static_cast<Spider::SpiderGame&>(Program());
            spider.Tap("select_difficulty_play");
            spider.Settle();
            spider.PlayHint();
        } else {
            Start();
            auto& freecell = static_cast<FreeCell::FreeCellGame&>(Program());
            freecell.Settle();
            freecell.PlayHint();
        }
        ASSERT_EQ(Table()->Hub().Data().GameState, GameState::Playing);
    }

    TableGameController* Table() const { return Program().world.Find<TableGameController>(); }
    BaseUIController& Interface() const { return *Program().world.Find<BaseUIController>(); }

    // The game's version, which every turn raises, an undo's too; -1 before a game is set up.
    int Version() const { return Table() && Table()->HasGame() ? Table()->Hub().Data().Version : -1; }

    void Open(const char* path, double seconds = 0.6) {
        Program().Tap(path);
        Program().RunSeconds(seconds);
    }

    // The first figure of each set, which a reset would clear.
    void SetGamesPlayed(int count) {
        if (GetParam().game == Game::Spider) {
            auto& statistics = Record<Spider::StatisticsData>();
            for (Spider::StatisticsSuit* each : {&statistics.oneSuit, &statistics.twoSuits, &statistics.fourSuits}) {
                each->gamesPlayed = count;
            }
        } else {
            Record<FreeCell::StatisticsData>().gamesPlayed = count;
        }
    }
    void ExpectGamesPlayed(int count) const {
        if (GetParam().game == Game::Spider) {
            const auto& statistics = Record<Spider::StatisticsData>();
            for (const Spider::StatisticsSuit* each :
                 {&statistics.oneSuit, &statistics.twoSuits, &statistics.fourSuits}) {
                EXPECT_EQ(each->gamesPlayed, count);
            }
        } else {
            EXPECT_EQ(Record<FreeCell::StatisticsData>().gamesPlayed, count);
        }
    }

private:
    std::unique_ptr<Testing::Harness> _program;
};

// --- The ways to open each

std::string Answer(RateResult result) {
    return fmt::format("answer {}", static_cast<int>(result));
}

void AskNewGame(DialogBackKeyTest& test) {
    test.StartPlaying();
    test.Open("new_game");
}

void RunOutOfMoves(DialogBackKeyTest& test) {
    test.StartPlaying();
    test.Table()->Hub().AddEvent(OutOfMovesEvent());
    test.Program().RunSeconds(0.6);
}

void OpenSettings(DialogBackKeyTest& test) {
    test.StartPlaying();
    test.Open("setting");
}

void AskToResetOverTheSheet(DialogBackKeyTest& test) {
    OpenSettings(test);
    test.SetGamesPlayed(7);
    test.Open("setting_tab_statistic");
    test.Open("setting_statistics_reset");
}

void Win(DialogBackKeyTest& test) {
    test.StartPlaying();
    ASSERT_TRUE(DeclareWin());
    Testing::Harness& program = test.Program();
    program.RunUntil([&] { return !test.Table()->IsWinAnimationPlaying() && program.IsShown("Win dialog/Panel"); });
    program.RunSeconds(1);
}

void AskToRate(DialogBackKeyTest& test) {
    test.StartPlaying();
    BaseUIController& ui = test.Interface();
    Testing::Lines& answers = test.Program().trace;
    ui.rateMeDialogTemplate.Instantiate(&ui.Owner()).Show([&answers](RateResult result) {
        answers.push_back(Answer(result));
        Table::RecordRateAnswer(result);
    });
    test.Program().RunSeconds(0.6);
}

void AskForARating(DialogBackKeyTest& test) {
    AskToRate(test);
    test.Open("rate_like");
}

void OfferTheSolution(DialogBackKeyTest& test) {
    test.StartPlaying();
    test.Open("view_solution");
}

void AskForTheDifficulty(DialogBackKeyTest& test) {
    test.StartSpider();
}

void TeachTheGame(DialogBackKeyTest& test) {
    test.StartSpider();
    test.Open("select_difficulty_howtoplay");
}

void AskForConsent(DialogBackKeyTest& test) {
    test.Start();
    test.Program().RunUntil([&] { return test.Program().IsShown("gdpr_accept"); });
    test.Program().RunSeconds(0.5);
}

void ShowAToast(DialogBackKeyTest& test) {
    test.StartPlaying();
    test.Interface().toastNotification->Show("#20000001", "Custom game will be played on next game", 3);
    test.Program().RunSeconds(0.7);
}

// --- What else must hold

void KeepsTheDeal(DialogBackKeyTest& test) {
    EXPECT_EQ(test.Table()->Hub().Data().GameState, GameState::Playing) << "no new deal";
    EXPECT_FALSE(test.Program().IsShown("view_solution_bottom_watchad"));
}

void KeepsTheStatisticsAndThenTheSheetGoes(DialogBackKeyTest& test) {
    test.ExpectGamesPlayed(7);
    const int version = test.Version();
    test.Program().PressBackKey();
    test.Program().RunSeconds(0.6);
    EXPECT_FALSE(test.Program().IsShown("Settings sheet"));
    EXPECT_EQ(test.Version(), version) << "the sheet took the second press";
}

void PutsTheRatingOff(DialogBackKeyTest& test) {
    EXPECT_THAT(test.Program().trace, testing::ElementsAre(Answer(RateResult::RateNotnow)));
    EXPECT_EQ(Record<RateData>().status, RateStatus::NotShowYet);
    EXPECT_THAT(test.Program().window.openedUrls, testing::IsEmpty());
}

void AnswersNothing(DialogBackKeyTest& test) {
    EXPECT_THAT(test.Program().trace, testing::IsEmpty());
}

void GivesNoSolution(DialogBackKeyTest& test) {
    EXPECT_FALSE(test.Program().IsShown("Replay"));
}

void SetsNoGameUp(DialogBackKeyTest& test) {
    EXPECT_FALSE(test.Table()->HasGame());
}

void DealsNothing(DialogBackKeyTest& test) {
    EXPECT_EQ(test.Table()->Hub().Data().GameState, GameState::Playing);
}

// The standard dialog serves the new-game question, the notice that no move is left and the reset of the statistics,
// which opens over the settings sheet.
const Case kCases[] = {
    {"SpiderNewGameQuestionCancels", Game::Spider, AskNewGame, "Standard dialog", false, false, nullptr, KeepsTheDeal},
    {"FreeCellNewGameQuestionCancels", Game::FreeCell, AskNewGame, "Standard dialog", false, false, nullptr,
     KeepsTheDeal},
    {"SpiderNoMoreMovesUndoes", Game::Spider, RunOutOfMoves, "Standard dialog", false, true},
    {"FreeCellNoMoreMovesUndoes", Game::FreeCell, RunOutOfMoves, "Standard dialog", false, true},
    {"SpiderResetQuestionCancelsOverTheSheet", Game::Spider, AskToResetOverTheSheet, "Standard dialog", false, false,
     "Settings sheet", KeepsTheStatisticsAndThenTheSheetGoes},
    {"FreeCellResetQuestionCancelsOverTheSheet", Game::FreeCell, AskToResetOverTheSheet, "Standard dialog", false,
     false, "Settings sheet", KeepsTheStatisticsAndThenTheSheetGoes},
    {"SpiderSheetCloses", Game::Spider, OpenSettings, "Settings sheet", false, false},
    {"FreeCellSheetCloses", Game::FreeCell, OpenSettings, "Settings sheet", false, false},
    {"SpiderWinDialogStays", Game::Spider, Win, "Win dialog/Panel", true, false, nullptr, DealsNothing},
    {"FreeCellWinDialogStays", Game::FreeCell, Win, "Win dialog/Panel", true, false, nullptr, DealsNothing},
    {"SpiderRatePromptWantsAnAnswer", Game::Spider, AskToRate, "Rate me", true, false, "Enjoying the game?",
     AnswersNothing},
    {"FreeCellRatingIsPutOff", Game::FreeCell, AskForARating, "Rate me", false, false, nullptr, PutsTheRatingOff},
    {"SpiderSolutionOfferIsDeclined", Game::Spider, OfferTheSolution, "Solution offer", false, false, nullptr,
     GivesNoSolution},
    {"SpiderDifficultyWantsAnAnswer", Game::Spider, AskForTheDifficulty, "Select difficulty", true, false, "Game mode",
     SetsNoGameUp},
    {"SpiderHowToPlayCloses", Game::Spider, TeachTheGame, "How to play", false, false, "Game mode", SetsNoGameUp},
    {"SpiderConsentWantsAnAnswer", Game::Spider, AskForConsent, "Consent", true, false},
    // Not a dialog: the banner takes no touches, and neither does it take the key.
    {"SpiderToastLetsTheTableUndo", Game::Spider, ShowAToast, "Toast/Banner", true, true},
};

TEST_P(DialogBackKeyTest, GoesToTheDialogInFrontAndNeverBehindIt) {
    const Case& test = GetParam();
    test.open(*this);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Program().IsShown(test.dialog));
    const int version = Version();

    Program().PressBackKey();
    Program().RunSeconds(1);
    EXPECT_EQ(Program().IsShown(test.dialog), test.stays);
    if (test.after) {
        EXPECT_TRUE(Program().IsShown(test.after)) << test.after;
    }
    EXPECT_EQ(Version() != version, test.undoes);
    if (test.expect) test.expect(*this);
}

INSTANTIATE_TEST_SUITE_P(BothGames, DialogBackKeyTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Solitaire
