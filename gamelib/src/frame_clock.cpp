#include "frame_clock.h"

#include <sys/prctl.h>

#include <algorithm>
#include <optional>
#include <thread>

namespace gamelib::detail {
namespace {

using SteadyClock = std::chrono::steady_clock;

std::optional<FrameTime> controlled;

// A thread's sleeps may by default end up to 50 us late, so that the system can gather wakeups;
// a frame's sleep ends as close to its deadline as the system can wake it. Where the slack cannot
// be read it is left alone, since it could not be put back.
class LeastTimerSlack {
  public:
    LeastTimerSlack() : usual_(prctl(PR_GET_TIMERSLACK)) { Set(1); }
    ~LeastTimerSlack() { Set(usual_); }
    LeastTimerSlack(const LeastTimerSlack&) = delete;
    LeastTimerSlack& operator=(const LeastTimerSlack&) = delete;

  private:
    void Set(int nanoseconds) const {
        if (usual_ > 0) {
            prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(nanoseconds));
        }
    }

    int usual_;
};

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
    const LeastTimerSlack slack;
    std::this_thread::sleep_until(SteadyClock::time_point(deadline));
}

void ControlFrameClock(FrameTime now) {
    controlled = now;
}

void UseRealFrameClock() {
    controlled.reset();
}

} // namespace gamelib::detail
