#pragma once
// Windows virtual-key codes, which the games use, for SDL key codes and back.
#include <SDL.h>

namespace gamelib::detail {

// 0 for a key without a virtual-key code.
int VirtualKeyOf(SDL_Keycode key);
// SDLK_UNKNOWN for a code without a key.
SDL_Keycode SdlKeyOf(int virtualKey);

} // namespace gamelib::detail
