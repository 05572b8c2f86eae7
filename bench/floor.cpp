// The least a window game of a given size can cost, to measure the games against: each pass
// clears the window's surface, copies one opaque full-window image onto it, waits for a 16 ms
// tick and presents, all in software straight into the window's surface. Its window opens at the
// screen's top-left corner. Usage: floor WIDTH HEIGHT. Ends on a close request or a signal.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

Uint32 tickEvent = 0;

Uint32 PostTick(Uint32 interval, void* /*unused*/) {
    SDL_Event event{};
    event.type = tickEvent;
    SDL_PushEvent(&event);
    return interval;
}

// Some opaque picture; its content does not matter to the cost of copying it.
SDL_Surface* MakeImage(int width, int height, const SDL_PixelFormat* format) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format->format);
    if (image == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) + y * image->pitch);
        for (int x = 0; x < width; ++x) {
            row[x] = SDL_MapRGB(image->format, static_cast<Uint8>(x), static_cast<Uint8>(y), 133);
        }
    }
    return image;
}

// False once the window is to close.
bool WaitForTick() {
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        if (event.type == tickEvent) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: floor WIDTH HEIGHT\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    tickEvent = SDL_RegisterEvents(1);
    // At the screen's left edge, clear of a centred game window on a wide screen.
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, width, height, SDL_WINDOW_SHOWN);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    SDL_Surface* image = surface != nullptr ? MakeImage(width, height, surface->format) : nullptr;
    if (image == nullptr || SDL_AddTimer(16, PostTick, nullptr) == 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    do {
        SDL_FillRect(surface, nullptr, black);
        SDL_BlitSurface(image, nullptr, surface, nullptr);
    } while (WaitForTick() && SDL_UpdateWindowSurface(window) == 0);
    SDL_Quit();
    return 0;
}
