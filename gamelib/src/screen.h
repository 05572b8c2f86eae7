#pragma once
// The open window and the back buffer that everything is drawn on.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "back_buffer.h"

namespace gamelib::detail {

struct Screen {
    SDL_Window* window = nullptr;
    BackBuffer backBuffer;
    // A software renderer that draws on the back buffer. It keeps its content until cleared.
    SDL_Renderer* renderer = nullptr;
    int width = 0;
    int height = 0;
    int hertz = 0;
    // Whether the back buffer still holds the frame last shown.
    bool holdsShownFrame = true;
};

// Null while no window is open.
Screen* CurrentScreen();
// The renderer, to draw on the back buffer with: null while no window is open.
SDL_Renderer* DrawingRenderer();
// Changes whenever a renderer goes, taking its textures along.
unsigned RendererGeneration();
void CloseScreen();
// Shows the frame last shown once more, where the window was covered. A frame drawn since is
// not shown before it is presented: the next FlipBuffers paints the whole window.
void ShowFrameAgain();
// Takes the window's new surface after a window manager changed its size, keeping what is drawn.
void FollowWindowSize();
// 0xAARRGGBB pixels of a back-buffer area, row by row; black where the area leaves the buffer.
std::vector<uint32_t> ReadBackBuffer(const SDL_Rect& area);
// From now on FlipBuffers keeps a copy of each frame it shows, for ReadShownPixel.
void KeepShownFrames();
// 0xRRGGBB of a pixel of the window as last shown since KeepShownFrames; black outside it.
uint32_t ReadShownPixel(int x, int y);

} // namespace gamelib::detail
