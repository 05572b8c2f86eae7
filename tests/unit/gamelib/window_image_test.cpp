/*
 * Covers images grabbed from the back buffer and drawn back onto it, on the window from
 * WindowTest. The grab turns pure black into transparent pixels and everything else into opaque
 * ones. DrawImageAt then shows what lies behind the transparent pixels while applying the current
 * draw colour as a tint, the draw scale, centred handles, and the draw alpha under blend mode 3.
 * Image pixels read back as 0xAARRGGBB, back-buffer pixels as 0xRRGGBB.
 */
#include <gtest/gtest.h>

#include "window_fixture.h"

using namespace gamelib;

class ImageTest : public WindowTest {
  protected:
    // A 4 x 4 image: white square at (1, 1) of 2 x 2 on black, which becomes transparent.
    ImageRef GrabSquare() {
        // The square is drawn after the image is made, and the grab at (0, 0) takes it together
        // with the black around it; ClearScreen then hands the caller a black back buffer again.
        ImageRef image = CreateBlankImage(4, 4, 1, -1);
        DrawFilledRect(1, 1, 2, 2);
        GrabImageFromBackBuffer(image, 0, 0, 0);
        ClearScreen();
        return image;
    }
    void ClearTo(int r, int g, int b) {
        SetClearColor(r, g, b);
        ClearScreen();
    }
};

TEST_F(ImageTest, GrabMakesPureBlackTransparentAndTheRestOpaque) {
    SetDrawColor(0, 0, 1);
    // Blue 1 is as close to black as a colour can be, yet it must still grab as opaque.
    DrawFilledRect(0, 0, 1, 1);
    SetDrawColor(200, 100, 50);
    DrawFilledRect(1, 0, 1, 1);
    ImageRef image = CreateBlankImage(3, 1, 1, -1);
    GrabImageFromBackBuffer(image, 0, 0, 0);
    EXPECT_EQ(seams::ReadImagePixel(image, 0, 0), 0xFF000001u);
    EXPECT_EQ(seams::ReadImagePixel(image, 1, 0), 0xFFC86432u);
    // (2, 0) was never drawn, so it grabs as black and becomes fully transparent zero.
    EXPECT_EQ(seams::ReadImagePixel(image, 2, 0), 0x00000000u);
}

TEST_F(ImageTest, DrawnImageShowsWhatLiesBehindItsTransparentPixels) {
    ImageRef image = GrabSquare();
    ClearTo(0, 0, 255);
    DrawImageAt(image, 10, 20, 0);
    EXPECT_EQ(Picture(10, 20, 4, 4, White, Blue), "....\n"
                                                  ".##.\n"
                                                  ".##.\n"
                                                  "....\n");
}

TEST_F(ImageTest, ImageIsTintedScaledAndCentredWhenAsked) {
    ImageRef image = GrabSquare();
    SetDrawColor(255, 0, 0);
    SetDrawScale(2, 2);
    // With centred handles, the image scaled to 8 x 8 is centred on (14, 14) and spans 10 to 17;
    // its square, scaled to 4 x 4, lands on 12 to 15 and is tinted red.
    SetImageCentreHandles(1);
    DrawImageAt(image, 14, 14, 0);
    EXPECT_EQ(Picture(10, 10, 8, 8, Red), "........\n"
                                          "........\n"
                                          "..####..\n"
                                          "..####..\n"
                                          "..####..\n"
                                          "..####..\n"
                                          "........\n"
                                          "........\n");
}

