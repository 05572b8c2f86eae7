/*
 * Keeps the one drawing state shared by every window and drawing call, and turns it into renderer
 * settings. The setters below clamp what they store. PrepareShapeDrawing and TintTexture apply
 * colour, alpha and blending at each draw. ToPixel, PixelOf and SpanOf round coordinates to pixels
 * kept within plus or minus 2^20 so that the int conversion cannot overflow.
 */
#include "draw_state.h"

#include <algorithm>
#include <cmath>

#include "gamelib/graphics.h"
#include "screen.h"

namespace gamelib {
namespace detail {
namespace {

constexpr int BlendModeAlpha = 3;
constexpr double PixelLimit = 1 << 20;

DrawState state;

Uint8 ToComponent(int value) {
    return static_cast<Uint8>(std::clamp(value, 0, 255));
}

// Alpha 0.5 gives lround(127.5) = 128.
Uint8 AlphaByte() {
    return static_cast<Uint8>(std::lround(state.alpha * 255.0));
}

} // namespace

// Also true for alpha just below 1: 0.999 rounds to 255, so blending is skipped.
bool DrawsOpaque() {
    return !state.blend || AlphaByte() == 255;
}

DrawState& CurrentDrawState() {
    return state;
}

void ResetDrawState() {
    state = DrawState{};
}

// Null when no window gives a renderer; callers must then draw nothing. Both colour and blend mode
// are set on every call because the renderer keeps them between draws.
SDL_Renderer* PrepareShapeDrawing() {
    SDL_Renderer* renderer = DrawingRenderer();
    if (renderer == nullptr) {
        return nullptr;
    }
    SDL_SetRenderDrawColor(renderer, state.colour.r, state.colour.g, state.colour.b,
                           state.blend ? AlphaByte() : 255);
    SDL_SetRenderDrawBlendMode(renderer, DrawsOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return renderer;
}

void TintTexture(SDL_Texture* texture) {
    SDL_SetTextureColorMod(texture, state.colour.r, state.colour.g, state.colour.b);
    SDL_SetTextureAlphaMod(texture, state.blend ? AlphaByte() : 255);
}

namespace {

int PulledIn(double pixel) {
    // Written so that NaN lands on the lower limit.
    return static_cast<int>(pixel < PixelLimit ? (pixel > -PixelLimit ? pixel : -PixelLimit)
                                               : PixelLimit);
}

} // namespace

// Rounds halves upward: 2.5 gives 3, and -2.5 gives -2.
int ToPixel(double v) {
    return PulledIn(std::floor(v + 0.5));
}

int PixelOf(double v) {
    return PulledIn(std::floor(v));
}

// A negative length gives the same ordered span: start 10.4 and length -5 give {5, 10}.
PixelSpan SpanOf(double start, double length) {
    const int a = ToPixel(start);
    const int b = ToPixel(start + length);
    return {std::min(a, b), std::max(a, b)};
}

} // namespace detail

void SetClearColor(int r, int g, int b) {
    detail::state.clearColour = {detail::ToComponent(r), detail::ToComponent(g),
                                 detail::ToComponent(b), 255};
}

void ClearScreen() {
    SDL_Renderer* renderer = detail::DrawingRenderer();
    if (renderer == nullptr) {
        return;
    }
    const SDL_Color& c = detail::state.clearColour;
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer);
}

void SetDrawColor(int r, int g, int b) {
    detail::state.colour = {detail::ToComponent(r), detail::ToComponent(g), detail::ToComponent(b),
                            255};
}

void SetDrawAlpha(double alpha) {
    // Written so that NaN reads as 0.
    detail::state.alpha = alpha > 1.0 ? 1.0 : (alpha > 0.0 ? alpha : 0.0);
}

void SetBlendMode(int mode) {
    detail::state.blend = mode == detail::BlendModeAlpha;
}

// Stored without clamping; zero or negative scales pass through unchanged.
void SetDrawScale(float sx, float sy) {
    detail::state.scaleX = sx;
    detail::state.scaleY = sy;
}

} // namespace gamelib
