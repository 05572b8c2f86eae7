#pragma once
// The open window, its renderer and the back buffer that everything is drawn on.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace gamelib::detail {

struct Screen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // A render target of the window's size: it keeps its content until cleared, and
    // FlipBuffers copies it to the window.
    SDL_Texture* backBuffer = nullptr;
    int width = 0;
    int height = 0;
    int hertz = 0;
};

// Null while no window is open.
Screen* CurrentScreen();
// Changes whenever a renderer goes, taking its textures along.
unsigned RendererGeneration();
void CloseScreen();
// 0xAARRGGBB pixels of a back-buffer area, row by row; black where the area leaves the buffer.
std::vector<uint32_t> ReadBackBuffer(const SDL_Rect& area);
// 0xRRGGBB of a pixel that the window shows; black outside it.
uint32_t ReadShownPixel(int x, int y);

} // namespace gamelib::detail
