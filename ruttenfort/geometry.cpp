/*
 * Holds the integer hit tests and the ellipse outline used for range circles. The outline is built
 * from line segments between points on the ellipse at whole degrees. Each segment runs on until
 * the truncated point has changed on both axes.
 */
#include "geometry.h"

#include "gamelib/graphics.h"
#include "gamelib/maths.h"

namespace ruttenfort {

int PointInRect(int32_t px, int32_t py, int32_t rx, int32_t ry, int32_t w, int32_t h) {
    // Inclusive on every edge: with rx 0 and w 32, px 32 is still inside.
    return rx <= px && px <= rx + w && ry <= py && py <= ry + h ? 1 : 0;
}

int32_t BodyCentre(float topLeft) {
    // topLeft 15.9 gives Int(31.9) = 31.
    return gamelib::TruncateToInt(static_cast<double>(topLeft) + 16);
}

int WithinDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t r) {
    const int32_t dx = x1 - x2;
    const int32_t dy = y1 - y2;
    // Squares of whole numbers: the products equal Power(d, 2) and cost far less.
    const double s = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    // The distance is truncated before the compare: dx 150, dy 1 gives sqrt(22501) = 150.003,
    // which becomes 150, so the point is within r 150.
    return gamelib::TruncateToInt(gamelib::SquareRoot(s)) <= r ? 1 : 0;
}

namespace {

struct OutlinePoint {
    // An offset from the ellipse's centre.
    double X, Y;
};

// Angle 0 is the bottom of the ellipse; the half pixel is part of every point.
OutlinePoint PointAt(int32_t degrees, float rx, float ry) {
    return {gamelib::SinDeg(degrees) * rx + 0.5, gamelib::CosDeg(degrees) * ry + 0.5};
}

} // namespace

// Starts at degree 0. For each segment, it walks i forward until the point at i + 1 differs from
// the segment's start in both truncated coordinates, or i passes 360. The segment then ends at the
// point for i + 2, and the outline stops once i exceeds 360.
std::vector<LineSegment> EllipseOutline(float x, float y, float w, float h) {
    const float rx = w / 2;
    const float ry = h / 2;
    const float cx = x + rx;
    const float cy = y + ry;
    std::vector<LineSegment> segments;
    OutlinePoint start = PointAt(0, rx, ry);
    float currentX = static_cast<float>(start.X);
    float currentY = static_cast<float>(start.Y);
    int32_t i = 0;
    do {
        const float lastX = currentX;
        const float lastY = currentY;
        // A segment ends only once both truncated coordinates have moved on.
        while (true) {
            const OutlinePoint next = PointAt(i + 1, rx, ry);
            if (gamelib::TruncateToInt(lastX) != gamelib::TruncateToInt(next.X) &&
                gamelib::TruncateToInt(lastY) != gamelib::TruncateToInt(next.Y)) {
                break;
            }
            i = i + 1;
            if (i > 360) {
                break;
            }
        }
        const OutlinePoint end = PointAt(i + 2, rx, ry);
        currentX = static_cast<float>(end.X);
        currentY = static_cast<float>(end.Y);
        i = i + 2;
        segments.push_back({cx + lastX, cy + lastY, cx + currentX, cy + currentY});
    } while (i <= 360);
    return segments;
}

// A nonzero filled draws a solid oval and ignores the outline; always returns 0.
int DrawEllipse(float x, float y, float w, float h, int filled) {
    if (filled != 0) {
        gamelib::DrawFilledOval(x, y, w, h);
        return 0;
    }
    for (const LineSegment& s : EllipseOutline(x, y, w, h)) {
        gamelib::DrawLineSegment(s.X1, s.Y1, s.X2, s.Y2, 1);
    }
    return 0;
}

} // namespace ruttenfort
