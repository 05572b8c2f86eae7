#pragma once
// The ticks of a periodic timer: tick k comes at start + k x period, however late the one who
// waits for them wakes, so the rate does not drift; and how much of a wait for one can be left to
// SDL's coarse timeout without waking after it.
#include <chrono>
#include <cstdint>

#include "frame_clock.h"

namespace gamelib::detail {

struct TickSchedule {
    FrameTime start;
    FrameTime period;

    // Ticks that have come by the given time.
    int64_t TicksBy(FrameTime now) const { return now < start ? 0 : (now - start) / period; }
    // The first tick after the given time: ticks missed before it are not made up.
    FrameTime NextTickAfter(FrameTime now) const { return start + (TicksBy(now) + 1) * period; }
};

// The longest timeout, in whole milliseconds, of an SDL wait that certainly ends within `left`; 0
// or less when none does. SDL counts its timeout on a millisecond clock and, with no window to
// wake it, waits in steps of a millisecond, so its wait may end up to a millisecond past it.
inline int SdlTimeoutWithin(FrameTime left) {
    using std::chrono::milliseconds;
    return static_cast<int>(std::chrono::floor<milliseconds>(left - milliseconds(1)).count());
}

} // namespace gamelib::detail
