/*
 * Shows a won game's figures and then plays out the experience gained. ShowWin is the entry: it
 * finishes a sequence that still runs, stores the seed, time and gain, fills the cells and starts
 * PlayWinAnimation. That coroutine builds one sequence for the cells, the reward and the
 * particles, and keeps it in _animationSeq, where a new win or the new game button can complete it
 * early. The reward part moves a running time through icons, bar fills, level changes and
 * rank-ups. Sharing needs just the stored seed and time.
 */
#include "table/win_game_dialog.h"

#include <fmt/format.h>

#include "cardgame/signals.h"
#include "cardgame/ui/widgets.h"
#include "framework/runner.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/scene/camera.h"
#include "platform/services/deep_links.h"
#include "platform/ui/effects.h"
#include "shell/bridge/native_share.h"
#include "shell/config/common_utils.h"
#include "table/declared_win.h"

namespace Solitaire {
namespace {

using UI::Graphic;

// Steps of the reward, in seconds.
constexpr float kSpawnDelay = 0.25f;
constexpr float kFillTime = 1;
constexpr float kScatterTime = 0.5f;
constexpr float kIconWait = 0.25f;
// Each icon waits this much longer than the one before: the first leaves for the rank 0.75 s after
// the spawn, the tenth 1.2 s after it.
constexpr float kIconStagger = 0.05f;
constexpr float kFlightTime = 0.5f;
constexpr float kIconFadeTime = 0.1f;
constexpr float kLevelPause = 0.15f;
constexpr int kIconCount = 10;

// A climb of more levels than this (a developer's doing) shows only its last ones: the level text leaps to the first.
constexpr int kMostLevelsShown = 10;

// How far the icons scatter before they fly, to either side, in world units of the table's camera.
constexpr float kScatter = 1.5f;

void FireAnim(const char* state) {
    SignalHub::Fire(WinGameAnimSignal{.state = state});
}

// The distance counts from where the rect stands when the slide starts, so an earlier callback in
// the sequence can move the rect first.
Tween::Ptr SlideX(UI::RectTransform& rect, float distance, float time) {
    auto slide = Tween::Value(rect, rect.anchoredPosition.x, distance, time);
    slide->SetRelative();
    return slide;
}

}  // namespace

std::string GameNumberText(int seed) {
    return fmt::format("#{}", seed);
}

std::string WinPercentageText(int gamesWon, int gamesPlayed) {
    // No games played gives 0.00% instead of a division by zero; one win in three games gives
    // 33.33%.
    const float percentage =
        gamesPlayed == 0 ? 0.f : static_cast<float>(gamesWon) / static_cast<float>(gamesPlayed) * 100;
    return fmt::format("{:.2f}%", percentage);
}

std::string ShareGameLink(const AppInfos& infos, int seed) {
    return Strings::ReplaceAll(infos.shareGameDynamicLink, "#seed#", std::to_string(seed));
}

std::string ShareGameMessage(const AppInfos& infos, int seed, int time, const std::string& link) {
    // The link goes in last, so that nothing in it is taken for a placeholder.
    std::string message = Strings::ReplaceAll(infos.shareGameMessage, "#seed#", std::to_string(seed));
    message = Strings::ReplaceAll(message, "#time#", CommonUtils::TimeToString(time));
    return Strings::ReplaceAll(message, "#link#", link);
}

// Shares from the callback, with the long link if no short one comes back. The lambdas copy the
// seed, time and link, since this function may have returned before they run; the message is built
// and shared on the main thread.
void ShareGame(int seed, int time) {
    const std::string longLink = ShareGameLink(Record<AppInfos>(), seed);
    Platform::DeepLinks::Current().GetShortLink(longLink, [=](std::optional<std::string> shortLink) {
        GameCore::Runner::CallOnMainThread([=] {
            const std::string message = ShareGameMessage(Record<AppInfos>(), seed, time, shortLink.value_or(longLink));
            Log::Info("[Share] {}", message);
            PocketTerminal::NativeShare::Share(message, "", "", "", "text/plain", true, "Select Sharing App");
        });
    });
}

// The order here is the order of the rows, their stripes and their entrance. Ids must be unique,
// and each needs a value under the same key in ShowWin, or its cell stays blank.
BaseWinGameDialog::BaseWinGameDialog(const std::vector<StatisticsCellInfo>& ownCells) {
    _cellInfos.push_back({"game_number", "Game number"});
    _cellInfos.insert(_cellInfos.end(), ownCells.begin(), ownCells.end());
    _cellInfos.insert(_cellInfos.end(), {{"time", "Time"},
                                         {"best_time", "Best time"},
                                         {"games_played", "Games played"},
                                         {"games_won", "Games won"},
                                         {"win_percentage", "Win percentage"}});
}

void BaseWinGameDialog::OnNewGameClicked() {
    PlayHideAnimation(HideCompletion::Deactive);
    SignalHub::Fire(NewGameRequestSignal{.seed = 0, .isWin = true});
    // The copy stays valid when the completion callback clears _animationSeq. Running the inner
    // callbacks lets the icons destroy themselves and the texts take their last values.
    if (const auto sequence = _animationSeq) sequence->Complete(Tween::InnerCallbacks::Run);
}

void BaseWinGameDialog::OnShareClicked() {
    ShareGame(_seed, _time);
}

void BaseWinGameDialog::TestWinGame() {
    DeclareWin();
}

void BaseWinGameDialog::TestAnim() {
    LazyInitCells();
    PlayShowAnimation();
    StartCoroutine(PlayWinAnimation());
}

// Reads the text on show; an unknown id, or any id before the cells are built, gives an empty
// string.
std::string BaseWinGameDialog::ValueOf(const std::string& id) const {
    const auto cell = _cacheCells.find(id);
    return cell != _cacheCells.end() ? cell->second->textValue->GetText() : "";
}

void BaseWinGameDialog::ShowWin(const CardGameData& game, const GameStatistics& statistics,
                                std::map<std::string, std::string> ownValues, const ExperienceGain& gain) {
    LazyInitCells();
    // Slide places each text relative to where it stands, so a slide abandoned halfway would shift
    // its resting place; finishing the old sequence brings the text home first.
    if (const auto running = _animationSeq) running->Complete(Tween::InnerCallbacks::Run);
    _seed = game.seed;
    _time = game.time;
    _gain = gain;
    std::map<std::string, std::string> values = std::move(ownValues);
    // insert leaves existing keys alone, so a game's own value wins over the common one of the
    // same id.
    values.insert({{"game_number", GameNumberText(game.seed)},
                   {"time", CommonUtils::TimeToString(game.time)},
                   {"best_time", CommonUtils::TimeToString(statistics.bestTime)},
                   {"games_played", std::to_string(statistics.gamesPlayed)},
                   {"games_won", std::to_string(statistics.gamesWon)},
                   {"win_percentage", WinPercentageText(statistics.gamesWon, statistics.gamesPlayed)}});
    for (const auto& [id, cell] : _cacheCells) {
        const auto value = values.find(id);
        cell->SetValue(value != values.end() ? value->second : "");
    }
    PlayShowAnimation();
    StartCoroutine(PlayWinAnimation());
}

void BaseWinGameDialog::LazyInitCells() {
    if (std::exchange(_isInitialised, true)) return;
    _config = SharedUIConfig::Current().winGameDialog;
    // The resting places must be read before an animation moves the texts; AnimateLevel and
    // AnimateRankUp bring the texts back to them.
    _defaultLevelAnchorPos = _textLevel->Rect().anchoredPosition;
    _defaultTitleAnchorPos = _textTitle->Rect().anchoredPosition;

    auto turn = Tween::Rotate(_imgHalo->Owner(), 360, 5);
    turn->SetEase(Tween::Ease::Linear).SetRelative().SetLoops(Tween::kEndless);

    _levelConfig = &Record<LevelConfig>();
    for (const auto& [id, title] : _cellInfos) AddCell(id, title);
}

void BaseWinGameDialog::AddCell(const std::string& id, const std::string& title) {
    StatisticsCellUI& cell = _statisticsCellTemplate.Instantiate(_transformContent.operator->());
    cell.SetTitle(title);
    cell.SetBGColor(_cells.size() % 2 == 0 ? _config.evenBGColor : _config.oddBGColor);
    cell.Owner().name = title;
    // The map iterates in id order, so the list beside it keeps the order of creation for the
    // stripes and the entrance.
    _cacheCells[id] = &cell;
    _cells.emplace_back(&cell);
}

Routine BaseWinGameDialog::PlayWinAnimation() {
    // The flying icons need the panel as laid out for good. It chooses its shape (in a wide window the figures and
    // the rank side by side) from the size that its first drawing gives it, so that is only right once drawn again.
    co_await Platform::WaitForEndOfFrame();
    co_await Platform::WaitForEndOfFrame();
    auto sequence = Tween::Sequence();
    _animationSeq = sequence;
    // Both parts are built before Play, so the starting state that each sets, such as the old
    // level and the shifted texts, is in place before the first step.
    sequence->Append(PlayCellAnimation())
        .Append(PlayRewardAnimation())
        .AppendCallback({this, [this] { _particle->Play(); }})
        .OnComplete({this, [this, sequence] {
                         // A later win may have put its own sequence here; that one must stay.
                         if (_animationSeq == sequence) _animationSeq.reset();
                     }});
    sequence->Play();
}

Tween::SequencePtr BaseWinGameDialog::PlayCellAnimation() {
    auto sequence = Tween::Sequence();
    for (size_t i = 0; i < _cells.size(); ++i) {
        const float at = _config.animStartDelay + static_cast<float>(i) * _config.animDelayPerCell;
        for (UI::Text* text : {_cells[i]->textTitle.operator->(), _cells[i]->textValue.operator->()}) {
            Slide(*sequence, at, *text, 1);
        }
    }
    return sequence;
}

void BaseWinGameDialog::Slide(Tween::Timeline& sequence, float at, Graphic& graphic, float alpha) const {
    UI::RectTransform& rect = graphic.Rect();
    // To fade in, the graphic turns transparent and moves left already while the sequence is
    // built: with an offset of 30, a text resting at 100 waits at 70 and slides back to 100. With
    // alpha 0 it would leave to the right from where it stands.
    if (alpha > 0) {
        graphic.color.a = 0;
        rect.anchoredPosition.x -= _config.animCellOffsetX;
    }
    sequence.Insert(at, graphic.DoFade(alpha, _config.animCellAppearTime))
        .Insert(at, SlideX(rect, _config.animCellOffsetX, _config.animCellAppearTime));
}

float BaseWinGameDialog::FillOf(int xp, int level) const {
    const int requireXP = _levelConfig->GetRequireXP(level);
    // 50 of 200 points fill a quarter, and more than required stays at full. A level that requires
    // nothing shows a full bar, which also avoids dividing by zero.
    return requireXP > 0 ? std::clamp(static_cast<float>(xp) / static_cast<float>(requireXP), 0.f, 1.f) : 1.f;
}

void BaseWinGameDialog::ShowRank(const RankInfo& rank) {
    _imgBadge->sprite = rank.badge;
    _imgBadge->SetNativeSize();
    _textTitle->SetText(rank.title);
    _textTitle->color = rank.color;
}

// World units become pixels through the camera and then layer units: 1.5 units at 100 pixels each
// are 150 pixels, or 75 layer units at 2 pixels each.
float BaseWinGameDialog::WorldToFlightLayer(float distance) const {
    // The canvas has a scale of its own, apart from the camera's.
    return distance * Platform::Camera::Main().PixelsPerUnit() / _flightLayer->OnScreen().pixelsPerUnit;
}

// The rect's centre on screen, measured from the layer's minimum corner in layer units. It fits
// rects anchored at that corner, as the flying icons are.
glm::vec2 BaseWinGameDialog::OnFlightLayer(const UI::RectTransform& rect) const {
    const UI::Placement& layer = _flightLayer->OnScreen();
    return (rect.OnScreen().box.Centre() - layer.box.min) / (layer.pixelsPerUnit * layer.zoom);
}

// Sets the starting state at once, then lays out the steps on a running time t. The panel's layout
// must be final by now, since the rank's position is read here.
Tween::SequencePtr BaseWinGameDialog::PlayRewardAnimation() {
    const ExperienceGain gain = _gain;
    const float appear = _config.animCellAppearTime;
    const float offset = _config.animCellOffsetX;
    auto sequence = Tween::Sequence();

    // Where the last win left off.
    RankInfo previous = _levelConfig->GetNearestRankInfo(gain.lastLevel);
    ShowRank(previous);
    _xpFillBar->fillAmount = FillOf(gain.lastXP, gain.lastLevel);
    _xpFillBar->color = previous.color;
    _textLevel->SetText(fmt::format("Level {}", gain.lastLevel));
    _textLevel->Rect().anchoredPosition = _defaultLevelAnchorPos;
    _textTitle->Rect().anchoredPosition = _defaultTitleAnchorPos;
    _textRewardAmount->SetText(std::to_string(gain.rewardXP));
    _imgHalo->color = Platform::kClear;
    const glm::vec2 iconAt = OnFlightLayer(_xpIcon->Rect());
    const glm::vec2 rankAt = OnFlightLayer(*_rankTransform);
    const float scatter = WorldToFlightLayer(kScatter);

    _rewardGroup->alpha = 0;
    sequence->Insert(0, Tween::Value(*_rewardGroup, _rewardGroup->alpha, 1, appear));
    _rewardGroup->Owner().Find<UI::RectTransform>()->ForEachChild([&](UI::RectTransform& child) {
        child.anchoredPosition.x -= offset;
        sequence->Insert(0, SlideX(child, offset, appear));
    });
    // Without a reward there are no icons, and the bar and level stay where the last win left
    // them.
    if (gain.rewardXP == 0) return sequence;

    float t = appear + kSpawnDelay;
    sequence->InsertCallback(t, [] { FireAnim("xp_spawn"); });
    for (int k = 0; k < kIconCount; ++k) {
        UI::Image& icon = Widgets::Picture(_flightLayer->Owner(), "ui/xp", _xpIcon->Rect().Size());
        UI::RectTransform& rect = icon.Rect();
        rect.anchorMin = rect.anchorMax = glm::vec2(0);
        rect.anchoredPosition = iconAt;
        // The icons exist from the moment the sequence is built, so they stay invisible until
        // their flight begins.
        icon.color = Platform::WithAlpha(Platform::kWhite, 0);
        auto burst = Tween::Value(rect, rect.anchoredPosition,
                                  glm::vec2(Random::Between(-scatter, scatter), Random::Between(-scatter, scatter)),
                                  kScatterTime);
        burst->SetRelative().SetEase(Tween::Ease::OutQuart);
        auto flight = Tween::Sequence();
        // They leave the experience icon where it stands then: the panel is still growing when the reward is built.
        flight
            ->AppendCallback({&icon,
                              [this, &icon, &rect] {
                                  rect.anchoredPosition = OnFlightLayer(_xpIcon->Rect());
                                  icon.color.a = 1;
                              }})
            .Append(burst)
            .AppendInterval(kIconWait + static_cast<float>(k) * kIconStagger)
            .Append(Tween::Value(rect, rect.anchoredPosition, rankAt, kFlightTime)->SetEase(Tween::Ease::OutQuart))
            .Append(icon.DoFade(0, kIconFadeTime))
            .AppendCallback({&icon, [&icon] { icon.Owner().Destroy(); }});
        sequence->Insert(t, flight);
    }

    // The bar starts to fill one second after the spawn, while the first icon is still flying;
    // that one arrives at 1.25 s.
    t += 1;
    sequence->InsertCallback(t, [] { FireAnim("xp_fill"); });
    const auto fill = [&](float at, float to) {
        sequence->Insert(at, Tween::Value(*_xpFillBar, _xpFillBar->fillAmount, to, kFillTime));
    };
    if (gain.level == gain.lastLevel) {
        fill(t, FillOf(gain.xp, gain.level));
        return sequence;
    }

    // Counted in steps, so that a climb to the highest level a number holds ends.
    const int levelsShown = static_cast<int>(std::min<int64_t>(int64_t{gain.level} - gain.lastLevel, kMostLevelsShown));
    // From level 3 to 5, steps 1 and 0 give levels 4 and 5; from 1 to 25, just levels 16 to 25 are
    // shown.
    for (int step = levelsShown - 1; step >= 0; --step) {
        const int level = gain.level - step;
        fill(t, 1);
        // The full bar is emptied 0.1 s after filling and the next fill starts 0.05 s later. That
        // order matters, because a fill runs on from the value the bar has then.
        sequence->InsertCallback(t + kFillTime, [] { FireAnim("xp_full"); })
            .Insert(t + kFillTime, AnimateLevel(level))
            .InsertCallback(t + kFillTime + 0.1f, {_xpFillBar.operator->(), [this] { _xpFillBar->fillAmount = 0; }});
        t += kFillTime + 0.15f;
        const RankInfo next = _levelConfig->GetNearestRankInfo(level);
        // A new rank is recognised by its badge's name. The next fill waits for the whole rank-up,
        // so t moves on by its length.
        if (next.badge.Name() != previous.badge.Name()) {
            auto rankUp = AnimateRankUp(next);
            const float length = rankUp->Duration();
            sequence->Insert(t, rankUp);
            t += length;
            previous = next;
        }
    }
    // At zero points the bar stays empty, as the last reset left it.
    if (gain.xp > 0) fill(t, FillOf(gain.xp, gain.level));
    return sequence;
}

// The old text slides out to the right and fades. While invisible it takes the new number and
// jumps one offset left of its resting place, so the slide back in ends exactly there.
Tween::SequencePtr BaseWinGameDialog::AnimateLevel(int level) {
    UI::RectTransform& rect = _textLevel->Rect();
    const float offset = _config.animCellOffsetX;
    const float appear = _config.animCellAppearTime;
    auto sequence = Tween::Sequence();
    sequence->Append(SlideX(rect, offset, appear))
        .Join(_textLevel->DoFade(0, appear))
        .AppendCallback({&rect,
                         [this, &rect, level, offset] {
                             _textLevel->SetText(fmt::format("Level {}", level));
                             rect.anchoredPosition = _defaultLevelAnchorPos - glm::vec2(offset, 0);
                         }})
        .AppendInterval(kLevelPause)
        .Append(SlideX(rect, offset, appear))
        .Join(_textLevel->DoFade(1, appear));
    return sequence;
}

// A shine runs for three seconds after its rank-up has ended, so the next one may find it still on
// the badge.
void BaseWinGameDialog::RemoveBadgeEffects() {
    for (const auto& child : _imgBadge->Owner().Children()) {
        if (child->Find<UI::ImageEffect>()) child->Destroy();
    }
}

// Charges and shakes the badge, swaps it at the burst, then changes the title. The sequence lasts
// 3.4 s plus twice the cell appear time. Tweens started inside the callbacks run on their own and
// don't count in that length, by which the caller places the next step.
Tween::SequencePtr BaseWinGameDialog::AnimateRankUp(const RankInfo& next) {
    constexpr float kChargeTime = 2;
    constexpr float kSettleTime = 1;
    UI::Image& badge = *_imgBadge;
    UI::RectTransform& title = _textTitle->Rect();
    const float offset = _config.animCellOffsetX;
    const float appear = _config.animCellAppearTime;

    const auto charge = [this, &badge] {
        FireAnim("rank_transition_start");
        RemoveBadgeEffects();
        auto& glow = Object::Create("Glow", &badge.Owner()).Add<UI::AdditiveEffect>();
        auto pulse = Tween::Sequence();
        pulse->Append(Tween::Value(glow, glow.strength, 1, kChargeTime))
            .Append(Tween::Value(glow, glow.strength, 0, kSettleTime))
            .AppendCallback({&glow, [&glow] { glow.Owner().Destroy(); }});
        pulse->Play();
    };
    // The callbacks copy next, because the caller's object is gone by the time they run.
    const auto burst = [this, &badge, next] {
        badge.sprite = next.badge;
        badge.SetNativeSize();
        UI::Image& ring = *_imgHaloBurst;
        ring.Owner().SetActive(true);
        ring.color = Platform::kWhite;
        ring.Owner().localScale = glm::vec3(0);
        // The ring grows for 1 s and fades from 0.25 s to 1 s, so both end together and it can be
        // switched off.
        Tween::Scale(ring.Owner(), 2.5f, 1)->SetEase(Tween::Ease::OutQuart);
        ring.DoFade(0, 0.75f)->SetDelay(0.25f).OnComplete({&ring, [&ring] { ring.Owner().SetActive(false); }});
        // The halo takes the new colour while transparent; the sequence fades it in as the badge
        // settles.
        _imgHalo->color = Platform::WithAlpha(next.color, 0);
        FireAnim("rank_transition_burst");
    };
    const auto retitle = [this, &title, next, offset] {
        _textTitle->SetText(next.title);
        _textTitle->color = Platform::WithAlpha(next.color, 0);
        title.anchoredPosition = _defaultTitleAnchorPos - glm::vec2(offset, 0);
    };
    const auto shine = [this, &badge, next] {
        _xpFillBar->color = next.color;
        auto& light = Object::Create("Shine", &badge.Owner()).Add<UI::ShineEffect>(0.172f, 0.211f);
        Tween::Value(light, light.position, 1, 3)->OnComplete({&light, [&light] { light.Owner().Destroy(); }});
    };

    auto sequence = Tween::Sequence();
    sequence->AppendCallback({this, charge})
        .Append(Tween::Scale(badge.Owner(), 1.2f, kChargeTime))
        .Join(Tween::Shake(badge.Rect(), badge.Rect().anchoredPosition, kChargeTime, 5, 40, 90))
        .AppendCallback({this, burst})
        .Append(Tween::Scale(badge.Owner(), 1, kSettleTime))
        .Join(_imgHalo->DoFade(1, kSettleTime))
        .AppendInterval(0.25f)
        .Append(SlideX(title, offset, appear))
        .Join(_textTitle->DoFade(0, appear))
        .AppendCallback({this, retitle})
        .AppendInterval(kLevelPause)
        .Append(SlideX(title, offset, appear))
        .Join(_textTitle->DoFade(1, appear))
        .AppendCallback({this, shine});
    return sequence;
}

}  // namespace Solitaire
