#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "draw_state.h"
#include "gamelib/graphics.h"
#include "gamelib/timing.h"
#include "screen.h"
#include "sdl_events.h"

namespace gamelib {

String ApplicationTitle;

namespace detail {
namespace {

using SteadyClock = std::chrono::steady_clock;

Screen screen;
bool screenOpen = false;
unsigned generation = 0;
// The next presentation slot of FlipBuffers(-1).
SteadyClock::time_point nextSlot;

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    // The software renderer draws exact pixels and needs no graphics card; the back buffer needs
    // render targets from whichever renderer draws.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    return renderer != nullptr ? renderer
                               : SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
}

bool CreateScreen(int width, int height, int hertz) {
    // The software renderer's frame goes straight to the window: by default SDL hands it to an
    // OpenGL texture first, which without a graphics card is a second software renderer that
    // costs more than the game. The environment may still ask otherwise.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Screen made{nullptr, nullptr, nullptr, width, height, hertz};
    made.window = SDL_CreateWindow(ApplicationTitle.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
    if (made.window != nullptr) {
        made.renderer = CreateRenderer(made.window);
    }
    if (made.renderer != nullptr) {
        made.backBuffer = SDL_CreateTexture(made.renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    }
    screen = made;
    screenOpen = made.backBuffer != nullptr;
    if (!screenOpen) {
        CloseScreen();
        return false;
    }
    SDL_SetTextureBlendMode(screen.backBuffer, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(screen.renderer, screen.backBuffer);
    return true;
}

SteadyClock::duration PresentationPeriod(int hertz) {
    return std::chrono::duration_cast<SteadyClock::duration>(
        std::chrono::duration<double>(1.0 / hertz));
}

// A late caller presents at once and the schedule starts again from now.
void WaitForPresentationSlot(int hertz) {
    if (hertz <= 0) {
        return;
    }
    const SteadyClock::time_point now = SteadyClock::now();
    if (now > nextSlot) {
        nextSlot = now + PresentationPeriod(hertz);
        return;
    }
    std::this_thread::sleep_until(nextSlot);
    nextSlot += PresentationPeriod(hertz);
}

} // namespace

Screen* CurrentScreen() {
    return screenOpen ? &screen : nullptr;
}

unsigned RendererGeneration() {
    return generation;
}

void CloseScreen() {
    if (screen.backBuffer != nullptr) {
        SDL_DestroyTexture(screen.backBuffer);
    }
    if (screen.renderer != nullptr) {
        SDL_DestroyRenderer(screen.renderer);
    }
    if (screen.window != nullptr) {
        SDL_DestroyWindow(screen.window);
    }
    screen = Screen{};
    screenOpen = false;
    ++generation;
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

uint32_t ReadShownPixel(int x, int y) {
    SDL_Surface* shown = screenOpen ? SDL_GetWindowSurface(screen.window) : nullptr;
    if (shown == nullptr || x < 0 || y < 0 || x >= shown->w || y >= shown->h) {
        return 0;
    }
    Uint32 pixel = 0;
    const auto* row =
        static_cast<const Uint8*>(shown->pixels) + static_cast<ptrdiff_t>(y) * shown->pitch;
    SDL_memcpy(&pixel, row + x * shown->format->BytesPerPixel, shown->format->BytesPerPixel);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(pixel, shown->format, &r, &g, &b);
    return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

} // namespace detail

int OpenGraphics(int w, int h, int /*depth*/, int hertz, int /*flags*/) {
    detail::CloseScreen();
    if (w <= 0 || h <= 0 || !detail::StartSdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS) ||
        !detail::CreateScreen(w, h, hertz)) {
        return 0;
    }
    detail::ResetDrawState();
    ClearScreen();
    detail::nextSlot = detail::SteadyClock::now();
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
    SDL_SetRenderTarget(screen->renderer, nullptr);
    SDL_RenderCopy(screen->renderer, screen->backBuffer, nullptr, nullptr);
    SDL_RenderPresent(screen->renderer);
    SDL_SetRenderTarget(screen->renderer, screen->backBuffer);
}

void EndProgram() {
    detail::CloseScreen();
    SDL_Quit();
    std::exit(0);
}

} // namespace gamelib
