/*
 * Turns the signals of the running game into analytics events and user properties. Execute looks
 * up the services, binds a handler to each signal and then sends the starting values of the
 * properties. Events go through LogEvent to both the analytics and the social service, while user
 * properties go to analytics alone. The handlers for themes, statistics and levels also refresh
 * the matching property, so that it follows the change that caused the event.
 */
#include "table/analytics_listener_job.h"

#include <algorithm>
#include <array>

#include "cardgame/signals.h"
#include "cardgame/themes/theme_manager.h"
#include "cardgame/ui/common_user_data.h"
#include "persistence/data_system.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/services/analytics.h"
#include "platform/services/social.h"

namespace Solitaire {
namespace {

using GameCore::Locator;

// The name has to equal the button name in the signal exactly; the prefix is put in front of it to
// form the event name.
struct TrackedButton {
    std::string_view name;
    std::string_view prefix;
};

// Buttons that open a view are told apart from those that do something.
constexpr std::array kTrackedButtons{
    TrackedButton{"setting_about_requestfeature", "button_"},
    TrackedButton{"setting_about_reportbug", "button_"},
    TrackedButton{"setting_about_rate", "button_"},
    TrackedButton{"setting_statistics_reset", "button_"},
    TrackedButton{"select_difficulty_howtoplay", "button_"},
    TrackedButton{"view_solution_watchad", "button_"},
    TrackedButton{"view_solution_bottom_watchad", "button_"},
    TrackedButton{"setting_tab_setting", "view_"},
    TrackedButton{"setting_tab_statistic", "view_"},
    TrackedButton{"setting_tab_about", "view_"},
    TrackedButton{"theme_tab_background", "view_"},
    TrackedButton{"theme_tab_cardfront", "view_"},
    TrackedButton{"theme_tab_cardback", "view_"},
    TrackedButton{"view_solution", "view_"},
};

std::string_view RateResultEvent(RateResult result) {
    switch (result) {
        case RateResult::FeedbackNotNow: return "rate_feedback_notnow";
        case RateResult::SendFeedback: return "rate_send_feedback";
        case RateResult::Rate: return "rate_rated";
        case RateResult::RateNotnow: return "rate_notnow";
    }
    // Reached by a value that none of the cases names.
    return {};
}

}  // namespace

// Each constructor fills one value field and records which one in valueType; LogEvent reads that
// field and ignores the other two.
AnalyticsListenerJob::UParameter::UParameter(std::string key, std::string value)
    : key(std::move(key)), stringValue(std::move(value)), valueType(UValueType::String) {}

AnalyticsListenerJob::UParameter::UParameter(std::string key, double value)
    : key(std::move(key)), doubleValue(value), valueType(UValueType::Double) {}

AnalyticsListenerJob::UParameter::UParameter(std::string key, int64_t value)
    : key(std::move(key)), longValue(value), valueType(UValueType::Long) {}

// The clock for the bootstrap time starts when the job is constructed, not when Execute runs or
// the application starts.
AnalyticsListenerJob::AnalyticsListenerJob(std::string sceneName)
    : _startBoostrapTime(static_cast<float>(Clock::RealTimeSinceStartup())), _sceneName(std::move(sceneName)) {}

void AnalyticsListenerJob::LogEvent(std::string_view eventName) {
    Platform::Analytics::Current().LogEvent(eventName, {});
    Platform::Social::Current().LogAppEvent(eventName, {});
}

void AnalyticsListenerJob::LogEvent(std::string_view eventName, const std::vector<UParameter>& parameters) {
    // An empty list takes the plain path, so callers need not tell the two cases apart.
    if (parameters.empty()) return LogEvent(eventName);

    Platform::EventParameters values;
    for (const UParameter& parameter : parameters) {
        // Assigning by key means that a key given twice keeps its last value.
        switch (parameter.valueType) {
            case UValueType::String: values[parameter.key] = parameter.stringValue; break;
            case UValueType::Double: values[parameter.key] = parameter.doubleValue; break;
            case UValueType::Long: values[parameter.key] = parameter.longValue; break;
        }
    }
    Platform::Analytics::Current().LogEvent(eventName, values);
    Platform::Social::Current().LogAppEvent(eventName, values);
}

void AnalyticsListenerJob::SetUserProperty(std::string_view propertyName, std::string_view value) {
    Platform::Analytics::Current().SetUserProperty(propertyName, value);
}

std::string AnalyticsListenerJob::FloatText(float value) {
    // The shortest text that reads back as the same float: 33.333332, 50, 0.
    return fmt::format("{}", value);
}

void AnalyticsListenerJob::Execute() {
    // Both lookups come first because the code below relies on them: TrackTheme uses the theme
    // manager directly, and is called at the end of this function.
    _dataSystem = Locator<GameCore::IDataSystem>::Instance();
    _themeManager = Locator<ThemeManager>::Instance();

    SendOn<NewGameSignal>("new_game");
    SendOn<UndoSignal>("undo");
    SendOn<HintSignal>("hint");
    SendOn<RateShowSignal>("rate_show");
    SendOn<ForceUpdateShowSignal>("force_update_show");
    SendOn<ForceUpdateClickSignal>("force_update_click");
    BindGameSignals();
    SignalHub::Bind<RateResultSignal>({this, &AnalyticsListenerJob::TrackRateResult});
    SignalHub::Bind<ButtonPressedSignal>({this, &AnalyticsListenerJob::TrackButtons});
    SendWithTheme<BackgroundChangedSignal>("change_theme_background");
    SendWithTheme<CardFrontChangedSignal>("change_theme_deck");
    SendWithTheme<CardBackChangedSignal>("change_theme_back");
    // After "new_game", which the statistics of that moment follow.
    SignalHub::Bind<NewGameSignal>({this, [this](const NewGameSignal&) { TrackUserStats(); }});
    SignalHub::Bind<LevelUpSignal>({this, &AnalyticsListenerJob::TrackUserLevelUp});
    SignalHub::Bind<LoadSceneCompleteSignal>({this, &AnalyticsListenerJob::TrackBootstrapTime});
    SendGameEnd<WinGameSignal>("win_game", true);
    SendGameEnd<AbandonGameSignal>("abandon_game", false);

    // The handlers above send a property when something changes, so these calls supply the values
    // that hold from the start.
    TrackTheme();
    TrackGameSettings();
    TrackUserStats();
    SetUserProperty(Platform::Analytics::kAdPersonalizationProperty, "true");
}

template <class Signal>
void AnalyticsListenerJob::SendOn(std::string eventName) {
    // The closure owns its copy of the name, which outlives this call. It does not capture the
    // job, because LogEvent needs no instance.
    SignalHub::Bind<Signal>([eventName = std::move(eventName)](const Signal&) { LogEvent(eventName); });
}

template <class Signal>
void AnalyticsListenerJob::SendWithTheme(std::string eventName) {
    // The event is sent first and the theme property after it, so the property then holds the new
    // combination. The job is captured because TrackTheme reads the theme manager.
    SignalHub::Bind<Signal>({this, [this, eventName = std::move(eventName)](const Signal&) {
                                 LogEvent(eventName);
                                 TrackTheme();
                             }});
}

template <class Signal>
void AnalyticsListenerJob::SendGameEnd(std::string eventName, bool isWin) {
    // The signal type must carry a seed and a gameType, which OnGameEnded receives once the event
    // has been sent.
    SignalHub::Bind<Signal>({this, [this, eventName = std::move(eventName), isWin](const Signal& signal) {
                                 LogEvent(eventName);
                                 OnGameEnded(signal.seed, signal.gameType, isWin);
                             }});
}

void AnalyticsListenerJob::TrackTheme() {
    // The three ids are joined in a fixed order: background a, card front b and card back c give
    // "a_b_c". Changing one theme therefore sends the whole combination again.
    SetUserProperty("theme", _themeManager->BackgroundTheme().Id() + "_" + _themeManager->CardFrontTheme().Id() + "_" +
                                 _themeManager->CardBackTheme().Id());
}

void AnalyticsListenerJob::TrackGameSettings() {
    const auto& settings = DataSystem().Get<CommonUserData>();
    SetUserProperty("win_animation", BoolText(settings.winGameAnimation));
    SetUserProperty("single_tap_to_move", BoolText(settings.singleTapToMove));
    SetUserProperty("auto_hide_bottom_bar", BoolText(settings.autoHideBottomBar));
}

void AnalyticsListenerJob::TrackUserStats() {
    const UserStats stats = GetUserStats();
    SetUserProperty("games_played", std::to_string(stats.gamesPlayed));
    // FloatText keeps the value short: a win rate of 50 is sent as "50", where std::to_string
    // would write "50.000000".
    SetUserProperty("win_rate", FloatText(stats.winRate));
}

void AnalyticsListenerJob::TrackUserLevelUp(const LevelUpSignal& signal) {
    // The explicit int64_t selects the constructor for whole numbers. A plain int would convert
    // equally well to double and to int64_t, and the call would be ambiguous.
    LogEvent("level_up", {{"level", int64_t{signal.level}}});
    SetUserProperty("level", std::to_string(signal.level));
}

void AnalyticsListenerJob::TrackButtons(const ButtonPressedSignal& signal) {
    Log::Info("Button [{}] pressed", signal.buttonName);
    // Every press is written to the log, but a button missing from the table sends no event.
    // "theme_tab_cardback" is found with the prefix "view_" and sent as "view_theme_tab_cardback".
    const auto button = std::ranges::find(kTrackedButtons, signal.buttonName, &TrackedButton::name);
    if (button != kTrackedButtons.end()) LogEvent(std::string(button->prefix) + signal.buttonName);
}

void AnalyticsListenerJob::TrackRateResult(const RateResultSignal& signal) {
    // Closing the rating dialog sends two events: this common one for any result, then one that
    // names the result.
    LogEvent("rate_close");
    LogEvent(RateResultEvent(signal.result));
}

void AnalyticsListenerJob::TrackBootstrapTime(const LoadSceneCompleteSignal& signal) {
    // The signal also arrives for other scenes, whose loading must not count as the end of this
    // start.
    if (signal.name != _sceneName) return;
    // If the job was made 1.5 seconds after startup and the scene is complete at 4.0, the event
    // reports 2.5.
    const double time = Clock::RealTimeSinceStartup() - _startBoostrapTime;
    Log::Warning("Bootstrap total time: {}", time);
    LogEvent("bootstrap", {{"time", time}});
}

}  // namespace Solitaire
