#include "screen_texture.h"

#include "screen.h"

namespace gamelib::detail {

ScreenTexture::~ScreenTexture() {
    Drop();
}

SDL_Texture* ScreenTexture::Of(const std::vector<uint32_t>& pixels, int width, int height) {
    if (texture_ != nullptr && generation_ == RendererGeneration()) {
        return texture_;
    }
    texture_ = nullptr;
    Screen* screen = CurrentScreen();
    if (screen == nullptr || width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(screen->renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(uint32_t)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    texture_ = texture;
    generation_ = RendererGeneration();
    return texture_;
}

void ScreenTexture::Drop() {
    if (texture_ != nullptr && generation_ == RendererGeneration()) {
        SDL_DestroyTexture(texture_);
    }
    texture_ = nullptr;
}

} // namespace gamelib::detail
