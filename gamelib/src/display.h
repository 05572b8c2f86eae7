#pragma once
// Starting the video subsystem on a display that someone can see.
#include <SDL.h>

#include <string>

namespace gamelib::detail {

// Starts SDL's video on a real display. Headless drivers, which draw where nobody sees it, are
// used only when SDL_VIDEODRIVER names them.
bool StartVideo();
// Ends the program with status 1 and one line on standard error: why no window could be opened,
// and what to do about it.
[[noreturn]] void FailToOpenWindow();

// Why a window that opened cannot be drawn on.
struct DrawFailure {
    // Its frames were to be shown through a texture, which SDL makes with OpenGL.
    bool throughTexture = false;
    // The first line that OpenGL's driver wrote while it failed to start for that texture.
    std::string driverSaid;
};
// The same where a window opened but cannot be drawn on.
[[noreturn]] void FailToDrawOn(SDL_Window* window, const DrawFailure& failure);

} // namespace gamelib::detail
