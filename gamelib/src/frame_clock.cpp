#include "frame_clock.h"

#include <algorithm>
#include <optional>
#include <thread>

namespace gamelib::detail {
namespace {

using SteadyClock = std::chrono::steady_clock;

std::optional<FrameTime> controlled;

} // namespace

FrameTime FrameClockNow() {
    if (controlled) {
        return *controlled;
    }
    return std::chrono::duration_cast<FrameTime>(SteadyClock::now().time_since_epoch());
}

bool FrameClockIsControlled() {
    return controlled.has_value();
}

void SleepUntil(FrameTime deadline) {
    if (controlled) {
        controlled = std::max(*controlled, deadline);
        return;
    }
    std::this_thread::sleep_until(SteadyClock::time_point(deadline));
}

void ControlFrameClock(FrameTime now) {
    controlled = now;
}

void UseRealFrameClock() {
    controlled.reset();
}

} // namespace gamelib::detail
