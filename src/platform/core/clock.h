// Time, three ways: the frame's time, which everything that moves or waits follows; real time since the start; and the
// calendar. A test freezes the clock and then moves all three by hand. Main thread only.
#pragma once

#include <cstdint>

namespace Clock {

// Takes the readings for a new frame. A stall, or a spell in the background, counts as one slow frame.
void BeginFrame();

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
