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

// Made in place, since the back buffer stays where the renderer was given it. Left alone when the
// process ends: the end of the process closes the window (see EndProgram).
Screen* screen = nullptr;
unsigned generation = 0;
// The next presentation slot of FlipBuffers(-1).
FrameTime nextSlot{};
// A copy of the window as last shown, kept for tests only.
bool keepShownFrames = false;
std::vector<uint32_t> shownFrame;
int shownWidth = 0;

bool CreateScreen(int width, int height, int hertz) {
    screen = new Screen;
    screen->width = width;
    screen->height = height;
    screen->hertz = hertz;
    // Shown once it can be drawn on: showing frames through a texture makes SDL replace the
    // window by one that suits the texture's renderer.
    screen->window = SDL_CreateWindow(ApplicationTitle.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_HIDDEN);
    if (screen->window == nullptr) {
        return false;
    }
    DrawFailure failure;
    if (!screen->backBuffer.Attach(screen->window, width, height, failure)) {
        FailToDrawOn(screen->window, failure);
    }
    screen->renderer = SDL_CreateSoftwareRenderer(screen->backBuffer.Surface());
    SDL_ShowWindow(screen->window);
    return screen->renderer != nullptr;
}

void Present() {
    SDL_RenderFlush(screen->renderer);
    screen->backBuffer.Present();
    screen->holdsShownFrame = true;
    if (keepShownFrames) {
        shownFrame = screen->backBuffer.WindowPixels(shownWidth);
    }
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
    return screen != nullptr && screen->renderer != nullptr ? screen : nullptr;
}

SDL_Renderer* DrawingRenderer() {
    Screen* open = CurrentScreen();
    if (open == nullptr) {
        return nullptr;
    }
    open->holdsShownFrame = false;
    return open->renderer;
}

unsigned RendererGeneration() {
    return generation;
}

void CloseScreen() {
    if (screen != nullptr && screen->renderer != nullptr) {
        SDL_DestroyRenderer(screen->renderer);
    }
    if (screen != nullptr && screen->window != nullptr) {
        SDL_DestroyWindow(screen->window);
    }
    delete screen;
    screen = nullptr;
    shownFrame.clear();
    shownWidth = 0;
    ++generation;
}

void ShowFrameAgain() {
    if (CurrentScreen() != nullptr && screen->holdsShownFrame) {
        Present();
    }
}

void FollowWindowSize() {
    if (CurrentScreen() != nullptr) {
        screen->backBuffer.FollowWindowSize();
    }
}

std::vector<uint32_t> ReadBackBuffer(const SDL_Rect& area) {
    std::vector<uint32_t> pixels(static_cast<size_t>(std::max(area.w, 0)) * std::max(area.h, 0));
    if (CurrentScreen() == nullptr) {
        return pixels;
    }
    const SDL_Rect bounds{0, 0, screen->width, screen->height};
    SDL_Rect inside;
    if (SDL_IntersectRect(&area, &bounds, &inside) == SDL_FALSE) {
        return pixels;
    }
    std::vector<uint32_t> read(static_cast<size_t>(inside.w) * inside.h);
    const int pitch = inside.w * static_cast<int>(sizeof(uint32_t));
    if (SDL_RenderReadPixels(screen->renderer, &inside, SDL_PIXELFORMAT_ARGB8888, read.data(),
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
    const size_t at = static_cast<size_t>(y) * shownWidth + x;
    if (x < 0 || y < 0 || x >= shownWidth || at >= shownFrame.size()) {
        return 0;
    }
    return shownFrame[at] & 0xFFFFFF;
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
    detail::Present();
}

void EndProgram() {
    // The end of the process closes the window and both of SDL's connections to the display at
    // once. Shutting SDL down step by step can destroy the window while a wakeup that SDL sent to
    // it on its second connection is still under way: the display answers that with an X error,
    // which ends the program with status 1.
    std::exit(0);
}

} // namespace gamelib
