#include <cmath>
#include <limits>

#include "frame_clock.h"
#include "gamelib/timing.h"
#include "sdl_events.h"
#include "tick_schedule.h"

namespace gamelib {
namespace {

detail::TickSchedule ScheduleOf(std::chrono::nanoseconds start, int periodMs) {
    return {start, std::chrono::milliseconds(periodMs)};
}

} // namespace

TTimer::TTimer(int periodMs, std::chrono::nanoseconds start)
    : periodMs_(periodMs), start_(start), pushedTicksAtWait_(detail::PushedTicksTaken()) {}

std::unique_ptr<TTimer> TTimer::Create(double hertz) {
    // A period of 0 ms would tick without pause; no timer can run at that rate.
    const double period = hertz > 0.0 ? std::trunc(1000.0 / hertz) : 0.0;
    if (!(period >= 1.0 && period <= std::numeric_limits<int>::max()) ||
        !detail::StartSdl(SDL_INIT_EVENTS) ||
        detail::TimerTickEventType() == static_cast<Uint32>(-1)) {
        return nullptr;
    }
    return std::unique_ptr<TTimer>(new TTimer(static_cast<int>(period), detail::FrameClockNow()));
}

int TTimer::TicksSinceWait(std::chrono::nanoseconds now) const {
    const int64_t scheduled = ScheduleOf(start_, periodMs_).TicksBy(now) - ticksAtWait_;
    return static_cast<int>(scheduled) +
           static_cast<int>(detail::PushedTicksTaken() - pushedTicksAtWait_);
}

int TTimer::Wait() {
    const detail::TickSchedule schedule = ScheduleOf(start_, periodMs_);
    // What came before the wait is taken up first, and does not end it.
    detail::HandlePendingEvents();
    do {
        SDL_Event event;
        if (detail::WaitForEvent(event, schedule.NextTickAfter(detail::FrameClockNow()))) {
            detail::HandleEvent(event);
        }
    } while (TicksSinceWait(detail::FrameClockNow()) == 0);
    detail::HandlePendingEvents();
    // One reading of the clock both counts the ticks and marks where the next wait counts from.
    const std::chrono::nanoseconds now = detail::FrameClockNow();
    const int came = TicksSinceWait(now);
    ticksAtWait_ = schedule.TicksBy(now);
    pushedTicksAtWait_ = detail::PushedTicksTaken();
    return came;
}

} // namespace gamelib
