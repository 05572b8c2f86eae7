/*
 * Keeps an image's 0xAARRGGBB pixels and draws them on the back buffer through cached textures.
 * Grabbing from the back buffer masks pure black out, stores the pixels and sorts the rows into
 * runs of transparent, opaque and mixed rows. It also drops both textures, so that they are made
 * anew from the new pixels. Drawing at the image's own pixel size while drawing opaque goes run by
 * run: opaque runs are copied, mixed runs blended and transparent runs skipped. Any other draw
 * stretches and tints the blended texture as a whole.
 */
#include <algorithm>
#include <utility>

#include "draw_state.h"
#include "gamelib/graphics.h"
#include "screen.h"
#include "timage.h"

namespace gamelib {
namespace {

// The alpha byte of a 0xAARRGGBB pixel; a pixel at or above this value has full alpha.
constexpr uint32_t Opaque = 0xFF000000;
constexpr uint32_t ColourBits = 0x00FFFFFF;

// Pure black is the mask colour: it becomes transparent, everything else opaque.
uint32_t Masked(uint32_t pixel) {
    const uint32_t colour = pixel & ColourBits;
    // Any alpha the source had is discarded: black with any alpha gives 0, and 0x00102030 gives
    // 0xFF102030.
    return colour == 0 ? 0 : Opaque | colour;
}

// Blending at full alpha leaves the pixels under a transparent run as they are and puts an opaque
// run's own colours in place, exactly as copying it does.
void CopyByRowRuns(TImage& image, const SDL_Rect& target) {
    SDL_Renderer* renderer = detail::DrawingRenderer();
    for (const TImage::RowRun& run : image.RowRuns()) {
        if (run.kind == TImage::RowKind::Transparent) {
            continue;
        }
        SDL_Texture* texture =
            image.Texture(run.kind == TImage::RowKind::Opaque ? detail::TextureKind::Copied
                                                              : detail::TextureKind::Blended);
        detail::TintTexture(texture);
        // target.w equals the image width here, since DrawImageAt calls this only for a draw at
        // the image's own size.
        const SDL_Rect source{0, run.from, target.w, run.to - run.from};
        const SDL_Rect part{target.x, target.y + run.from, target.w, run.to - run.from};
        SDL_RenderCopy(renderer, texture, &source, &part);
    }
}

} // namespace

// Negative sizes become 0. The all-zero pixels form a single transparent run, or no run at all
// when the height is 0.
TImage::TImage(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, 0) {
    FindRowRuns();
}

TImage::RowKind TImage::KindOfRow(int y) const {
    const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    // Counts the full-alpha pixels: none makes the row transparent and all of them opaque. A row
    // of width 0 counts as transparent.
    const auto opaque = std::count_if(row, row + width_, [](uint32_t p) { return p >= Opaque; });
    if (opaque == 0) {
        return RowKind::Transparent;
    }
    return opaque == width_ ? RowKind::Opaque : RowKind::Mixed;
}

void TImage::FindRowRuns() {
    rowRuns_.clear();
    for (int y = 0; y < height_; ++y) {
        const RowKind kind = KindOfRow(y);
        // Adjacent rows of one kind share a run: row kinds transparent, opaque, opaque, mixed give
        // the runs [0,1), [1,3) and [3,4).
        if (rowRuns_.empty() || rowRuns_.back().kind != kind) {
            rowRuns_.push_back({y, y + 1, kind});
        } else {
            rowRuns_.back().to = y + 1;
        }
    }
}

uint32_t TImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        // Anything outside the image reads as transparent black.
        return 0;
    }
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void TImage::SetPixels(std::vector<uint32_t> pixels) {
    // The vector is taken as width times height pixels, row by row. The runs and both textures
    // must follow it, or draws would still show the old pixels.
    pixels_ = std::move(pixels);
    FindRowRuns();
    blended_.Drop();
    copied_.Drop();
}

ImageRef CreateBlankImage(int w, int h, int /*frames*/, int /*flags*/) {
    return std::make_shared<TImage>(w, h);
}

void GrabImageFromBackBuffer(const ImageRef& image, int x, int y, int frame) {
    if (image == nullptr || frame != 0 || detail::CurrentScreen() == nullptr) {
        return;
    }
    // Parts of the area that lie outside the back buffer come back black, so the mask turns them
    // transparent.
    std::vector<uint32_t> pixels = detail::ReadBackBuffer({x, y, image->Width(), image->Height()});
    std::transform(pixels.begin(), pixels.end(), pixels.begin(), Masked);
    image->SetPixels(std::move(pixels));
}

void DrawImageAt(const ImageRef& image, float x, float y, int frame) {
    if (image == nullptr || frame != 0) {
        return;
    }
    // Fetched before either path is chosen, so that with no window or a texture that cannot be
    // made nothing is drawn.
    SDL_Texture* texture = image->Texture(detail::TextureKind::Blended);
    if (texture == nullptr) {
        return;
    }
    const detail::DrawState& state = detail::CurrentDrawState();
    const double width = static_cast<double>(image->Width()) * state.scaleX;
    const double height = static_cast<double>(image->Height()) * state.scaleY;
    const double left = state.centreHandles ? x - width / 2.0 : x;
    const double top = state.centreHandles ? y - height / 2.0 : y;
    const detail::PixelSpan columns = detail::SpanOf(left, width);
    const detail::PixelSpan rows = detail::SpanOf(top, height);
    if (columns.Size() > 0 && rows.Size() > 0) {
        const SDL_Rect target{columns.from, rows.from, columns.Size(), rows.Size()};
        // E.g. a 10 by 4 image at x 3.2 with scale 1 spans pixels 3 to 13, a width of 10, and is
        // copied by runs. At scale 1.5 it spans 15 pixels and is stretched through the blended
        // texture instead.
        if (detail::DrawsOpaque() && target.w == image->Width() && target.h == image->Height()) {
            CopyByRowRuns(*image, target);
        } else {
            detail::TintTexture(texture);
            SDL_RenderCopy(detail::DrawingRenderer(), texture, nullptr, &target);
        }
    }
}

void SetImageCentreHandles(int centre) {
    detail::CurrentDrawState().centreHandles = centre != 0;
}

} // namespace gamelib
