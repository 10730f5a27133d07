// What the win dialog looks like: a light panel with the figures, the rank and its experience bar, and the two buttons.
// In a wide window the figures and the rank stand side by side, so that the panel also fits a low window; in any
// window the middle scrolls when it still does not fit.

#include "shell/prompts/prompt_builders.h"
#include "table/win_game_dialog.h"

namespace Solitaire {

using namespace Look;
using namespace Widgets;
using UI::Alignment;
using UI::Padding;

namespace {

constexpr float kNarrowWidth = 420;
constexpr float kWideWidth = 740;
constexpr float kTileSize = 104;
constexpr float kBadgeSize = 64;
constexpr float kBurstSize = 44;  // grows to two and a half times that
constexpr float kXPBarHeight = 10;

}  // namespace

// Puts the figures and the rank side by side while the window is wider than it is high.
class WinGameDialogShape final : public Component {
public:
    WinGameDialogShape(UI::RectTransform& panel, UI::LinearLayoutGroup& body) : _panel(&panel), _body(&body) {}

private:
    void OnLateFrame() override {
        const glm::vec2 room = UI::RectTransform::Of(Owner()).Size();
        const bool isWide = room.x > room.y && room.x >= kWideWidth * 0.8f;
        _body->direction = isWide ? UI::Horizontal : UI::Vertical;
        _body->spacing = isWide ? kWideMargin : kMargin;
        _panel->maxSize.x = isWide ? kWideWidth : kNarrowWidth;
    }

    Handle<UI::RectTransform> _panel;
    Handle<UI::LinearLayoutGroup> _body;
};

namespace {

// The badge on a dark tile, where the white light of the halo and of the burst shows.
Object& BuildBadgeTile(Object& parent, UI::Image*& halo, UI::Image*& burst, UI::Image*& badge) {
    Object& tile = Box(parent, "Badge tile");
    Wishes(tile).width = {kTileSize, kTileSize, 0};
    Wishes(tile).height = {kTileSize, kTileSize, 0};
    Paint(tile, mix(Colors().felt, Colors().ink, 0.35f));
    RectOf(tile).clipsChildren = true;

    halo = &Picture(tile, "ui/halo", glm::vec2(kTileSize * 1.2f), Platform::kClear);
    halo->Owner().name = "Halo";
    burst = &Picture(tile, "ui/burst_ring", glm::vec2(kBurstSize));
    burst->Owner().name = "Burst";
    burst->Owner().SetActive(false);
    badge = &Picture(tile, "", glm::vec2(kBadgeSize));
    badge->Owner().name = "Badge";
    badge->spriteScale = kBadgeSize / 256;
    return tile;
}

}  // namespace

void BaseWinGameDialog::BuildParts(BaseWinGameDialog& dialog) {
    Object& panel = dialog.BuildFrame(kNarrowWidth);

    // The confetti bursts behind everything on the panel, so that it never hides the figures.
    UI::ParticleSettings confetti{
        .sprites = {Sprite::Load("ui/particle_confetti"), Sprite::Load("ui/particle_star"),
                    Sprite::Load("ui/particle_spark"), Sprite::Load("ui/particle_dot")},
        .colors = {Colors().gold, Colors().accent, Colors().red, Color(0.13f, 0.35f, 0.77f, 1), Colors().panel},
        .count = 70,
        .fanDegrees = 110,
        .speed = {380, 720},
        .lifetime = {1.4f, 2.4f},
        .size = {9, 17},
        .gravity = 720,
        .drag = 1.1f,
    };
    Object& confettiLayer = Overlay(panel, "Confetti");
    RectOf(confettiLayer).Stretch();
    dialog._particle = &confettiLayer.Add<UI::ParticleSystem>(std::move(confetti));

    DialogTitle(panel, "You won!");

    UI::ScrollView& scroller = Scroller(panel, "Body");
    Object& body = scroller.Content().Owner();
    auto& bodyGroup = AsColumn(body, {kMargin, {.bottom = kHair}, Alignment::MiddleCenter});
    dialog.Owner().Add<WinGameDialogShape>(RectOf(panel), bodyGroup);
    dialog._body = &body;

    Object& figures = Column(body, "Figures");
    Wishes(figures).width.flexible = 1;
    dialog._transformContent = &figures;
    dialog._statisticsCellTemplate = TemplateOf<StatisticsCellUI>("Statistics cell");

    Object& reward = Row(body, "Reward", {kMargin, {}, Alignment::MiddleLeft});
    Wishes(reward).width.flexible = 1;
    dialog._rewardGroup = &reward.Add<UI::CanvasGroup>();
    UI::Image *halo = nullptr, *burst = nullptr, *badge = nullptr;
    BuildBadgeTile(reward, halo, burst, badge);
    dialog._imgHalo = halo;
    dialog._imgHaloBurst = burst;
    dialog._imgBadge = badge;
    dialog._rankTransform = &badge->Rect();

    Object& progress = Column(reward, "Progress", {kHair});
    Wishes(progress).width.flexible = 1;
    dialog._textLevel = &Label(progress, "Level", "", Heading());
    UI::TextStyle titleStyle = Body();
    titleStyle.weight = Platform::FontWeight::Bold;
    dialog._textTitle = &Label(progress, "Rank", "", titleStyle);

    Object& bar = Box(progress, "Bar");
    RectOf(bar).sizeDelta.y = kXPBarHeight;
    Paint(bar, Colors().wash, "ui/pill");
    dialog._xpFillBar = &Paint(Overlay(bar, "Fill"), Colors().accent, "ui/pill");
    dialog._xpFillBar->Rect().Stretch();

    Object& amount = Row(progress, "Amount", {kGap, {.top = kHair}, Alignment::MiddleLeft});
    dialog._xpIcon = &Picture(amount, "ui/xp", glm::vec2(kIconSize + kHair));
    dialog._textRewardAmount = &Label(amount, "Reward", "", Heading());

    Object& buttons = ButtonRow(panel);
    RowButton(buttons, "win_share", "Share", Emphasis::Plain, "share")
        .button.onClick.Add({&dialog, &BaseWinGameDialog::OnShareClicked});
    RowButton(buttons, "win_new_game", "New Game", Emphasis::Main, "new_game")
        .button.onClick.Add({&dialog, &BaseWinGameDialog::OnNewGameClicked});

    // In front of everything on the panel.
    Object& flights = Overlay(panel, "Flights");
    dialog._flightLayer = &RectOf(flights).Stretch();
}

}  // namespace Solitaire
