// The enumerations that rules, records and signals share. Their numbers are stored in files.
#pragma once

namespace Solitaire {

enum class GameState { NotInitialized = 0, Initialized = 1, Playing = 2, Ended = 3 };

// How a deal was chosen.
enum class GameType { Random = 0, RandomWinnable = 1, Custom = 2, Tutorial = 3 };

// The side of the screen for the piles that are not columns.
enum class LayoutDirection { Left = 0, Right = 1 };

// The player's setting, as opposed to the way the screen is turned right now.
enum class ScreenOrientation { Portrait = 0, Landscape = 1, Auto = 2 };

// The player's answer to the rate-me prompt.
enum class RateResult { FeedbackNotNow = 0, SendFeedback = 1, Rate = 2, RateNotnow = 3 };

}  // namespace Solitaire
