#include <algorithm>
#include <utility>

#include "draw_state.h"
#include "gamelib/graphics.h"
#include "screen.h"
#include "timage.h"

namespace gamelib {
namespace {

constexpr uint32_t Opaque = 0xFF000000;
constexpr uint32_t ColourBits = 0x00FFFFFF;

// Pure black is the mask colour: it becomes transparent, everything else opaque.
uint32_t Masked(uint32_t pixel) {
    const uint32_t colour = pixel & ColourBits;
    return colour == 0 ? 0 : Opaque | colour;
}

} // namespace

TImage::TImage(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, 0) {}

uint32_t TImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void TImage::SetPixels(std::vector<uint32_t> pixels) {
    pixels_ = std::move(pixels);
    texture_.Drop();
}

ImageRef CreateBlankImage(int w, int h, int /*frames*/, int /*flags*/) {
    return std::make_shared<TImage>(w, h);
}

void GrabImageFromBackBuffer(const ImageRef& image, int x, int y, int frame) {
    if (image == nullptr || frame != 0 || detail::CurrentScreen() == nullptr) {
        return;
    }
    std::vector<uint32_t> pixels = detail::ReadBackBuffer({x, y, image->Width(), image->Height()});
    std::transform(pixels.begin(), pixels.end(), pixels.begin(), Masked);
    image->SetPixels(std::move(pixels));
}

void DrawImageAt(const ImageRef& image, float x, float y, int frame) {
    if (image == nullptr || frame != 0) {
        return;
    }
    SDL_Texture* texture = image->Texture();
    if (texture == nullptr) {
        return;
    }
    detail::TintTexture(texture);
    const detail::DrawState& state = detail::CurrentDrawState();
    const double width = static_cast<double>(image->Width()) * state.scaleX;
    const double height = static_cast<double>(image->Height()) * state.scaleY;
    const double left = state.centreHandles ? x - width / 2.0 : x;
    const double top = state.centreHandles ? y - height / 2.0 : y;
    const detail::PixelSpan columns = detail::SpanOf(left, width);
    const detail::PixelSpan rows = detail::SpanOf(top, height);
    if (columns.Size() > 0 && rows.Size() > 0) {
        const SDL_Rect target{columns.from, rows.from, columns.Size(), rows.Size()};
        SDL_RenderCopy(detail::CurrentScreen()->renderer, texture, nullptr, &target);
    }
}

void SetImageCentreHandles(int centre) {
    detail::CurrentDrawState().centreHandles = centre != 0;
}

} // namespace gamelib
