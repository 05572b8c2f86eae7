#include "display.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sdl_events.h"

namespace gamelib::detail {
namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Every driver of this SDL that shows a window on a screen. Wayland is tried only where a
// compositor says it runs; otherwise its client library complains on standard error.
std::string DisplayDrivers() {
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "dummy" || name == "offscreen" || name == "evdev" ||
            (name == "wayland" && !IsSet("WAYLAND_DISPLAY"))) {
            continue;
        }
        if (!drivers.empty()) {
            drivers += ',';
        }
        drivers += name;
    }
    return drivers;
}

std::string Cause() {
    if (IsSet("SDL_VIDEODRIVER")) {
        return std::string("cannot open a window with SDL_VIDEODRIVER=") +
               std::getenv("SDL_VIDEODRIVER") + ": " + SDL_GetError();
    }
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        return "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset): start it "
               "from a desktop session, or set DISPLAY to a running X server";
    }
    const char* variable = IsSet("DISPLAY") ? "DISPLAY" : "WAYLAND_DISPLAY";
    return std::string("cannot open a window on the display ") + variable + "=" +
           std::getenv(variable) + ": check that it runs and that this user may use it (" +
           SDL_GetError() + ")";
}

} // namespace

bool StartVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return true;
    }
    if (!IsSet("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
    }
    return StartSdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void FailToOpenWindow() {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, Cause().c_str());
    std::exit(1);
}

} // namespace gamelib::detail
