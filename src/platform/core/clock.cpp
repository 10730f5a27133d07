/*
 * Keeps a frame time that moves only in BeginFrame, beside real times read from the system or from
 * a frozen pair. During a frame, WakeBy collects the earliest request for the next one, and
 * SecondsToWake turns it into a wait. CountRest reports time spent waiting, which the next
 * BeginFrame takes into account. Only the interruption pointer is atomic; the other state has no
 * protection between threads.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Clock {
namespace {

using namespace std::chrono;
using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;

constexpr nanoseconds kLongestFrame = 333ms;
constexpr days kYearOneToEpoch{719'162};

// Far beyond any wait that the game asks for, and far within what whole nanoseconds hold: a frame asked for later than
// that is asked for again by the one that comes then.
constexpr duration<double> kFarthestWait = days(366);

struct Frozen {
    nanoseconds sinceStartup;
    nanoseconds sinceEpoch;
};

const steady_clock::time_point startup = steady_clock::now();
std::optional<Frozen> frozen;

int64_t frameCount = 0;
nanoseconds frameBegan{};
nanoseconds frameLength{};
nanoseconds frameTime{};
nanoseconds rested{};
double wakeBy = std::numeric_limits<double>::infinity();
std::atomic<void (*)()> interruption = nullptr;

// Nothing for a wait that is not ahead, NaN included.
nanoseconds WholeWait(double seconds) {
    // The cap applies before the conversion, since a huge or infinite double does not fit in whole
    // nanoseconds. Rounding up keeps a frame from beginning just short of the time asked for.
    return seconds > 0 ? ceil<nanoseconds>(std::min(duration<double>(seconds), kFarthestWait)) : nanoseconds{};
}

nanoseconds SinceStartup() {
    return frozen ? frozen->sinceStartup : steady_clock::now() - startup;
}

nanoseconds SinceEpoch() {
    return frozen ? frozen->sinceEpoch : system_clock::now().time_since_epoch();
}

nanoseconds LocalSinceEpoch() {
    const nanoseconds now = SinceEpoch();
    const std::time_t wholeSeconds = floor<seconds>(now).count();
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    return now + seconds(local.tm_gmtoff);
}

}  // namespace

void BeginFrame() {
    const nanoseconds now = SinceStartup();
    const nanoseconds gap = now - frameBegan;
    // Taking the rest also resets it for the next frame, and it can never count for more than the
    // gap.
    const nanoseconds rest = std::clamp(std::exchange(rested, {}), nanoseconds{}, gap);
    // Only the part that was not rest is capped. A gap of 5 s with 4 s of rest gives 0.333 + 4 =
    // 4.333 s; without rest it gives 0.333 s.
    frameLength = std::min(gap - rest, kLongestFrame) + rest;
    frameBegan = now;
    frameTime += frameLength;
    ++frameCount;
    wakeBy = std::numeric_limits<double>::infinity();
}

void CountRest(double seconds) {
    rested += WholeWait(seconds);
}

double CountedRest() {
    return duration<double>(rested).count();
}

void WakeBy(double time) {
    wakeBy = std::min(wakeBy, time);
}

void WakeNextFrame() {
    WakeBy(Time());
}

double SecondsToWake() {
    if (wakeBy == std::numeric_limits<double>::infinity()) return wakeBy;
    // A frame that begins then has at least that much added to its time.
    const auto due = frameBegan + WholeWait(wakeBy - Time());
    return std::max(duration<double>(due - SinceStartup()).count(), 0.);
}

void Interrupt() {
    if (const auto wake = interruption.load()) wake();
}

void SetInterruption(void (*wake)()) {
    interruption = wake;
}

int64_t FrameCount() {
    return frameCount;
}

double Time() {
    return duration<double>(frameTime).count();
}

float DeltaTime() {
    return duration<float>(frameLength).count();
}

double RealTimeSinceStartup() {
    return duration<double>(SinceStartup()).count();
}

int64_t UnixSeconds() {
    return floor<seconds>(SinceEpoch()).count();
}

double UnixTime() {
    return duration<double>(SinceEpoch()).count();
}

int64_t LocalSeconds() {
    return floor<seconds>(LocalSinceEpoch()).count();
}

int64_t LocalTicks() {
    // The added days move the start from 1970 to year 1, in ticks of 100 ns: local midnight on 1
    // January 1970 gives 621,355,968,000,000,000.
    return (floor<Ticks>(LocalSinceEpoch()) + kYearOneToEpoch).count();
}

void Freeze(int64_t unixSeconds) {
    // Starting at the last frame's beginning makes the next gap exactly what Advance adds, with no
    // real time mixed in.
    frozen = Frozen{.sinceStartup = frameBegan, .sinceEpoch = seconds(unixSeconds)};
}

void Advance(double seconds) {
    if (!frozen) throw std::logic_error("Only a frozen clock can be advanced");
    const auto step = ceil<nanoseconds>(duration<double>(seconds));
    frozen->sinceStartup += step;
    frozen->sinceEpoch += step;
}

}  // namespace Clock
