#pragma once
#include <cstdint>
#include <memory>

#include "gamelib/maths.h"

namespace gamelib {

// A periodic timer of trunc(1000 / hertz) milliseconds.
class TTimer {
  public:
    // Null when no timer can be started.
    static std::unique_ptr<TTimer> Create(double hertz);
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    // Handles window events, waiting for new ones, until a tick has come since the previous
    // Wait. Missed ticks are not caught up. Returns the number of ticks that came.
    int Wait();
    int PeriodMs() const { return periodMs_; }

  private:
    explicit TTimer(int periodMs);
    int periodMs_;
    int timerId_ = 0;
    uint32_t seenTicks_ = 0;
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

// Closes the window and ends the process with exit code 0.
[[noreturn]] void EndProgram();

} // namespace gamelib
