#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "draw_state.h"
#include "gamelib/graphics.h"
#include "screen.h"

namespace gamelib {
namespace {

using detail::PixelSpan;

bool OnScreen(const SDL_Point& p, const detail::Screen& screen) {
    return p.x >= 0 && p.y >= 0 && p.x < screen.width && p.y < screen.height;
}

// Bresenham: every pixel of the line once, so that a blended line is blended once throughout.
std::vector<SDL_Point> LinePoints(SDL_Point from, SDL_Point to, bool lastPixel,
                                  const detail::Screen& screen) {
    std::vector<SDL_Point> points;
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    SDL_Point p = from;
    while (p.x != to.x || p.y != to.y) {
        if (OnScreen(p, screen)) {
            points.push_back(p);
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.y += stepY;
        }
    }
    if (lastPixel && OnScreen(p, screen)) {
        points.push_back(p);
    }
    return points;
}

// One span per pixel row whose centre lies inside the ellipse, so that no pixel is drawn twice.
std::vector<SDL_Rect> OvalSpans(PixelSpan rows, double centreX, double centreY, double radiusX,
                                double radiusY) {
    std::vector<SDL_Rect> spans;
    for (int y = rows.from; y < rows.to; ++y) {
        const double dy = (y + 0.5 - centreY) / radiusY;
        if (dy * dy >= 1.0) {
            continue;
        }
        const double half = radiusX * std::sqrt(1.0 - dy * dy);
        const PixelSpan columns = detail::SpanOf(centreX - half, 2.0 * half);
        if (columns.Size() > 0) {
            spans.push_back({columns.from, y, columns.Size(), 1});
        }
    }
    return spans;
}

// SDL's opaque fill streams a row's 16-pixel blocks past the cache and writes the rest of the row
// through it, which makes narrow rectangles several times slower than their size says. Rows of at
// most 15 pixels take its plain path throughout, so narrow rectangles are filled in such strips;
// in wide ones the streamed blocks outweigh the rest. Blended fills have no such path.
void FillRects(SDL_Renderer* renderer, const std::vector<SDL_Rect>& rects) {
    constexpr int PlainWidth = 15;
    constexpr int NarrowWidth = 64;
    if (!detail::DrawsOpaque()) {
        SDL_RenderFillRects(renderer, rects.data(), static_cast<int>(rects.size()));
        return;
    }
    std::vector<SDL_Rect> strips;
    for (const SDL_Rect& rect : rects) {
        const int step = rect.w < NarrowWidth ? PlainWidth : rect.w;
        for (int x = rect.x; x < rect.x + rect.w; x += step) {
            strips.push_back({x, rect.y, std::min(step, rect.x + rect.w - x), rect.h});
        }
    }
    SDL_RenderFillRects(renderer, strips.data(), static_cast<int>(strips.size()));
}

} // namespace

void DrawFilledRect(float x, float y, float w, float h) {
    SDL_Renderer* renderer = detail::PrepareShapeDrawing();
    if (renderer == nullptr) {
        return;
    }
    const detail::DrawState& state = detail::CurrentDrawState();
    const PixelSpan columns = detail::SpanOf(x, static_cast<double>(w) * state.scaleX);
    const PixelSpan rows = detail::SpanOf(y, static_cast<double>(h) * state.scaleY);
    if (columns.Size() > 0 && rows.Size() > 0) {
        FillRects(renderer, {{columns.from, rows.from, columns.Size(), rows.Size()}});
    }
}

void DrawFilledOval(float x, float y, float w, float h) {
    SDL_Renderer* renderer = detail::PrepareShapeDrawing();
    if (renderer == nullptr) {
        return;
    }
    const detail::DrawState& state = detail::CurrentDrawState();
    const double width = static_cast<double>(w) * state.scaleX;
    const double height = static_cast<double>(h) * state.scaleY;
    // A negative size stands for the box on the other side of (x, y): same centre.
    const double radiusX = std::abs(width) / 2.0;
    const double radiusY = std::abs(height) / 2.0;
    if (!(radiusX > 0.0 && radiusY > 0.0)) {
        return;
    }
    const double centreX = x + width / 2.0;
    const double centreY = y + height / 2.0;
    PixelSpan rows = detail::SpanOf(centreY - radiusY, 2.0 * radiusY);
    rows.from = std::max(rows.from, 0);
    rows.to = std::min(rows.to, detail::CurrentScreen()->height);
    FillRects(renderer, OvalSpans(rows, centreX, centreY, radiusX, radiusY));
}

void DrawLineSegment(float x1, float y1, float x2, float y2, int lastPixel) {
    SDL_Renderer* renderer = detail::PrepareShapeDrawing();
    if (renderer == nullptr) {
        return;
    }
    // End points fall in the pixels that hold them, as shapes cover the pixels whose centres they
    // cover: a line through pixel centres lies on the border of the filled shape it outlines.
    const SDL_Point from{detail::PixelOf(x1), detail::PixelOf(y1)};
    const SDL_Point to{detail::PixelOf(x2), detail::PixelOf(y2)};
    const std::vector<SDL_Point> points =
        LinePoints(from, to, lastPixel != 0, *detail::CurrentScreen());
    SDL_RenderDrawPoints(renderer, points.data(), static_cast<int>(points.size()));
}

} // namespace gamelib
