// What the statistics pages of both games are made of: blocks of rows, each a caption and a figure, and a page that
// redraws its blocks whenever the record is saved and asks before it resets any.
#pragma once

#include <initializer_list>
#include <string>

#include "cardgame/ui/kit.h"
#include "shell/prompts/standard_dialog.h"

namespace Solitaire {

// The figures of a record, as its rows show them. `games` counts the games that a figure is made of: until a game has
// been played there is nothing to show, and every row reads "-"; the times, moves and scores come from won games
// alone, so they read "-" until a game is won, where a 0 would pass for a figure.
namespace StatisticsText {

inline constexpr const char* kNone = "-";

std::string Count(int games, int value);
std::string WinPercentage(int gamesPlayed, int gamesWon);
std::string Truncated(int games, float value);  // toward zero
std::string Time(int games, int seconds);
std::string TruncatedTime(int games, float seconds);

}  // namespace StatisticsText

// One block of rows. A row's text is its caption, a tab stop to the middle, and the figure.
class StatisticsBlockUI : public Component {
public:
    UI::Button& ButtonReset() const { return *_buttonReset; }

protected:
    // A row that only one game has, and where the block keeps it.
    struct OwnRow {
        Handle<UI::Text>* label;
        const char* name;
    };

    // For builders: the block's panel, and on it the game's block.
    template <class Block>
    static Block& BuildPanel(Object& root) {
        BuildPanelFrame(root);
        return root.Add<Block>();
    }

    // For builders: a header with the title and the reset button, and the rows that both games have, with the game's
    // own after the win percentage. Returns the title.
    UI::Text& BuildContent(std::string title, std::initializer_list<OwnRow> ownRows = {});

    static void Show(UI::Text& row, const char* caption, const std::string& value);

    // The rows that both games have. Statistics is either game's record of one kind of deal.
    template <class Statistics>
    void ShowSharedRows(const Statistics& statistics) {
        using namespace StatisticsText;
        const int played = statistics.gamesPlayed, won = statistics.gamesWon;
        Show(*_gamesPlayed, "Games played <pos=50%>", Count(played, played));
        Show(*_gamesWon, "Games won <pos=50%>", Count(played, won));
        Show(*_gamesLost, "Games lost <pos=50%>", Count(played, statistics.gamesLost));
        Show(*_winPercentage, "Win percentage <pos=50%>", WinPercentage(played, won));
        Show(*_bestTime, "Best time <pos=50%>", Time(won, statistics.bestTime));
        Show(*_averageTime, "Average time <pos=50%>", TruncatedTime(won, statistics.averageTime));
        Show(*_worstTime, "Worst time <pos=50%>", Time(won, statistics.worstTime));
        Show(*_bestMoves, "Best moves <pos=50%>", Count(won, statistics.bestMoves));
        Show(*_averageMoves, "Average moves <pos=50%>", Truncated(won, statistics.averageMoves));
        Show(*_currentWinStreak, "Current win streak <pos=50%>", Count(played, statistics.currentWinStreak));
        Show(*_longestWinStreak, "Longest win streak <pos=50%>", Count(played, statistics.longestWinStreak));
    }

    Handle<UI::Button> _buttonReset;
    Handle<UI::Text> _gamesPlayed, _gamesWon, _gamesLost, _winPercentage;
    Handle<UI::Text> _bestTime, _averageTime, _worstTime;
    Handle<UI::Text> _bestMoves, _averageMoves;
    Handle<UI::Text> _currentWinStreak, _longestWinStreak;

private:
    static void BuildPanelFrame(Object& root);
    // One that wraps, as the tab stop needs a width to work with.
    static Handle<UI::Text> BuildRow(Object& rows, std::string name);
};

class StatisticsContent : public Component {
protected:
    StatisticsContent(StandardDialog& standardDialog, Object& transformContent)
        : _standardDialog(&standardDialog), _transformContent(&transformContent) {}

    // A block from the template, under the content, whose reset button calls reset.
    template <class Block>
    Block& AddBlock(const Template<Block>& blockTemplate, Callback<> reset) {
        Block& block = blockTemplate.Instantiate(&*_transformContent);
        block.ButtonReset().onClick.Add(std::move(reset));
        return block;
    }

    // Redraws now and after every save of the record.
    void Follow(GameCore::Data& record);
    virtual void UpdateStatistics() = 0;

    // The standard dialog's question; only its accept resets.
    void AskToReset(std::string content, Callback<> reset);

    Handle<StandardDialog> _standardDialog;
    Handle<Object> _transformContent;
};

}  // namespace Solitaire
