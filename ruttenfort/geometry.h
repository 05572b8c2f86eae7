#pragma once
// Hit tests and outline ellipses shared by shots, towers and the build menu.
#include <cstdint>
#include <vector>

namespace ruttenfort {

int PointInRect(int32_t px, int32_t py, int32_t rx, int32_t ry, int32_t w, int32_t h);
int WithinDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t r);
int DrawEllipse(float x, float y, float w, float h, int filled);
// The centre pixel of a 32 x 32 body along one axis: Int(topLeft + 16), summed exactly.
int32_t BodyCentre(float topLeft);

struct LineSegment {
    float X1, Y1, X2, Y2;
};
// The segments of the outline that DrawEllipse draws for the same box.
std::vector<LineSegment> EllipseOutline(float x, float y, float w, float h);

} // namespace ruttenfort
