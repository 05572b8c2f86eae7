#pragma once
// The pixels that a window's frames are drawn on, of the size the window was opened at, whatever
// size a window manager gives the window later.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "display.h"

namespace gamelib::detail {

class BackBuffer {
  public:
    BackBuffer() = default;
    ~BackBuffer();
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    // Takes the window's surface; false when the window has none that can be drawn on, and then
    // failure says why.
    bool Attach(SDL_Window* window, int width, int height, DrawFailure& failure);
    // The width x height surface to draw on. It stays the same surface while the window lives.
    SDL_Surface* Surface() const { return surface_; }
    // Shows the back buffer in the window's top-left corner; the rest of the window is dark.
    void Present();
    // Takes the window's new surface after a size change; what is drawn stays.
    void FollowWindowSize();
    // 0xAARRGGBB pixels of the whole window as its surface holds them, and the width of a row.
    std::vector<uint32_t> WindowPixels(int& width) const;

  private:
    // Puts the back buffer's pixels in the window's surface where the surface holds them all, so
    // that showing a frame costs no copy; otherwise in pixels of its own, copied out to show.
    void PlacePixels();
    bool InOwnPixels() const { return surface_->pixels == ownPixels_.data(); }
    // Bytes of a row of the back buffer's pixels, without padding.
    int RowBytes() const;
    std::vector<Uint8> CopyOfPixels() const;

    SDL_Window* window_ = nullptr;
    // SDL replaces the window's surface when the window's size changes, and frees the old one.
    SDL_Surface* windowSurface_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::vector<Uint8> ownPixels_;
};

} // namespace gamelib::detail
