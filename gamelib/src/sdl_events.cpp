#include "sdl_events.h"

#include "input_state.h"

namespace gamelib::detail {
namespace {

uint32_t ticksHandled = 0;

} // namespace

bool StartSdl(Uint32 subsystems) {
    return SDL_WasInit(subsystems) == subsystems || SDL_InitSubSystem(subsystems) == 0;
}

Uint32 TimerTickEventType() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

uint32_t TimerTicksHandled() {
    return ticksHandled;
}

void HandleEvent(const SDL_Event& event) {
    if (event.type == TimerTickEventType()) {
        ++ticksHandled;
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

} // namespace gamelib::detail
