/*
 * Drives the drawing calls on the window opened by WindowTest and reads pixels back from the back
 * buffer through the testing seams, mostly as Picture strings with '#' for the ink colour and '.'
 * for black. The tests pin down colour blending, the reset done by reopening, which buffer the
 * window shows, how scaled and fractional coordinates map to pixels for rectangles, lines and
 * ovals, and that blended shapes touch each pixel once. They also check that extreme or NaN
 * coordinates and a failed open leave the buffer unharmed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "window_fixture.h"

using namespace gamelib;

using DrawingTest = WindowTest;

// One blend case: the blend mode number, the draw alpha, the red value set before drawing, and the
// expected 0xRRGGBB pixel.
struct BlendCase {
    int mode;
    double alpha;
    int red;
    uint32_t expected;
};

// Prints a case by its inputs, so a failing parameter can be recognised in the output.
std::ostream& operator<<(std::ostream& out, const BlendCase& c) {
    return out << "mode " << c.mode << " alpha " << c.alpha << " red " << c.red;
}

class BlendTest : public WindowTest, public ::testing::WithParamInterface<BlendCase> {};

// Red over blue: alpha to 8 bits by rounding (0.5 gives 128), then SDL's integer blending.
INSTANTIATE_TEST_SUITE_P(
    Modes, BlendTest,
    ::testing::Values(BlendCase{3, 0.5, 255, 0x80007F}, BlendCase{3, 0.25, 255, 0x4000BF},
                      BlendCase{3, 2.0, 255, 0xFF0000}, BlendCase{3, -1.0, 255, 0x0000FF},
                      BlendCase{1, 0.5, 255, 0xFF0000}, BlendCase{3, 1.0, 300, 0xFF0000},
                      BlendCase{3, 1.0, -5, 0x000000}));

// For mode 3 at alpha 0.5, the alpha 128 gives red 255 x 128 / 255 = 128 and blue 255 x 127 / 255
// = 127, hence 0x80007F. Alpha is clamped to 0..1 and red to 0..255, and mode 1 draws opaque
// whatever the alpha.
TEST_P(BlendTest, RectangleOverAnotherColour) {
    SetClearColor(0, 0, 255);
    ClearScreen();
    SetBlendMode(GetParam().mode);
    SetDrawAlpha(GetParam().alpha);
    SetDrawColor(GetParam().red, 0, 0);
    DrawFilledRect(4, 4, 2, 2);
    EXPECT_EQ(seams::ReadPixel(5, 5), GetParam().expected);
    // (6, 6) lies just outside the 2 x 2 rectangle at (4, 4), so it keeps the clear colour.
    EXPECT_EQ(seams::ReadPixel(6, 6), Blue);
}

TEST_F(DrawingTest, OpeningAgainResetsTheDrawingState) {
    SetDrawColor(255, 0, 0);
    SetDrawAlpha(0.5);
    SetBlendMode(3);
    SetDrawScale(3, 3);
    SetClearColor(0, 0, 255);
    // Reopening must discard the colour, alpha, blend mode, scale and clear colour set above: the
    // screen clears to black, and the next rectangle is white and unscaled.
    ASSERT_EQ(OpenGraphics(Width, Height, 0, 60, 0), 1);
    EXPECT_EQ(seams::ReadPixel(0, 0), Black);
    DrawFilledRect(1, 1, 2, 1);
    EXPECT_EQ(Picture(0, 0, 5, 3, White), ".....\n"
                                          ".##..\n"
                                          ".....\n");
}

TEST_F(DrawingTest, BackBufferKeepsItsContentUntilCleared) {
    DrawFilledRect(0, 0, 1, 1);
    // Presenting does not clear the back buffer, so the white pixel stays until ClearScreen.
    FlipBuffers(0);
    EXPECT_EQ(seams::ReadPixel(0, 0), White);
    ClearScreen();
    EXPECT_EQ(seams::ReadPixel(0, 0), Black);
}

TEST_F(DrawingTest, TheWindowShowsWhatWasLastPresented) {
    DrawFilledRect(0, 0, 1, 1);
    // Drawing changes only the back buffer; the presented frame changes only on FlipBuffers.
    EXPECT_EQ(seams::ReadPresentedPixel(0, 0), Black);
    FlipBuffers(0);
    ClearScreen();
    SetDrawColor(255, 0, 0);
    DrawFilledRect(1, 0, 1, 1);
    EXPECT_EQ(seams::ReadPresentedPixel(0, 0), White);
    EXPECT_EQ(seams::ReadPresentedPixel(1, 0), Black);
    FlipBuffers(0);
    EXPECT_EQ(seams::ReadPresentedPixel(0, 0), Black);
    EXPECT_EQ(seams::ReadPresentedPixel(1, 0), Red);
}

TEST_F(DrawingTest, RectangleCoversRoundedScaledEdges) {
    // Columns [round(1.5), round(1.5 + 2 x 1.5)) = [2, 5); rows [round(1.4), round(1.4 + 1.5 x 2)).
    SetDrawScale(1.5f, 2.0f);
    DrawFilledRect(1.5f, 1.4f, 2, 1.5f);
    EXPECT_EQ(Picture(0, 0, 6, 6, White), "......\n"
                                          "..###.\n"
                                          "..###.\n"
                                          "..###.\n"
                                          "......\n"
                                          "......\n");
}

TEST_F(DrawingTest, LineDrawsItsEndPixelOnlyWhenAsked) {
    SetDrawScale(5, 5); // lines are not scaled
    // The last argument asks for the end pixel: the diagonal includes (4, 2), while the horizontal
    // line stops before (4, 4).
    DrawLineSegment(0, 0, 4, 2, 1);
    DrawLineSegment(0, 4, 4, 4, 0);
    EXPECT_EQ(Picture(0, 0, 6, 5, White), "#.....\n"
                                          ".##...\n"
                                          "...##.\n"
                                          "......\n"
                                          "####..\n");
}

// Pixel i spans [i, i + 1), as for the shapes, whose pixels count when their centres are covered.
TEST_F(DrawingTest, LineEndPointsFallInThePixelsThatHoldThem) {
    // From 1.5 to 3.5 at height 1.5, the line covers pixels 1 to 3 of row 1; both ends of the
    // second segment fall in pixel (0, 3), so it draws that pixel alone.
    DrawLineSegment(1.5f, 1.5f, 3.5f, 1.5f, 1);
    DrawLineSegment(0.99f, 3.0f, 0.0f, 3.99f, 1);
    EXPECT_EQ(Picture(0, 0, 5, 5, White), ".....\n"
                                          ".###.\n"
                                          ".....\n"
                                          "#....\n"
                                          ".....\n");
}

TEST_F(DrawingTest, BlendedLineBlendsEachPixelOnce) {
    SetBlendMode(3);
    SetDrawAlpha(0.5);
    // One 50% blend of white over black gives 0x808080; a pixel blended twice would be another
    // grey and show as '?'.
    DrawLineSegment(2, 0, 2, 5, 1);
    DrawLineSegment(0, 7, 6, 9, 1);
    EXPECT_EQ(Picture(0, 0, 4, 6, 0x808080), "..#.\n"
                                             "..#.\n"
                                             "..#.\n"
                                             "..#.\n"
                                             "..#.\n"
                                             "..#.\n");
    EXPECT_EQ(Picture(0, 7, 7, 3, 0x808080), "##.....\n"
                                             "..###..\n"
                                             ".....##\n");
}

TEST_F(DrawingTest, OvalIsInscribedInItsScaledBox) {
    SetDrawScale(2, 2);
    // Scale affects only the size, so the box runs from 1 to 1 + 2 x 2 = 5 on each axis; the oval
    // fills pixels 1 to 4 and narrows to 2 and 3 in its top and bottom rows.
    DrawFilledOval(1, 1, 2, 2);
    EXPECT_EQ(Picture(0, 0, 7, 7, White), ".......\n"
                                          "..##...\n"
                                          ".####..\n"
                                          ".####..\n"
                                          "..##...\n"
                                          ".......\n"
                                          ".......\n");
}

TEST_F(DrawingTest, NegativeSizeOvalIsTheSameCentredOval) {
    DrawFilledOval(4, 5, 14, 10);
    const std::string positive = Picture(0, 0, 24, 20, White);
    ClearScreen();
    // A negative size extends left and up from the point: 18 - 14 = 4 and 15 - 10 = 5 put the box
    // exactly where the first oval's was.
    DrawFilledOval(18, 15, -14, -10);
    EXPECT_EQ(Picture(0, 0, 24, 20, White), positive);
    // (11, 10) is the box's centre, which lies inside the oval, while the corner (4, 5) lies
    // outside it.
    EXPECT_EQ(seams::ReadPixel(11, 10), White);
    EXPECT_EQ(seams::ReadPixel(4, 5), Black);
}

TEST_F(DrawingTest, BlendedOvalBlendsEachPixelOnce) {
    SetBlendMode(3);
    SetDrawAlpha(0.5);
    DrawFilledOval(0, 0, 12, 9);
    const std::string picture = Picture(0, 0, 12, 9, 0x808080);
    // No '?' means every pixel was either left alone or blended exactly once.
    EXPECT_EQ(picture.find('?'), std::string::npos) << picture;
    EXPECT_EQ(seams::ReadPixel(6, 4), 0x808080u);
}

TEST_F(DrawingTest, FarOffAndNotANumberCoordinatesAreHarmless) {
    const float nan = std::nanf("");
    // Of these calls, only the long horizontal line at height 1 reaches the 3 x 3 area; all the
    // others must leave it black.
    DrawFilledRect(-1e30f, 0, 1e30f, 2);
    DrawFilledRect(nan, nan, 4, 4);
    DrawLineSegment(-1e9f, 1, 1e9f, 1, 1);
    DrawLineSegment(nan, 0, 3, nan, 1);
    DrawFilledOval(0, 0, 1e20f, 1e20f);
    DrawFilledOval(nan, 0, 4, 4);
    EXPECT_EQ(Picture(0, 0, 3, 3, White), "...\n"
                                          "###\n"
                                          "...\n");
}

TEST_F(DrawingTest, WindowOfNoSizeIsNotOpenedAndDrawingWithoutOneIsHarmless) {
    // A zero width makes OpenGraphics return 0. The drawing, text and flip that follow must do no
    // harm, and a pixel read still gives black.
    EXPECT_EQ(OpenGraphics(0, Height, 0, 60, 0), 0);
    DrawFilledRect(0, 0, 4, 4);
    DrawTextAt("A", 0, 0);
    FlipBuffers(-1);
    EXPECT_EQ(seams::ReadPixel(0, 0), Black);
}
