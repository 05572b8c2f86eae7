#pragma once
// The window's first surface where SDL shows it through a texture, made without letting an OpenGL
// driver that cannot start end the program on its own terms.
#include <SDL.h>

#include <string>

namespace gamelib::detail {

// Asks SDL for the window's surface for the first time, where SDL shows it through a texture and
// so starts OpenGL. A driver that cannot start answers with X errors, on which Xlib ends the
// program with a report of its own, and complains on standard error. Both are held back while
// SDL tries. Null when no surface could be made, and then driverSaid holds the first line written
// meanwhile; otherwise, and should the program end meanwhile, what was written goes on to
// standard error.
SDL_Surface* SurfaceThroughTexture(SDL_Window* window, std::string& driverSaid);

} // namespace gamelib::detail
