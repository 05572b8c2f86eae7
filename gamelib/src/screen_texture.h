#pragma once
// A texture of 0xAARRGGBB pixels for the open window's renderer. It is made on first use and made
// again after the window was opened anew, since a renderer takes its textures along when it goes.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace gamelib::detail {

class ScreenTexture {
  public:
    ScreenTexture() = default;
    ~ScreenTexture();
    ScreenTexture(const ScreenTexture&) = delete;
    ScreenTexture& operator=(const ScreenTexture&) = delete;

    // Null while no window is open or when the texture cannot be made.
    SDL_Texture* Of(const std::vector<uint32_t>& pixels, int width, int height);
    // Call when the pixels change.
    void Drop();

  private:
    SDL_Texture* texture_ = nullptr;
    unsigned generation_ = 0;
};

} // namespace gamelib::detail
