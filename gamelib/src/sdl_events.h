#pragma once
// SDL start-up and the one place where window events are taken up: where the program waits.
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "frame_clock.h"

namespace gamelib::detail {

// Starts the given SDL subsystems unless they run already; false when they cannot start.
bool StartSdl(Uint32 subsystems);
// The event type of a timer tick pushed by a test.
Uint32 TimerTickEventType();
// Pushed ticks taken up since the process started; wraps.
uint32_t PushedTicksTaken();

void HandleEvent(const SDL_Event& event);
// Handles every event waiting in the queue, without blocking.
void HandlePendingEvents();
// Waits for the next event, but not past the deadline if there is one: false when the deadline
// came first.
bool WaitForEvent(SDL_Event& event, std::optional<FrameTime> deadline);

} // namespace gamelib::detail
