#pragma once
// The drawing state shared by everything drawn on the back buffer.
#include <SDL.h>

namespace gamelib::detail {

struct DrawState {
    SDL_Color colour{255, 255, 255, 255};
    double alpha = 1.0;
    bool blend = false;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_Color clearColour{0, 0, 0, 255};
    bool centreHandles = false;
};

DrawState& CurrentDrawState();
// The state of a newly opened window.
void ResetDrawState();

// Whether what is drawn now replaces the pixels under it: blending at full alpha gives the
// source colour exactly, and copying is far cheaper than blending.
bool DrawsOpaque();
// Sets the renderer's colour and blending for shapes; null while no window is open.
SDL_Renderer* PrepareShapeDrawing();
// Tints a texture by the drawing colour and, when blending, by the alpha; transparent texture
// pixels stay transparent in either mode.
void TintTexture(SDL_Texture* texture);

// Edges fall on the nearest pixel boundary, halves going up: floor(v + 0.5), so that a shape covers
// the pixels whose centres it covers. Far-off values are pulled in to a range that no window
// reaches, so that they stay whole numbers.
int ToPixel(double v);
// The pixel that holds a point: pixel i spans [i, i + 1). Pulled in as ToPixel is.
int PixelOf(double v);

// The pixels [from, to) covered from start over length, which may be negative.
struct PixelSpan {
    int from;
    int to;
    int Size() const { return to - from; }
};
PixelSpan SpanOf(double start, double length);

} // namespace gamelib::detail
