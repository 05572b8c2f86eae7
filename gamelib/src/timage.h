#pragma once
// An image made at run time: its pixels stay here, so that it can be drawn on any window.
#include <cstdint>
#include <vector>

#include "gamelib/graphics.h"
#include "screen_texture.h"

namespace gamelib {

class TImage {
  public:
    TImage(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // 0xAARRGGBB; 0 outside the image.
    uint32_t Pixel(int x, int y) const;
    void SetPixels(std::vector<uint32_t> pixels);
    // Null while no window is open.
    SDL_Texture* Texture() { return texture_.Of(pixels_, width_, height_); }

  private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    detail::ScreenTexture texture_;
};

} // namespace gamelib
