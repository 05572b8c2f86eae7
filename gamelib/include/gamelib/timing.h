#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

#include "gamelib/maths.h"

namespace gamelib {

// A periodic timer of trunc(1000 / hertz) milliseconds. Its ticks come at whole periods from its
// start, however late the program is for one of them.
class TTimer {
  public:
    // Null when no timer can be started.
    static std::unique_ptr<TTimer> Create(double hertz);
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    // Handles window events, waiting for new ones, until a tick has come since the previous
    // Wait. It always waits for at least one new event or tick, so a program that overran a tick
    // goes on with the next one at the latest; missed ticks are not made up. Returns the number
    // of ticks that came.
    int Wait();
    int PeriodMs() const { return periodMs_; }

  private:
    TTimer(int periodMs, std::chrono::nanoseconds start);
    int TicksSinceWait(std::chrono::nanoseconds now) const;

    int periodMs_;
    std::chrono::nanoseconds start_;
    int64_t ticksAtWait_ = 0;
    uint32_t pushedTicksAtWait_;
};

// Milliseconds on a monotonic clock. Readings start at a different positive value on every run
// and stay positive for far longer than any game lasts (more than 12 days).
int32_t MillisecondsNow();

// Milliseconds from the reading `then` to the reading `now`, right across the clock's wrap while
// fewer than 2^31 lie between them. Compare this with an interval rather than adding the interval
// to a reading: that sum can wrap on its own.
inline int32_t Elapsed(int32_t now, int32_t then) {
    return WrapSub(now, then);
}

// Ends the process with exit code 0, which closes its window.
[[noreturn]] void EndProgram();

} // namespace gamelib
