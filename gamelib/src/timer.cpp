#include <cmath>
#include <limits>

#include "gamelib/timing.h"
#include "sdl_events.h"

namespace gamelib {
namespace {

// Runs on SDL's timer thread: it only posts the tick, which Wait takes up on the game's thread.
Uint32 PostTick(Uint32 interval, void* /*unused*/) {
    SDL_Event event{};
    event.type = detail::TimerTickEventType();
    SDL_PushEvent(&event);
    return interval;
}

} // namespace

TTimer::TTimer(int periodMs) : periodMs_(periodMs) {}

std::unique_ptr<TTimer> TTimer::Create(double hertz) {
    // A period of 0 ms would tick without pause; no timer can run at that rate.
    const double period = hertz > 0.0 ? std::trunc(1000.0 / hertz) : 0.0;
    if (!(period >= 1.0 && period <= std::numeric_limits<int>::max()) ||
        !detail::StartSdl(SDL_INIT_EVENTS | SDL_INIT_TIMER) ||
        detail::TimerTickEventType() == static_cast<Uint32>(-1)) {
        return nullptr;
    }
    std::unique_ptr<TTimer> timer(new TTimer(static_cast<int>(period)));
    timer->seenTicks_ = detail::TimerTicksHandled();
    timer->timerId_ = SDL_AddTimer(static_cast<Uint32>(period), PostTick, nullptr);
    return timer->timerId_ != 0 ? std::move(timer) : nullptr;
}

TTimer::~TTimer() {
    if (timerId_ != 0 && SDL_WasInit(SDL_INIT_TIMER) != 0) {
        SDL_RemoveTimer(timerId_);
        // Ticks still queued must not reach a timer made later.
        SDL_FlushEvent(detail::TimerTickEventType());
    }
}

int TTimer::Wait() {
    SDL_Event event;
    do {
        if (SDL_WaitEvent(&event) == 0) {
            return 0;
        }
        detail::HandleEvent(event);
    } while (detail::TimerTicksHandled() == seenTicks_);
    // Ticks queued while the caller was late count for this one wait: no catching up.
    detail::HandlePendingEvents();
    const uint32_t ticks = detail::TimerTicksHandled();
    const auto came = static_cast<int>(ticks - seenTicks_);
    seenTicks_ = ticks;
    return came;
}

} // namespace gamelib
