// What both games tell the two analytics services, the app services' and the social kit's: the events of a game and
// of the shell around it, and user properties for the theme, the settings and the statistics. A game's own job names
// its scene, counts its statistics, adds its own settings and signals, and may say more when a game ends.
//
// Every signal is heard in the late-update phase, one at a time. The job hears what is fired after it has run, so it
// runs early in the start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/game_types.h"
#include "framework/job.h"
#include "framework/locator.h"

namespace GameCore {
class IDataSystem;
}

namespace Solitaire {

class ThemeManager;
struct ButtonPressedSignal;
struct LoadSceneCompleteSignal;
struct LevelUpSignal;
struct RateResultSignal;

class AnalyticsListenerJob : public GameCore::Job {
public:
    enum class UValueType { String = 0, Double = 1, Long = 2 };

    // One parameter of an event, of one of the three types that the services take.
    struct UParameter {
        UParameter(std::string key, std::string value);
        UParameter(std::string key, double value);
        UParameter(std::string key, int64_t value);

        std::string key;
        std::string stringValue;
        double doubleValue = 0;
        int64_t longValue = 0;
        UValueType valueType;
    };

    // To both services. Without parameters the event goes without any.
    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, const std::vector<UParameter>& parameters);

    // To the app services' analytics only.
    static void SetUserProperty(std::string_view propertyName, std::string_view value);

    // The texts of the properties.
    static std::string BoolText(bool value) { return value ? "True" : "False"; }
    static std::string FloatText(float value);

protected:
    struct UserStats {
        int gamesPlayed = 0;
        float winRate = 0;  // in percent
    };

    // The start-up time is counted from here up to the load of the game's scene.
    explicit AnalyticsListenerJob(std::string sceneName);

    // The game's own signals.
    virtual void BindGameSignals() {}

    // The settings that both games have. A game's own are set first.
    virtual void TrackGameSettings();

    virtual UserStats GetUserStats() const = 0;

    // After "win_game" or "abandon_game" has gone.
    virtual void OnGameEnded(int /*seed*/, GameType /*gameType*/, bool /*isWin*/) {}

    GameCore::IDataSystem& DataSystem() const { return *_dataSystem; }

private:
    void Execute() final;

    template <class Signal>
    void SendOn(std::string eventName);
    template <class Signal>
    void SendWithTheme(std::string eventName);
    template <class Signal>
    void SendGameEnd(std::string eventName, bool isWin);

    void TrackTheme();
    void TrackUserStats();
    void TrackUserLevelUp(const LevelUpSignal& signal);
    void TrackButtons(const ButtonPressedSignal& signal);
    void TrackRateResult(const RateResultSignal& signal);
    void TrackBootstrapTime(const LoadSceneCompleteSignal& signal);

    GameCore::Service<GameCore::IDataSystem> _dataSystem;
    GameCore::Service<ThemeManager> _themeManager;
    float _startBoostrapTime;
    std::string _sceneName;
};

}  // namespace Solitaire
