#include "sdl_events.h"

#include "input_state.h"
#include "screen.h"
#include "tick_schedule.h"

namespace gamelib::detail {
namespace {

uint32_t pushedTicks = 0;

} // namespace

bool StartSdl(Uint32 subsystems) {
    if (SDL_WasInit(subsystems) == subsystems) {
        return true;
    }
    // SIGINT and SIGTERM keep their usual effect of ending the process: SDL would turn them into
    // a close request, which a game-over screen rightly ignores.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(subsystems) == 0;
}

Uint32 TimerTickEventType() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

uint32_t PushedTicksTaken() {
    return pushedTicks;
}

void HandleEvent(const SDL_Event& event) {
    if (event.type == TimerTickEventType()) {
        ++pushedTicks;
        return;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // A window manager may resize any window; it gets a new surface that shows nothing yet.
        FollowWindowSize();
        ShowFrameAgain();
        return;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        // Without a compositor an uncovered window shows what covered it until it is painted.
        ShowFrameAgain();
        return;
    }
    HandleInputEvent(event);
}

void HandlePendingEvents() {
    if (!StartSdl(SDL_INIT_EVENTS)) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
    }
}

bool WaitForEvent(SDL_Event& event, std::optional<FrameTime> deadline) {
    if (!StartSdl(SDL_INIT_EVENTS)) {
        return false;
    }
    if (FrameClockIsControlled() && deadline) {
        // Nothing comes while a controlled clock stands still: the wait ends at once, with what
        // is queued or at the deadline.
        if (SDL_PollEvent(&event) != 0) {
            return true;
        }
        SleepUntil(*deadline);
        return false;
    }
    if (!deadline) {
        return SDL_WaitEvent(&event) != 0;
    }
    for (int wait = SdlTimeoutWithin(*deadline - FrameClockNow()); wait > 0;
         wait = SdlTimeoutWithin(*deadline - FrameClockNow())) {
        if (SDL_WaitEventTimeout(&event, wait) != 0) {
            return true;
        }
    }
    // The rest, under two milliseconds, is slept precisely; what came meanwhile is taken up after.
    SleepUntil(*deadline);
    return SDL_PollEvent(&event) != 0;
}

} // namespace gamelib::detail
