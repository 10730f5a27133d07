// Time, three ways: the frame's time, which everything that moves or waits follows; real time since the start; and the
// calendar. A test freezes the clock and then moves all three by hand. It also keeps the frame loop's alarm: while
// nothing moves the loop rests, until an event or the earliest frame time that was asked for. Main thread only, but
// for Interrupt.
#pragma once

#include <cstdint>

namespace Clock {

// Takes the readings for a new frame. A stall, or a spell in the background, counts as one slow frame; the loop's
// own rest counts in full.
void BeginFrame();

// For the frame loop: counts the seconds that it has waited on purpose since the last frame began, and gives their sum.
void CountRest(double seconds);
double CountedRest();

// Asks for a frame by that frame time, or for the very next one. Whatever will need a frame asks during each frame
// that it runs in: the requests lapse when the next frame begins.
void WakeBy(double time);
void WakeNextFrame();

// Real seconds from now to the first frame that was asked for: 0 when it is due already, infinity when there is none.
double SecondsToWake();

// From any thread: a frame soon, also when the loop rests. The front end says how it is woken; null for nothing.
void Interrupt();
void SetInterruption(void (*wake)());

int64_t FrameCount();

// Seconds, summed over all frames so far. It stands still within a frame.
double Time();

// Seconds between the previous frame and this one.
float DeltaTime();

double RealTimeSinceStartup();

// Whole seconds since 1970-01-01 UTC.
int64_t UnixSeconds();

// The same, with the fraction.
double UnixTime();

// Whole seconds since 1970-01-01 as the clock on the wall shows them.
int64_t LocalSeconds();

// The clock on the wall, in units of 100 nanoseconds since 1 January of the year 1.
int64_t LocalTicks();

// Stops the clock at a date. From then on only Advance moves it.
void Freeze(int64_t unixSeconds);
void Advance(double seconds);

}  // namespace Clock
