// The dialog that closes a won game, the same in both games but for the figures it lists. It slides its figures in one
// after another, flies the experience gained into the rank badge as a burst of icons, fills the experience bar level
// by level (with the badge's own show when a level brings a new rank), and throws confetti. Its buttons start a new
// game or share the deal as a link.
//
// Both games list the game number, its time and the best time, the games played and won and the win percentage; a game
// with a score (Spider) names its own figures, which stand after the game number, and fills them at each win.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/pipeline/card_game_data.h"
#include "cardgame/pipeline/game_statistics.h"
#include "cardgame/ui/base_dialog.h"
#include "cardgame/ui/controls.h"
#include "cardgame/ui/shared_ui_config.h"
#include "platform/ui/canvas.h"
#include "platform/ui/particle_system.h"
#include "shell/config/config_records.h"
#include "table/game_books.h"

namespace Solitaire {

// A figure of the table: its id, and its title as shown.
struct StatisticsCellInfo {
    std::string id;
    std::string title;
};

// The texts of the figures.
std::string GameNumberText(int seed);
std::string WinPercentageText(int gamesWon, int gamesPlayed);  // "50.00%"

// The link to a deal, and the message that goes with it.
std::string ShareGameLink(const AppInfos& infos, int seed);
std::string ShareGameMessage(const AppInfos& infos, int seed, int time, const std::string& link);

// Opens the share sheet with the deal's message, and its short link when the app services make one in time. The long
// link stands in when they cannot.
void ShareGame(int seed, int time);

class BaseWinGameDialog : public BaseDialog {
public:
    void OnNewGameClicked();
    void OnShareClicked();

    // For developers: the figures and the reward again, on what is shown.
    void TestAnim();
    // For developers: the game on the table won at once (see DeclareWin).
    void TestWinGame();

    // From the frame after Show until the animation ends.
    bool IsAnimating() const { return _animationSeq != nullptr; }

    // What a figure shows; empty for an id that there is none of.
    std::string ValueOf(const std::string& id) const;

protected:
    explicit BaseWinGameDialog(const std::vector<StatisticsCellInfo>& ownCells);

    // Makes the panel and its parts on the dialog's object.
    static void BuildParts(BaseWinGameDialog& dialog);

    // The game's own figures' values by id; the gain is the last win's.
    void ShowWin(const CardGameData& game, const GameStatistics& statistics,
                 std::map<std::string, std::string> ownValues, const ExperienceGain& gain);

private:
    friend class WinGameDialogShape;

    void LazyInitCells();
    void AddCell(const std::string& id, const std::string& title);

    Routine PlayWinAnimation();
    Tween::SequencePtr PlayCellAnimation();
    Tween::SequencePtr PlayRewardAnimation();
    Tween::SequencePtr AnimateLevel(int level);
    Tween::SequencePtr AnimateRankUp(const RankInfo& next);

    // Where the middle of a rectangle lies on the layer of the flying icons, in canvas units.
    glm::vec2 OnFlightLayer(const UI::RectTransform& rect) const;
    // A distance of the table's world as long on the layer of the flying icons, at the panel's full size.
    float WorldToFlightLayer(float distance) const;
    float FillOf(int xp, int level) const;
    void ShowRank(const RankInfo& rank);
    void Slide(Tween::Timeline& sequence, float at, UI::Graphic& graphic, float alpha) const;
    void RemoveBadgeEffects();

    // Parts.
    Template<StatisticsCellUI> _statisticsCellTemplate;
    Handle<Object> _transformContent;
    Handle<UI::ParticleSystem> _particle;
    Handle<UI::Image> _xpFillBar;
    Handle<UI::Image> _xpIcon;
    Handle<UI::CanvasGroup> _rewardGroup;
    Handle<UI::Text> _textRewardAmount;
    Handle<UI::Image> _imgBadge;
    Handle<UI::Image> _imgHalo;
    Handle<UI::Image> _imgHaloBurst;
    Handle<UI::Text> _textLevel;
    Handle<UI::Text> _textTitle;
    Handle<UI::RectTransform> _rankTransform;
    Handle<UI::RectTransform> _flightLayer;
    Handle<Object> _body;  // the figures and the reward: a column, or in a low window two

    // State.
    std::vector<StatisticsCellInfo> _cellInfos;
    std::map<std::string, Handle<StatisticsCellUI>> _cacheCells;
    std::vector<Handle<StatisticsCellUI>> _cells;
    SharedUIConfig::WinGameDialog _config;
    glm::vec2 _defaultTitleAnchorPos{0};
    glm::vec2 _defaultLevelAnchorPos{0};
    Tween::SequencePtr _animationSeq;
    const LevelConfig* _levelConfig = nullptr;
    ExperienceGain _gain;
    int _seed = 0;
    int _time = 0;
    bool _isInitialised = false;
};

}  // namespace Solitaire
