/*
 * Checks text measuring and drawing against the font table. GlyphPicture renders a character
 * straight from Font8x16 as rows of '#' and '.', and each drawing test compares that with the
 * fixture's Picture of the window in one colour, so a glyph passes only if every set bit, and no
 * other pixel, has that colour.
 */
#include <gtest/gtest.h>

#include "font8x16.h"
#include "window_fixture.h"

using namespace gamelib;

using TextTest = WindowTest;

namespace {

// The picture that the font table gives a character at scale (sx, sy).
std::string GlyphPicture(char c, int sx, int sy) {
    std::string picture;
    for (int row = 0; row < FontGlyphHeight * sy; ++row) {
        for (int column = 0; column < FontGlyphWidth * sx; ++column) {
            // Each font row is repeated sy times and each bit sx times; with sx 2, column 5 reads
            // bit 0x80 >> 2, the third from the left.
            const unsigned char bits = Font8x16[c - FontFirstChar][row / sy];
            picture += (bits & (0x80 >> (column / sx))) != 0 ? '#' : '.';
        }
        picture += '\n';
    }
    return picture;
}

} // namespace

struct WidthCase {
    const char* text;
    int width;
};

// Bytes outside printable ASCII as \xNN, so that test names stay plain.
std::ostream& operator<<(std::ostream& out, const WidthCase& c) {
    for (const char* p = c.text; *p != '\0'; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        // Space (32) falls outside this range too, so "YOU LOST" prints as YOU\x20LOST; std::dec
        // puts the stream back for later output.
        if (byte > 32 && byte < 127) {
            out << *p;
        } else {
            out << "\\x" << std::hex << static_cast<int>(byte) << std::dec;
        }
    }
    return out;
}

class TextWidthTest : public ::testing::TestWithParam<WidthCase> {};

INSTANTIATE_TEST_SUITE_P(Texts, TextWidthTest,
                         ::testing::Values(WidthCase{"YOU LOST", 64}, WidthCase{"", 0},
                                           WidthCase{"Last wave cleared: 0", 160},
                                           WidthCase{"\x7f", 8},
                                           WidthCase{"gr\xc3\xbc\xc3\x9f \xe2\x82\xac!", 32},
                                           WidthCase{"\t\xff", 0}));

TEST_P(TextWidthTest, EightPerCharacterFrom32To127) {
    // The scale of 3 must not change the measure: eight per counted character and 16 high, even
    // for empty text, and "\t\xff" gives 0 because bytes below 32 and above 127 take no room.
    SetDrawScale(3, 3);
    EXPECT_EQ(MeasureTextWidth(GetParam().text), GetParam().width);
    EXPECT_EQ(MeasureTextHeight(GetParam().text), 16);
}

TEST_F(TextTest, GlyphIsTheFontTableAtScaleOne) {
    DrawTextAt("A", 0, 0);
    EXPECT_EQ(Picture(0, 0, 8, 16, White), GlyphPicture('A', 1, 1));
}

TEST_F(TextTest, ScaledGlyphIsStretchedAndTinted) {
    SetDrawColor(0, 255, 0);
    SetDrawScale(2, 2);
    DrawTextAt("A", 3, 5);
    EXPECT_EQ(Picture(3, 5, 16, 32, Green), GlyphPicture('A', 2, 2));
    // At (3, 5) and scale 2 the glyph fills x 3 to 18 and y 5 to 36; no green may lie above it or
    // to its right.
    EXPECT_EQ(Picture(0, 0, Width, 5, Green).find('#'), std::string::npos);
    EXPECT_EQ(Picture(19, 0, Width - 19, Height, Green).find('#'), std::string::npos);
}

TEST_F(TextTest, GlyphsAdvanceByTheScaledWidth) {
    SetDrawScale(2, 1);
    DrawTextAt("AW", 1, 0);
    // A fills x 1 to 16, so W starts at 17.
    EXPECT_EQ(Picture(17, 0, 16, 16, White), GlyphPicture('W', 2, 1));
}

TEST_F(TextTest, CharactersBeyond127AreSkippedAndTakeNoRoom) {
    DrawTextAt("\xc3\xa9W\xe2\x82\xac", 0, 0);
    EXPECT_EQ(Picture(0, 0, 8, 16, White), GlyphPicture('W', 1, 1));
    EXPECT_EQ(Picture(8, 0, 16, 16, White).find('#'), std::string::npos);
}

TEST_F(TextTest, BlendedTextTakesTheAlpha) {
    SetBlendMode(3);
    SetDrawAlpha(0.5);
    SetDrawColor(255, 0, 0);
    DrawTextAt("W", 0, 0);
    // Red at alpha 0.5 over the black background comes out as 0x800000.
    EXPECT_EQ(Picture(0, 0, 8, 16, 0x800000), GlyphPicture('W', 1, 1));
}
