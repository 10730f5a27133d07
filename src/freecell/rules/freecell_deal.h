// FreeCell's million numbered deals.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "cardgame/cards/card.h"
#include "platform/core/clock.h"

namespace Solitaire::FreeCell::FreeCellDeal {

inline constexpr int kTotalCard = 52;
inline constexpr int kLastSeed = 1'000'000;
inline constexpr std::array kUnsolvableSeeds{11982, 146692, 186216, 455889, 495505, 512118, 517776, 781948};

// The deck, face up, in the order in which it is dealt.
CardMap Deal(int seed);

// A deal that can be won, picked by the microsecond on the clock.
int RandomSeed(const std::function<int64_t()>& readTicks = Clock::LocalTicks);

}  // namespace Solitaire::FreeCell::FreeCellDeal
