#include "back_buffer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "window_surface.h"

namespace gamelib::detail {
namespace {

// Formats whose pixels the software renderer draws on directly.
bool Drawable(Uint32 format) {
    return format != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_INDEXED(format) &&
           !SDL_ISPIXELFORMAT_FOURCC(format) && SDL_BITSPERPIXEL(format) >= 15;
}

// Copies the top-left rows x columns of one pixel area to another of the same format.
void CopyRows(const Uint8* from, int fromPitch, Uint8* to, int toPitch, int rows, int rowBytes) {
    for (int row = 0; row < rows; ++row) {
        std::memcpy(to + static_cast<ptrdiff_t>(row) * toPitch,
                    from + static_cast<ptrdiff_t>(row) * fromPitch, static_cast<size_t>(rowBytes));
    }
}

int BytesPerPixel(const SDL_Surface* surface) {
    return surface->format->BytesPerPixel;
}

} // namespace

BackBuffer::~BackBuffer() {
    SDL_FreeSurface(surface_);
}

bool BackBuffer::Attach(SDL_Window* window, int width, int height, DrawFailure& failure) {
    // An X display takes the window surface's pixels as they are, where they are of a format
    // that can be drawn on (not at 10 bits a channel, say). Elsewhere SDL keeps the surface in a
    // format of its own and shows it through a texture; on X without a graphics card, that is a
    // second software renderer that costs more than the game. The environment may ask otherwise.
    const bool direct = std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
                        Drawable(SDL_GetWindowPixelFormat(window));
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, direct ? "0" : "1");
    failure.throughTexture = !direct;
    window_ = window;
    windowSurface_ =
        direct ? SDL_GetWindowSurface(window) : SurfaceThroughTexture(window, failure.driverSaid);
    if (windowSurface_ == nullptr || !Drawable(windowSurface_->format->format)) {
        return false;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(nullptr, width, height, 0, 0,
                                                  windowSurface_->format->format);
    if (surface_ == nullptr) {
        return false;
    }
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_FillRect(windowSurface_, nullptr, SDL_MapRGB(windowSurface_->format, 0, 0, 0));
    PlacePixels();
    return true;
}

void BackBuffer::PlacePixels() {
    if (windowSurface_ != nullptr && windowSurface_->w >= surface_->w &&
        windowSurface_->h >= surface_->h) {
        surface_->pixels = windowSurface_->pixels;
        surface_->pitch = windowSurface_->pitch;
        ownPixels_.clear();
        return;
    }
    surface_->pitch = RowBytes();
    ownPixels_.assign(static_cast<size_t>(surface_->pitch) * surface_->h, 0);
    surface_->pixels = ownPixels_.data();
}

int BackBuffer::RowBytes() const {
    return surface_->w * BytesPerPixel(surface_);
}

std::vector<Uint8> BackBuffer::CopyOfPixels() const {
    std::vector<Uint8> copy(static_cast<size_t>(RowBytes()) * surface_->h);
    CopyRows(static_cast<const Uint8*>(surface_->pixels), surface_->pitch, copy.data(), RowBytes(),
             surface_->h, RowBytes());
    return copy;
}

void BackBuffer::FollowWindowSize() {
    if (surface_ == nullptr) {
        return;
    }
    // Taken before asking for the surface: asking frees the old one where it was replaced. The
    // new one may lie where the old one lay, so it is filled anew whether or not it was replaced.
    const std::vector<Uint8> drawn = CopyOfPixels();
    windowSurface_ = SDL_GetWindowSurface(window_);
    if (windowSurface_ != nullptr) {
        SDL_FillRect(windowSurface_, nullptr, SDL_MapRGB(windowSurface_->format, 0, 0, 0));
    }
    PlacePixels();
    CopyRows(drawn.data(), RowBytes(), static_cast<Uint8*>(surface_->pixels), surface_->pitch,
             surface_->h, RowBytes());
}

void BackBuffer::Present() {
    if (surface_ == nullptr) {
        return;
    }
    // An update fails once the window's size changed and its surface was replaced.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (windowSurface_ != nullptr && InOwnPixels()) {
            const int columns = std::min(surface_->w, windowSurface_->w);
            CopyRows(static_cast<const Uint8*>(surface_->pixels), surface_->pitch,
                     static_cast<Uint8*>(windowSurface_->pixels), windowSurface_->pitch,
                     std::min(surface_->h, windowSurface_->h), columns * BytesPerPixel(surface_));
        }
        if (windowSurface_ != nullptr && SDL_UpdateWindowSurface(window_) == 0) {
            return;
        }
        FollowWindowSize();
    }
}

std::vector<uint32_t> BackBuffer::WindowPixels(int& width) const {
    width = windowSurface_ != nullptr ? windowSurface_->w : 0;
    if (windowSurface_ == nullptr) {
        return {};
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(windowSurface_->w) * windowSurface_->h);
    SDL_ConvertPixels(windowSurface_->w, windowSurface_->h, windowSurface_->format->format,
                      windowSurface_->pixels, windowSurface_->pitch, SDL_PIXELFORMAT_ARGB8888,
                      pixels.data(), windowSurface_->w * static_cast<int>(sizeof(uint32_t)));
    return pixels;
}

} // namespace gamelib::detail
