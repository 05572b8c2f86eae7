#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "fixture.h"
#include "gamelib/graphics.h"
#include "gamelib/random.h"
#include "gamelib/testing.h"

namespace ruttenfort {
namespace {

class TileImagesTest : public GameTest {
  protected:
    static uint32_t At(const gamelib::ImageRef& image, int x, int y) {
        return gamelib::testing::ReadImagePixel(image, x, y);
    }
    static int Alpha(uint32_t argb) { return static_cast<int>(argb >> 24); }
    static int Red(uint32_t argb) { return static_cast<int>((argb >> 16) & 0xFF); }
    static int Green(uint32_t argb) { return static_cast<int>((argb >> 8) & 0xFF); }
    static int Blue(uint32_t argb) { return static_cast<int>(argb & 0xFF); }
    // Rows of the image whose pixels are all transparent, and whether the others are opaque.
    static std::vector<int> TransparentRows(const gamelib::ImageRef& image, int size) {
        std::vector<int> rows;
        for (int y = 0; y < size; ++y) {
            int transparent = 0;
            for (int x = 0; x < size; ++x) {
                const int alpha = Alpha(At(image, x, y));
                EXPECT_TRUE(alpha == 0 || alpha == 255) << x << ", " << y;
                transparent += alpha == 0 ? 1 : 0;
            }
            EXPECT_TRUE(transparent == 0 || transparent == size) << "row " << y;
            if (transparent == size) {
                rows.push_back(y);
            }
        }
        return rows;
    }
};

TEST_F(TileImagesTest, BackgroundIsTwentyBandsWithTheBlackTopOneTransparent) {
    std::vector<int> top;
    for (int y = 0; y < 32; ++y) {
        top.push_back(y);
    }
    EXPECT_EQ(TransparentRows(BackgroundImage, 640), top);
    for (int band = 1; band < 20; ++band) {
        const uint32_t expected = 0xFF000000u | static_cast<uint32_t>(7 * band);
        for (int y : {32 * band, 32 * band + 31}) {
            EXPECT_EQ(At(BackgroundImage, 0, y), expected) << "row " << y;
            EXPECT_EQ(At(BackgroundImage, 639, y), expected) << "row " << y;
        }
    }
}

TEST_F(TileImagesTest, TransparencyOfTheTiles) {
    EXPECT_EQ(TransparentRows(WallTileImage, 32), std::vector<int>{});
    EXPECT_EQ(TransparentRows(IncomingTileImage, 32), (std::vector<int>{30, 31}));
    EXPECT_EQ(TransparentRows(ExitTileImage, 32), std::vector<int>{});
}

// The alphas come from the generator's first 80 draws; the blended colours show them.
// Rounding of blends is the drawing layer's, so each value may be one off.
TEST_F(TileImagesTest, ShadesFollowTheRandomAlphas) {
    struct Case {
        const char* name;
        const gamelib::ImageRef* image;
        int x, y;
        int red, green, blue;
    };
    const Case cases[] = {
        {"wall row 0", &WallTileImage, 8, 0, 132, 132, 132},     // 140 x 0.9419
        {"wall row 16", &WallTileImage, 24, 16, 132, 132, 132},  // same grey, same alpha
        {"wall row 1", &WallTileImage, 8, 1, 126, 126, 126},     // 137 x 0.9213
        {"wall row 2", &WallTileImage, 8, 2, 131, 131, 131},     // 135 x 0.9694
        {"incoming row 0", &IncomingTileImage, 5, 0, 0, 173, 0}, // 180 x 0.9633
        // Bottom row: red 180 x 0.9306 over blue 133 x 0.9798.
        {"exit row 31", &ExitTileImage, 5, 31, 168, 0, 9},
        // Top row: red 180 x 0.0906 over the same blue.
        {"exit row 0", &ExitTileImage, 5, 0, 16, 0, 118},
    };
    for (const Case& c : cases) {
        const uint32_t pixel = At(*c.image, c.x, c.y);
        EXPECT_NEAR(Red(pixel), c.red, 1) << c.name;
        EXPECT_NEAR(Green(pixel), c.green, 1) << c.name;
        EXPECT_NEAR(Blue(pixel), c.blue, 1) << c.name;
    }
}

// A grey drawn at the alpha byte over a grey, in the integers of SDL's software blend: the
// source premultiplied by the alpha, the destination by its complement, each product truncated.
int Blend(int source, int destination, int alphaByte) {
    return destination * (255 - alphaByte) / 255 + source * alphaByte / 255;
}

// The wall tile worked out from its recipe: rows i and i + 16 are grey g(i) at the i-th random
// alpha over black, and the seams lie over them at the alpha of the last row.
TEST_F(TileImagesTest, WallTileFollowsItsRecipeInEveryPixel) {
    const int greys[16] = {140, 137, 135, 132, 130, 127, 125, 122,
                           120, 117, 115, 112, 110, 107, 105, 102};
    int alphaBytes[16];
    gamelib::SeedRandom(kDefaultSeed); // the wall's draws are the generator's first
    for (int& alphaByte : alphaBytes) {
        const float alpha = static_cast<float>(gamelib::RandomRange(0.8999999761581421, 1.0));
        alphaByte = static_cast<int>(std::lround(alpha * 255.0)); // the renderer takes bytes
    }
    struct Seam {
        int x, top, grey;
    };
    const Seam seams[] = {{0, 0, 30},   {1, 0, 90},   {31, 0, 90},
                          {15, 16, 90}, {16, 16, 30}, {17, 16, 90}};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            int expected = Blend(greys[y % 16], 0, alphaBytes[y % 16]);
            for (const Seam& seam : seams) {
                if (x == seam.x && y >= seam.top && y < seam.top + 16) {
                    expected = Blend(seam.grey, expected, alphaBytes[15]);
                }
            }
            const uint32_t pixel = At(WallTileImage, x, y);
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            ASSERT_EQ(Alpha(pixel), 255);
            ASSERT_EQ(Red(pixel), expected);
            ASSERT_EQ(Green(pixel), expected);
            ASSERT_EQ(Blue(pixel), expected);
        }
    }
}

TEST_F(TileImagesTest, WallSeamsStaggerBetweenTheCourses) {
    const auto grey = [](int x, int y) { return Red(At(WallTileImage, x, y)); };
    // Upper course: dark seam at x 0 beside the light one at x 1, and light at x 31.
    EXPECT_LT(grey(0, 8), grey(1, 8));
    EXPECT_NE(grey(31, 8), grey(30, 8));
    // Lower course: the seam in the middle, dark at 16 between light 15 and 17.
    EXPECT_LT(grey(16, 24), grey(15, 24));
    EXPECT_LT(grey(16, 24), grey(17, 24));
    EXPECT_EQ(grey(0, 24), grey(8, 24));
    EXPECT_EQ(grey(16, 8), grey(8, 8));
}

TEST_F(TileImagesTest, SameImagesOnEveryStart) {
    const auto snapshot = [] {
        std::vector<uint32_t> pixels;
        for (const gamelib::ImageRef* image :
             {&WallTileImage, &IncomingTileImage, &ExitTileImage}) {
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    pixels.push_back(At(*image, x, y));
                }
            }
        }
        return pixels;
    };
    const std::vector<uint32_t> first = snapshot();
    SetUp();
    EXPECT_EQ(snapshot(), first);
}

} // namespace
} // namespace ruttenfort
