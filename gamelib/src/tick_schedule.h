#pragma once
// The ticks of a periodic timer: tick k comes at start + k x period, however late the one who
// waits for them wakes, so the rate does not drift.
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

} // namespace gamelib::detail
