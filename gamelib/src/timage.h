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
    SDL_Texture* Texture(detail::TextureKind kind) {
        return (kind == detail::TextureKind::Copied ? copied_ : blended_)
            .Of(pixels_, width_, height_);
    }

    // The rows from the top in runs that are all transparent, all opaque or mixed: an opaque
    // run can be copied and a transparent one skipped, where blending would give the same.
    enum class RowKind { Transparent, Opaque, Mixed };
    struct RowRun {
        int from;
        int to;
        RowKind kind;
    };
    const std::vector<RowRun>& RowRuns() const { return rowRuns_; }

  private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    std::vector<RowRun> rowRuns_;
    detail::ScreenTexture blended_{detail::TextureKind::Blended};
    detail::ScreenTexture copied_{detail::TextureKind::Copied};

    RowKind KindOfRow(int y) const;
    void FindRowRuns();
};

} // namespace gamelib
