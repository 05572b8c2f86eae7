#include "display.h"

#include <SDL.h>
#include <SDL_syswm.h>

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

std::string DisplayNamed() {
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (IsSet(variable)) {
            return std::string(variable) + "=" + std::getenv(variable);
        }
    }
    return "of SDL's choice";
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
    return "cannot open a window on the display " + DisplayNamed() +
           ": check that it runs and that this user may use it (" + SDL_GetError() + ")";
}

// Bits a pixel of the window as its display has them, where SDL knows no pixel format for it.
int WindowDepth(SDL_Window* window) {
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    if (format != SDL_PIXELFORMAT_UNKNOWN) {
        return SDL_BITSPERPIXEL(format);
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    XWindowAttributes attributes;
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
        return attributes.depth;
    }
    return 0;
}

bool DepthCanBeDrawnOn(int depth) {
    return depth == 16 || depth == 24 || depth == 30;
}

// What SDL_FRAMEBUFFER_ACCELERATION holds where the environment turned textures off, or null.
const char* TextureTurnedOffBy() {
    if (SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE) == SDL_TRUE) {
        return nullptr;
    }
    return SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}

std::string DrawCause(SDL_Window* window, const DrawFailure& failure) {
    const std::string where = "cannot draw on the display " + DisplayNamed();
    const int depth = WindowDepth(window);
    if (depth == 0) {
        const std::string error = SDL_GetError();
        return where + ": its pixel format is unknown, and nothing can show another (" + error +
               ")";
    }
    const std::string its = ": its depth of " + std::to_string(depth) + " bits a pixel ";
    if (!DepthCanBeDrawnOn(depth)) {
        return where + its + "cannot be drawn on (16, 24 and 30 can)";
    }
    if (!failure.throughTexture) {
        return where + ": SDL gives no pixels of its window (" + SDL_GetError() + ")";
    }
    if (const char* turnedOff = TextureTurnedOffBy()) {
        return where + its + "is drawn on only through a texture, which " +
               SDL_HINT_FRAMEBUFFER_ACCELERATION + "=" + turnedOff + " turns off";
    }
    const std::string said = failure.driverSaid.empty() ? "" : " (" + failure.driverSaid + ")";
    return where + its + "is drawn on through OpenGL, which did not start" + said;
}

} // namespace

bool StartVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return true;
    }
    if (!IsSet("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
    }
    // SDL prefers an X display's DirectColor visual, and loads it with a colour ramp of its own
    // that shifts colours (black shows as dark purple at 16 bits); TrueColor shows them as drawn.
    setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 0);
    return StartSdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {

[[noreturn]] void Fail(const std::string& cause) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, cause.c_str());
    std::exit(1);
}

} // namespace

void FailToOpenWindow() {
    Fail(Cause());
}

void FailToDrawOn(SDL_Window* window, const DrawFailure& failure) {
    Fail(DrawCause(window, failure));
}

} // namespace gamelib::detail
