/*
 * Builds and caches one SDL texture per ScreenTexture from 0xAARRGGBB pixels, tied to the renderer
 * generation it was made under. Of returns the cached texture while that generation holds;
 * otherwise it makes a new one in the format and blend mode of its kind. Drop destroys the texture
 * only while its renderer still lives.
 */
#include "screen_texture.h"

#include "screen.h"

namespace gamelib::detail {
namespace {

SDL_Texture* MakeTexture(SDL_Renderer* renderer, Uint32 format, const std::vector<uint32_t>& pixels,
                         int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* target = nullptr;
    int pitch = 0;
    // A texture that cannot be locked is destroyed rather than returned without its pixels.
    if (texture == nullptr || SDL_LockTexture(texture, nullptr, &target, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    // Source rows are packed at 4 bytes per pixel; SDL converts them into the texture's format and
    // pitch.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                      width * static_cast<int>(sizeof(uint32_t)), format, target, pitch);
    SDL_UnlockTexture(texture);
    return texture;
}

} // namespace

ScreenTexture::~ScreenTexture() {
    Drop();
}

SDL_Texture* ScreenTexture::Of(const std::vector<uint32_t>& pixels, int width, int height) {
    if (texture_ != nullptr && generation_ == RendererGeneration()) {
        return texture_;
    }
    // A texture of an earlier generation went with its renderer, so it is only forgotten, never
    // destroyed. A failure below leaves it null, so the next call tries again.
    texture_ = nullptr;
    Screen* screen = CurrentScreen();
    if (screen == nullptr || width <= 0 || height <= 0) {
        return nullptr;
    }
    const bool copied = kind_ == TextureKind::Copied;
    const Uint32 format = copied ? screen->backBuffer.Surface()->format->format
                                 : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = MakeTexture(screen->renderer, format, pixels, width, height);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Nearest sampling keeps pixel edges sharp when a draw stretches the image.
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
