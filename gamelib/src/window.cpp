#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "display.h"
#include "draw_state.h"
#include "frame_clock.h"
#include "gamelib/graphics.h"
#include "gamelib/timing.h"
#include "screen.h"
#include "sdl_events.h"

namespace gamelib {

String ApplicationTitle;

namespace detail {
namespace {

Screen screen;
bool screenOpen = false;
unsigned generation = 0;
// The next presentation slot of FlipBuffers(-1).
FrameTime nextSlot{};
// A copy of each frame shown, kept for tests only.
bool keepShownFrames = false;
std::vector<uint32_t> shownFrame;

bool CreateScreen(int width, int height, int hertz) {
    // The window's surface is the operating system's own frame buffer: by default SDL would put
    // an OpenGL texture in between, which without a graphics card is a second software renderer
    // that costs more than the game. The environment may still ask otherwise.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Screen made{nullptr, nullptr, SDL_PIXELFORMAT_UNKNOWN, width, height, hertz, true};
    made.window = SDL_CreateWindow(ApplicationTitle.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
    if (made.window != nullptr) {
        made.renderer = SDL_CreateRenderer(made.window, -1, SDL_RENDERER_SOFTWARE);
        made.format = SDL_GetWindowPixelFormat(made.window);
    }
    screen = made;
    screenOpen = made.renderer != nullptr;
    return screenOpen;
}

FrameTime PresentationPeriod(int hertz) {
    return std::chrono::duration_cast<FrameTime>(std::chrono::duration<double>(1.0 / hertz));
}

// A late caller presents at once and the schedule starts again from now.
void WaitForPresentationSlot(int hertz) {
    if (hertz <= 0) {
        return;
    }
    const FrameTime now = FrameClockNow();
    if (now > nextSlot) {
        nextSlot = now + PresentationPeriod(hertz);
        return;
    }
    SleepUntil(nextSlot);
    nextSlot += PresentationPeriod(hertz);
}

} // namespace

Screen* CurrentScreen() {
    return screenOpen ? &screen : nullptr;
}

SDL_Renderer* DrawingRenderer() {
    if (!screenOpen) {
        return nullptr;
    }
    screen.holdsShownFrame = false;
    return screen.renderer;
}

unsigned RendererGeneration() {
    return generation;
}

void CloseScreen() {
    if (screen.renderer != nullptr) {
        SDL_DestroyRenderer(screen.renderer);
    }
    if (screen.window != nullptr) {
        SDL_DestroyWindow(screen.window);
    }
    screen = Screen{};
    screenOpen = false;
    shownFrame.clear();
    ++generation;
}

void ShowFrameAgain() {
    if (screenOpen && screen.holdsShownFrame) {
        SDL_RenderPresent(screen.renderer);
    }
}

std::vector<uint32_t> ReadBackBuffer(const SDL_Rect& area) {
    std::vector<uint32_t> pixels(static_cast<size_t>(std::max(area.w, 0)) * std::max(area.h, 0));
    const SDL_Rect bounds{0, 0, screen.width, screen.height};
    SDL_Rect inside;
    if (!screenOpen || SDL_IntersectRect(&area, &bounds, &inside) == SDL_FALSE) {
        return pixels;
    }
    std::vector<uint32_t> read(static_cast<size_t>(inside.w) * inside.h);
    const int pitch = inside.w * static_cast<int>(sizeof(uint32_t));
    if (SDL_RenderReadPixels(screen.renderer, &inside, SDL_PIXELFORMAT_ARGB8888, read.data(),
                             pitch) != 0) {
        return pixels;
    }
    for (int row = 0; row < inside.h; ++row) {
        const size_t target = static_cast<size_t>(inside.y - area.y + row) * area.w +
                              static_cast<size_t>(inside.x - area.x);
        std::copy_n(read.begin() + static_cast<ptrdiff_t>(row) * inside.w, inside.w,
                    pixels.begin() + static_cast<ptrdiff_t>(target));
    }
    return pixels;
}

void KeepShownFrames() {
    keepShownFrames = true;
}

uint32_t ReadShownPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= screen.width || y >= screen.height ||
        shownFrame.size() != static_cast<size_t>(screen.width) * screen.height) {
        return 0;
    }
    return shownFrame[static_cast<size_t>(y) * screen.width + x] & 0xFFFFFF;
}

} // namespace detail

int OpenGraphics(int w, int h, int /*depth*/, int hertz, int /*flags*/) {
    detail::CloseScreen();
    if (w <= 0 || h <= 0) {
        return 0;
    }
    if (!detail::StartVideo() || !detail::CreateScreen(w, h, hertz)) {
        detail::FailToOpenWindow();
    }
    detail::ResetDrawState();
    ClearScreen();
    detail::nextSlot = detail::FrameClockNow();
    if (hertz > 0) {
        detail::nextSlot += detail::PresentationPeriod(hertz);
    }
    return 1;
}

void FlipBuffers(int sync) {
    detail::Screen* screen = detail::CurrentScreen();
    if (screen == nullptr) {
        return;
    }
    if (sync == -1) {
        detail::WaitForPresentationSlot(screen->hertz);
    }
    if (detail::keepShownFrames) {
        detail::shownFrame = detail::ReadBackBuffer({0, 0, screen->width, screen->height});
    }
    SDL_RenderPresent(screen->renderer);
    screen->holdsShownFrame = true;
}

void EndProgram() {
    // The end of the process closes the window and both of SDL's connections to the display at
    // once. Shutting SDL down step by step can destroy the window while a wakeup that SDL sent to
    // it on its second connection is still under way: the display answers that with an X error,
    // which ends the program with status 1.
    std::exit(0);
}

} // namespace gamelib
