#include "routines.h"

#include <cstdint>

#include "gamelib/graphics.h"
#include "gamelib/maths.h"
#include "gamelib/timing.h"
#include "globals.h"

namespace mazorb {

void DrawCircleAt(float x, float y, float d) {
    gamelib::DrawFilledOval(x - d * 0.5f, y - d * 0.5f, d, d);
}

double Distance(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    return gamelib::SquareRoot(gamelib::Power(dx, 2) + gamelib::Power(dy, 2));
}

void FillDotGrid() {
    for (int c = 0; c < GridSize; ++c) {
        for (int r = 0; r < GridSize; ++r) {
            DotGrid(c, r) = 1;
        }
    }
}

void DrawBall() {
    gamelib::SetDrawColor(255, 255, 0);
    DrawCircleAt(BallX, BallY, BallDiameter);

    const int bx = gamelib::TruncateToInt(BallX + BallSpeedX * BiteLookAhead);
    const int by = gamelib::TruncateToInt(BallY + BallSpeedY * BiteLookAhead);
    // Degrees, so the bite opens and closes every 180 ms; half of the time the diameter is
    // negative and the circle is drawn at its absolute size.
    const int32_t m = gamelib::MillisecondsNow() % 1000;
    const auto diameter = static_cast<float>(gamelib::SinDeg(m) * BiteSize);
    gamelib::SetDrawColor(0, 0, 0);
    DrawCircleAt(static_cast<float>(bx), static_cast<float>(by), diameter);
}

int BallInRect(int x, int y, int w, int h) {
    // 64-bit sums: the paddle has no bounds, so x + w may lie beyond the int range.
    const double right = static_cast<double>(int64_t{x} + w);
    const double bottom = static_cast<double>(int64_t{y} + h);
    const bool inside = BallX > static_cast<double>(x) && BallY > static_cast<double>(y) &&
                        BallX < right && BallY < bottom;
    return inside ? 1 : 0;
}

} // namespace mazorb
