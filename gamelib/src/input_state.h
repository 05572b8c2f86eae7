#pragma once
// The keyboard and mouse state that window events build up.
#include <SDL.h>

namespace gamelib::detail {

void HandleInputEvent(const SDL_Event& event);
// Forgets every key, button, hit count, pointer position and close request.
void ForgetInput();

} // namespace gamelib::detail
