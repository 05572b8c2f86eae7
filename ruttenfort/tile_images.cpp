#include "tile_images.h"

#include "gamelib/graphics.h"
#include "gamelib/maths.h"
#include "gamelib/random.h"
#include "globals.h"

namespace ruttenfort {

namespace {

// The lower bound is the single-precision 0.9, widened: the images depend on the exact value.
constexpr double kAlphaLow = 0.9f;

float RandomAlpha() {
    return static_cast<float>(gamelib::RandomRange(kAlphaLow, 1.0));
}

void Line(float x1, float y1, float x2, float y2) {
    gamelib::DrawLineSegment(x1, y1, x2, y2, 1);
}

void PaintBackground() {
    for (int32_t i = 0; i <= 19; ++i) {
        gamelib::SetDrawColor(0, 0, 7 * i);
        gamelib::DrawFilledRect(0, static_cast<float>(32 * i), 640, 32);
    }
}

void PaintWallTile() {
    for (int32_t i = 0; i <= 15; ++i) {
        gamelib::SetDrawAlpha(RandomAlpha());
        const int32_t g = gamelib::TruncateToInt(140.0f - 2.5f * static_cast<float>(i));
        gamelib::SetDrawColor(g, g, g);
        const float row = static_cast<float>(i);
        Line(0, row, 32, row);
        Line(0, row + 16, 32, row + 16);
    }
    // The seams keep the alpha of the last shading row.
    for (int32_t i = 0; i <= 2; ++i) {
        for (int32_t j = -1; j <= 1; ++j) {
            const int32_t c = gamelib::AbsInt(j) * 60 + 30;
            gamelib::SetDrawColor(c, c, c);
            const float x = static_cast<float>(16 * i + j);
            const float top = static_cast<float>(16 * (i % 2));
            Line(x, top, x, top + 15);
        }
    }
}

void PaintIncomingTile() {
    for (float f = 0; f <= 31; f = f + 1) {
        gamelib::SetDrawAlpha(RandomAlpha());
        gamelib::SetDrawColor(0, gamelib::TruncateToInt(180.0f - 6.0f * f), 0);
        Line(0, f, 31, f);
    }
}

void PaintExitTile() {
    // The square keeps the alpha of the incoming tile's last row.
    gamelib::SetDrawColor(0, 0, 133);
    gamelib::DrawFilledRect(0, 0, 32, 32);
    gamelib::SetDrawColor(180, 0, 0);
    constexpr double kFade = 1.0f / 38.0f;
    for (float f = 0; f <= 31; f = f + 1) {
        const double alpha = gamelib::RandomRange(kAlphaLow, 1.0) - static_cast<double>(f) * kFade;
        gamelib::SetDrawAlpha(static_cast<float>(alpha));
        Line(0, 31 - f, 31, 31 - f);
    }
}

// Paints the picture on the back buffer, grabs it and clears the buffer for the next one.
gamelib::ImageRef MakeImage(int w, int h, void (*paint)()) {
    gamelib::ImageRef image = gamelib::CreateBlankImage(w, h, 1, -1);
    paint();
    gamelib::GrabImageFromBackBuffer(image, 0, 0, 0);
    gamelib::ClearScreen();
    return image;
}

} // namespace

void MakeTileImages() {
    // The order matters: the recipes share the random sequence and leave alpha behind.
    BackgroundImage = MakeImage(640, 640, PaintBackground);
    WallTileImage = MakeImage(32, 32, PaintWallTile);
    IncomingTileImage = MakeImage(32, 32, PaintIncomingTile);
    ExitTileImage = MakeImage(32, 32, PaintExitTile);
    gamelib::SetDrawAlpha(1);
    gamelib::SetDrawColor(255, 255, 255);
}

} // namespace ruttenfort
