#pragma once
// The window and 2D drawing. Drawing state (colour, alpha, blend mode, scale) is global to the
// window and holds until changed. Everything is drawn onto a back buffer that FlipBuffers shows.
#include <memory>

#include "gamelib/text.h"

namespace gamelib {

// Caption of windows opened later.
extern String ApplicationTitle;

// A centred, fixed-size window whose client area is w x h pixels; colour white, alpha 1,
// clear colour black, scale 1. Returns 1, or 0 for a window of no size. When no window can be
// opened (no display, most often) the program ends with a message and exit code 1.
int OpenGraphics(int w, int h, int depth, int hertz, int flags);
// 0: shows the back buffer at once, without vertical sync. -1: first sleeps until the next slot
// of a schedule at the OpenGraphics rate, restarting the schedule when late. The window shows
// the frame again whenever it is uncovered, while the program waits.
void FlipBuffers(int sync);

void SetClearColor(int r, int g, int b);
void ClearScreen();
// Components are clamped to 0..255.
void SetDrawColor(int r, int g, int b);
// Clamped to 0..1.
void SetDrawAlpha(double alpha);
// 3: source x alpha + destination x (1 - alpha). Any other mode draws opaque.
void SetBlendMode(int mode);
// Scales the size of rectangles, ovals, images and text drawn later.
void SetDrawScale(float sx, float sy);

void DrawFilledRect(float x, float y, float w, float h);
// The ellipse inscribed in the box from (x, y) to (x + w, y + h); a negative width or height
// draws the ellipse of the absolute size about the same centre.
void DrawFilledOval(float x, float y, float w, float h);
// Width 1, from the pixel that holds (x1, y1) to the one that holds (x2, y2), pixel i spanning
// [i, i + 1); the end pixel is drawn when lastPixel is not 0.
void DrawLineSegment(float x1, float y1, float x2, float y2, int lastPixel);

// The built-in 8 x 16 font: characters 32..127 advance 8 x scale; other characters are skipped
// and take no room. Tinted by colour and alpha.
void DrawTextAt(const String& text, float x, float y);
// 8 per character 32..127; the scale is ignored.
int MeasureTextWidth(const String& text);
int MeasureTextHeight(const String& text);

class TImage;
using ImageRef = std::shared_ptr<TImage>;

ImageRef CreateBlankImage(int w, int h, int frames, int flags);
// Copies the image-sized back-buffer area at (x, y); pure black becomes transparent.
void GrabImageFromBackBuffer(const ImageRef& image, int x, int y, int frame);
void DrawImageAt(const ImageRef& image, float x, float y, int frame);
// 1: later images are drawn centred on the given point instead of from their top-left corner.
void SetImageCentreHandles(int centre);

} // namespace gamelib
