#include "body_movement.h"

#include "game_map.h"
#include "gamelib/maths.h"
#include "globals.h"

namespace ruttenfort {

namespace {

// The corner is formed exactly and truncated: rounding the sum to float first could carry a
// value just below a tile edge onto it.
int32_t Corner(float position, int32_t offset) {
    return gamelib::TruncateToInt(static_cast<double>(position) + offset);
}

bool IsWall(int32_t x, int32_t y) {
    return GameMap->PointValue(x, y) == 1;
}

// One back-off step of 0.1 against the direction of the speed.
float StepBack(float coordinate, float speed) {
    const float direction = speed > 0 ? 1.0f : -1.0f;
    return coordinate - direction * 0.1f;
}

} // namespace

int FourCornerTest(float x, float y, int32_t inset) {
    const int32_t left = Corner(x, inset);
    const int32_t right = Corner(x, 32 - inset);
    const int32_t top = Corner(y, inset);
    const int32_t bottom = Corner(y, 32 - inset);
    const bool hit =
        IsWall(left, top) || IsWall(right, top) || IsWall(right, bottom) || IsWall(left, bottom);
    return hit ? 1 : 0;
}

bool HorizontalStep(float& x, float y, float xs, int32_t inset) {
    if (xs == 0) {
        return false;
    }
    x = x + xs;
    if (FourCornerTest(x, y, inset) == 0) {
        return false;
    }
    do {
        x = StepBack(x, xs);
    } while (FourCornerTest(x, y, inset) == 1);
    return true;
}

void VerticalStep(float x, float& y, float& ys, int32_t inset) {
    y = y + ys;
    if (FourCornerTest(x, y, inset) == 0) {
        ys = ys + 0.5f;
        return;
    }
    // Resting on a floor: no back-off and no gravity.
    if (ys == 0) {
        return;
    }
    do {
        y = StepBack(y, ys);
    } while (FourCornerTest(x, y, inset) == 1);
    ys = 0;
}

} // namespace ruttenfort
