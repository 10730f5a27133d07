// Every signal that both games know. Spider's own five are in spider/signals.h.
#pragma once

#include <any>
#include <string>

#include <glm/vec2.hpp>

#include "cardgame/game_types.h"
#include "framework/signal_hub.h"

namespace Solitaire {

using GameCore::ISignal;
using GameCore::SignalHub;

// clang-format off

// Input: the first finger, in world units. deltaPos is the way since its last report, startPos where it came down.
// A touch that has moved far enough becomes a drag, and then ends as one.
struct TouchBeganSignal : ISignal { glm::vec2 pos{}; };
struct TouchEndedSignal : ISignal { glm::vec2 pos{}, deltaPos{}, startPos{}; };
struct TouchCanceledSignal : ISignal { glm::vec2 pos{}, deltaPos{}, startPos{}; };
struct DragBeganSignal : ISignal { glm::vec2 pos{}, deltaPos{}, startPos{}; };
struct DragMovedSignal : ISignal { glm::vec2 pos{}, deltaPos{}, startPos{}; };
struct DragEndedSignal : ISignal { glm::vec2 pos{}, deltaPos{}, startPos{}; };

// What a dialog asks of the game controller. A seed that names no deal leaves the choice to the controller; isWin says
// that the win dialog asks, which is the moment for the rate-me check.
struct NewGameRequestSignal : ISignal { int seed = 0; bool isWin = false; };
struct UndoRequestSignal : ISignal {};

// The course of a game.
struct NewGameSignal : ISignal { int seed = 0; };
struct EndTurnSignal : ISignal {};  // only after turns that changed the game
struct UndoSignal : ISignal {};
struct HintSignal : ISignal {};
struct OutOfMovesSignal : ISignal {};
struct WinGameSignal : ISignal { int seed = 0; GameType gameType{}; };  // when the win animation is over
struct AbandonGameSignal : ISignal { int seed = 0; GameType gameType{}; };
struct LevelUpSignal : ISignal { int level = 0; int lastLevel = 0; };

// Moments of the animations, fired from inside them so that the sound follows the picture.
struct CardFlySignal : ISignal {};
struct DealCardSignal : ISignal {};
struct DealCardFailedSignal : ISignal {};
struct DropCardSignal : ISignal {};
struct TapCardSignal : ISignal {};
struct TapCardFailedSignal : ISignal {};
struct EndGameAnim1Signal : ISignal {};

// The win dialog's reward: "xp_spawn", "xp_fill", "xp_full", "rank_transition_start" or "rank_transition_burst".
struct WinGameAnimSignal : ISignal { std::string state; };

// Themes. lastId is empty when none was set before.
struct BackgroundChangedSignal : ISignal { std::string lastId, id; };
struct CardBackChangedSignal : ISignal { std::string lastId, id; };
struct CardFrontChangedSignal : ISignal { std::string lastId, id; };

// Settings, each with its new value.
struct GameAssistantChangedSignal : ISignal {
    explicit GameAssistantChangedSignal(bool enable = false) : enable(enable) {}
    bool enable;
};
struct LayoutDirectionChangedSignal : ISignal {
    explicit LayoutDirectionChangedSignal(LayoutDirection layoutDirection = {}) : layoutDirection(layoutDirection) {}
    LayoutDirection layoutDirection;
};
struct ScreenOrientationChangedSignal : ISignal {
    explicit ScreenOrientationChangedSignal(ScreenOrientation orientation = {}) : orientation(orientation) {}
    ScreenOrientation orientation;
};
struct ShowTimerChangedSignal : ISignal {
    explicit ShowTimerChangedSignal(bool isShow = false) : isShow(isShow) {}
    bool isShow;
};

// The shell around the game.
struct ButtonPressedSignal : ISignal { std::string buttonName; std::any extra; };  // by its analytics name
struct LoadSceneCompleteSignal : ISignal { std::string name; };  // as soon as the load has been asked for
struct ForceUpdateShowSignal : ISignal {};
struct ForceUpdateClickSignal : ISignal {};
struct DynamicLinkReceivedSignal : ISignal {};
struct TestDynamicLinkSignal : ISignal { std::string dynamicLink; };  // to be handled as if it had been received
struct RateShowSignal : ISignal {};
struct RateResultSignal : ISignal { RateResult result{}; };

// clang-format on

}  // namespace Solitaire
