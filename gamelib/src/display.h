#pragma once
// Starting the video subsystem on a display that someone can see.
#include <SDL.h>

namespace gamelib::detail {

// Starts SDL's video on a real display. Headless drivers, which draw where nobody sees it, are
// used only when SDL_VIDEODRIVER names them.
bool StartVideo();
// Ends the program with status 1 and one line on standard error: why no window could be opened,
// and what to do about it.
[[noreturn]] void FailToOpenWindow();
// The same where a window opened but its pixels are of a kind that cannot be drawn on.
[[noreturn]] void FailToDrawOn(SDL_Window* window);

} // namespace gamelib::detail
