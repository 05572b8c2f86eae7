#pragma once
// A texture for the open window's renderer, made from 0xAARRGGBB pixels. It is made on first use
// and made again after the window was opened anew, since a renderer takes its textures along
// when it goes.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace gamelib::detail {

// Blended textures keep the alpha; copied ones are in the back buffer's own format, so that they
// are copied without a conversion, and lose it.
enum class TextureKind { Blended, Copied };

class ScreenTexture {
  public:
    explicit ScreenTexture(TextureKind kind) : kind_(kind) {}
    ~ScreenTexture();
    ScreenTexture(const ScreenTexture&) = delete;
    ScreenTexture& operator=(const ScreenTexture&) = delete;

    // Null while no window is open or when the texture cannot be made.
    SDL_Texture* Of(const std::vector<uint32_t>& pixels, int width, int height);
    // Call when the pixels change.
    void Drop();

  private:
    TextureKind kind_;
    SDL_Texture* texture_ = nullptr;
    unsigned generation_ = 0;
};

} // namespace gamelib::detail
