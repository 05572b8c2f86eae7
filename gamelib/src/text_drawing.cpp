/*
 * Draws text with a built-in bitmap font. The glyph bits are expanded once into a
 * white-on-transparent atlas texture, and each character is copied from its cell there, tinted and
 * stretched by the current draw scale. Characters outside the font's range are skipped both when
 * drawing and when measuring, so they take no room. Measured widths are unscaled: glyph width
 * times the number of characters in the font.
 */
#include <cstdint>
#include <vector>

#include "draw_state.h"
#include "font8x16.h"
#include "gamelib/graphics.h"
#include "screen.h"
#include "screen_texture.h"
#include "utf8.h"

namespace gamelib {
namespace {

// The atlas holds the glyphs in rows of 16, white where the glyph has ink, transparent elsewhere.
constexpr int AtlasColumns = 16;
constexpr int AtlasRows = FontGlyphCount / AtlasColumns;
constexpr int AtlasWidth = AtlasColumns * FontGlyphWidth;
constexpr int AtlasHeight = AtlasRows * FontGlyphHeight;

bool InFont(char32_t c) {
    return c >= FontFirstChar && c <= FontLastChar;
}

SDL_Rect GlyphRect(char32_t c) {
    const int index = static_cast<int>(c) - FontFirstChar;
    // Glyph index i sits in column i % 16 and row i / 16: index 17 starts one glyph width across
    // and one glyph height down.
    return {index % AtlasColumns * FontGlyphWidth, index / AtlasColumns * FontGlyphHeight,
            FontGlyphWidth, FontGlyphHeight};
}

std::vector<uint32_t> AtlasPixels() {
    std::vector<uint32_t> pixels(AtlasWidth * AtlasHeight, 0);
    for (char32_t c = FontFirstChar; c <= FontLastChar; ++c) {
        const SDL_Rect at = GlyphRect(c);
        for (int row = 0; row < FontGlyphHeight; ++row) {
            const unsigned char bits = Font8x16[c - FontFirstChar][row];
            for (int column = 0; column < FontGlyphWidth; ++column) {
                // Each glyph row is one byte, with its leftmost pixel in the highest bit.
                if ((bits & (0x80 >> column)) != 0) {
                    pixels[(at.y + row) * AtlasWidth + at.x + column] = 0xFFFFFFFF;
                }
            }
        }
    }
    return pixels;
}

SDL_Texture* GlyphAtlas() {
    // Built once and kept for the run. Of hands back a texture for the open window, or null, which
    // DrawTextAt treats as nothing to draw.
    static const std::vector<uint32_t> pixels = AtlasPixels();
    static detail::ScreenTexture atlas(detail::TextureKind::Blended);
    return atlas.Of(pixels, AtlasWidth, AtlasHeight);
}

int CountFontChars(const String& text) {
    int count = 0;
    for (char32_t c : utf8::Decode(text)) {
        count += InFont(c) ? 1 : 0;
    }
    return count;
}

} // namespace

void DrawTextAt(const String& text, float x, float y) {
    SDL_Texture* atlas = GlyphAtlas();
    if (atlas == nullptr) {
        return;
    }
    detail::TintTexture(atlas);
    const detail::DrawState& state = detail::CurrentDrawState();
    const double advance = static_cast<double>(FontGlyphWidth) * state.scaleX;
    const detail::PixelSpan rows =
        detail::SpanOf(y, static_cast<double>(FontGlyphHeight) * state.scaleY);
    int drawn = 0;
    for (char32_t c : utf8::Decode(text)) {
        if (!InFont(c)) {
            continue;
        }
        // Each glyph's columns come from x plus the number of glyphs drawn so far times the scaled
        // advance, not from the previous glyph's end.
        const detail::PixelSpan columns = detail::SpanOf(x + drawn * advance, advance);
        // Counted even when the glyph comes out empty, so the glyphs after it keep their place.
        ++drawn;
        // A span of no pixels, as at a very small scale, draws nothing.
        if (columns.Size() > 0 && rows.Size() > 0) {
            const SDL_Rect source = GlyphRect(c);
            const SDL_Rect target{columns.from, rows.from, columns.Size(), rows.Size()};
            SDL_RenderCopy(detail::DrawingRenderer(), atlas, &source, &target);
        }
    }
}

int MeasureTextWidth(const String& text) {
    // Skipped characters take no width. The draw scale is not applied here, so at scale 2 the
    // drawn text is twice this wide.
    return FontGlyphWidth * CountFontChars(text);
}

int MeasureTextHeight(const String& /*text*/) {
    // Any text, even an empty one, measures one glyph high.
    return FontGlyphHeight;
}

} // namespace gamelib
