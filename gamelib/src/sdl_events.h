#pragma once
// SDL start-up and the one place where window events are handled.
#include <SDL.h>

#include <cstdint>

namespace gamelib::detail {

// Starts the given SDL subsystems unless they run already; false when they cannot start.
bool StartSdl(Uint32 subsystems);
// The event type that timers post on each tick.
Uint32 TimerTickEventType();
// Ticks handled since the process started; wraps.
uint32_t TimerTicksHandled();

void HandleEvent(const SDL_Event& event);
// Handles every event waiting in the queue, without blocking.
void HandlePendingEvents();

} // namespace gamelib::detail
