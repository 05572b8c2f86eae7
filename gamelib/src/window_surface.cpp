#include "window_surface.h"

#include <SDL_syswm.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace gamelib::detail {
namespace {

int IgnoreXError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

// Standard error while it is held: the real one, and the memory written to instead.
int savedError = -1;
int heldError = -1;

void CloseHeld() {
    for (int* fd : {&savedError, &heldError}) {
        if (*fd >= 0) {
            close(*fd);
        }
        *fd = -1;
    }
}

// Gives standard error back; returns what was written to it meanwhile.
std::string GiveBackStandardError() {
    std::string written;
    if (savedError < 0) {
        return written;
    }
    dup2(savedError, STDERR_FILENO);
    char part[4096];
    ssize_t got = 0;
    lseek(heldError, 0, SEEK_SET);
    while ((got = read(heldError, part, sizeof part)) > 0) {
        written.append(part, static_cast<size_t>(got));
    }
    CloseHeld();
    return written;
}

void WriteOut(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const ssize_t wrote = write(STDERR_FILENO, text.data() + at, text.size() - at);
        if (wrote <= 0) {
            return;
        }
        at += static_cast<size_t>(wrote);
    }
}

// A library that ends the program while standard error is held still has its say.
void WriteOutHeldAtExit() {
    WriteOut(GiveBackStandardError());
}

void HoldStandardError() {
    static const bool atExit = std::atexit(WriteOutHeldAtExit) == 0;
    savedError = dup(STDERR_FILENO);
    heldError = memfd_create("standard error", MFD_CLOEXEC);
    if (!atExit || savedError < 0 || heldError < 0 || dup2(heldError, STDERR_FILENO) < 0) {
        CloseHeld();
    }
}

// Errors still on their way from the display arrive while they are ignored.
void SyncWithDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XSync(info.info.x11.display, False);
    }
}

} // namespace

SDL_Surface* SurfaceThroughTexture(SDL_Window* window, std::string& driverSaid) {
    HoldStandardError();
    const XErrorHandler xErrorHandler = XSetErrorHandler(IgnoreXError);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SyncWithDisplay(window);
    XSetErrorHandler(xErrorHandler);
    const std::string written = GiveBackStandardError();
    if (surface != nullptr) {
        WriteOut(written);
    } else {
        driverSaid = written.substr(0, written.find('\n'));
    }
    return surface;
}

} // namespace gamelib::detail
