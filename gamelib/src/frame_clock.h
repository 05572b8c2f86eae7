#pragma once
// The monotonic clock that paces frames (TTimer's ticks, FlipBuffers(-1)'s schedule), or the
// controlled clock that tests put in its place.
#include <chrono>

namespace gamelib::detail {

using FrameTime = std::chrono::nanoseconds;

FrameTime FrameClockNow();
bool FrameClockIsControlled();
// Sleeps until the deadline; the controlled clock is moved on to it at once.
void SleepUntil(FrameTime deadline);

void ControlFrameClock(FrameTime now);
void UseRealFrameClock();

} // namespace gamelib::detail
