#pragma once
// The built-in text font: one 8 x 16 glyph for each character from 32 to 127, a byte per row,
// the leftmost pixel in the highest bit.

namespace gamelib {

constexpr int FontFirstChar = 32;
constexpr int FontLastChar = 127;
constexpr int FontGlyphCount = FontLastChar - FontFirstChar + 1;
constexpr int FontGlyphWidth = 8;
constexpr int FontGlyphHeight = 16;

extern const unsigned char Font8x16[FontGlyphCount][FontGlyphHeight];

} // namespace gamelib