// Unscaled at full alpha, opaque rows are copied and mixed ones blended: both take the tint.
TEST_F(ImageTest, UnscaledOpaqueImageIsTintedInItsOpaqueAndItsMixedRows) {
    // Row 0 is white in both columns and row 1 only in column 0, so (1, 1) grabs as transparent
    // and keeps the blue clear colour.
    DrawFilledRect(0, 0, 2, 1);
    DrawFilledRect(0, 1, 1, 1);
    ImageRef image = CreateBlankImage(2, 2, 1, -1);
    GrabImageFromBackBuffer(image, 0, 0, 0);
    for (int blendMode : {0, 3}) {
        SCOPED_TRACE(blendMode);
        ClearTo(0, 0, 255);
        SetBlendMode(blendMode);
        SetDrawColor(255, 128, 0);
        DrawImageAt(image, 0, 0, 0);
        EXPECT_EQ(seams::ReadPixel(0, 0), 0xFF8000u);
        EXPECT_EQ(seams::ReadPixel(1, 0), 0xFF8000u);
        EXPECT_EQ(seams::ReadPixel(0, 1), 0xFF8000u);
        EXPECT_EQ(seams::ReadPixel(1, 1), Blue);
    }
}

TEST_F(ImageTest, BlendedImageTakesTheAlpha) {
    ImageRef image = GrabSquare();
    ClearTo(0, 0, 255);
    SetBlendMode(3);
    SetDrawAlpha(0.5);
    DrawImageAt(image, 0, 0, 0);
    // Half-alpha white over blue gives 128 for red and green and 128 + 127 = 255 for blue, hence
    // 0x8080FF.
    EXPECT_EQ(seams::ReadPixel(1, 1), 0x8080FFu);
    EXPECT_EQ(seams::ReadPixel(0, 0), Blue);
}

TEST_F(ImageTest, OneImageDrawnBlendedAndThenOpaqueInOneFrameKeepsEachDrawingsAlpha) {
    // Opaque rows 0 and 2 around a transparent row 1.
    DrawFilledRect(0, 0, 2, 1);
    DrawFilledRect(0, 2, 2, 1);
    ImageRef image = CreateBlankImage(2, 3, 1, -1);
    GrabImageFromBackBuffer(image, 0, 0, 0);
    ClearTo(0, 0, 255);
    SetBlendMode(3);
    SetDrawAlpha(0.5);
    // Alpha is taken at each DrawImageAt: the copy at x = 4 keeps 0.5, and the copy at 0 drawn
    // after alpha is raised to 1 is plain white; in both copies the transparent row shows blue.
    DrawImageAt(image, 4, 0, 0);
    SetDrawAlpha(1);
    DrawImageAt(image, 0, 0, 0);
    EXPECT_EQ(seams::ReadPixel(1, 2), White);
    EXPECT_EQ(seams::ReadPixel(1, 1), Blue);
    EXPECT_EQ(seams::ReadPixel(5, 2), 0x8080FFu);
    EXPECT_EQ(seams::ReadPixel(5, 1), Blue);
}

TEST_F(ImageTest, AreaBeyondTheBackBufferGrabsAsTransparent) {
    DrawFilledRect(Width - 1, Height - 1, 1, 1);
    ImageRef image = CreateBlankImage(3, 3, 1, -1);
    // Only a 2 x 2 corner of this 3 x 3 area lies in the buffer; the white pixel in the buffer's
    // last corner lands at (1, 1), while black (0, 0) and out-of-buffer (2, 2) both read 0.
    GrabImageFromBackBuffer(image, Width - 2, Height - 2, 0);
    EXPECT_EQ(seams::ReadImagePixel(image, 1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(seams::ReadImagePixel(image, 0, 0), 0u);
    EXPECT_EQ(seams::ReadImagePixel(image, 2, 2), 0u);
}

TEST_F(ImageTest, ImageOutlivesTheWindowItWasMadeOn) {
    ImageRef image = GrabSquare();
    DrawImageAt(image, 0, 0, 0);
    // The image must stay usable after the window is reopened, and must still draw white at (1,
    // 1).
    ASSERT_EQ(OpenGraphics(Width, Height, 0, 60, 0), 1);
    DrawImageAt(image, 0, 0, 0);
    EXPECT_EQ(seams::ReadPixel(1, 1), White);
}
