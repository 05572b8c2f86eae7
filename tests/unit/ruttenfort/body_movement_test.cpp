#include <gtest/gtest.h>

#include "body_movement.h"
#include "fixture.h"

namespace ruttenfort {
namespace {

using BodyMovementTest = GameTest;

TEST_F(BodyMovementTest, FourCornerTestTruncatesExactCornersAgainstWallsOnly) {
    struct Case {
        float x, y;
        int inset;
        int expected;
    };
    const Case cases[] = {
        {30.9f, 64, 1, 1},   // left corners at x 31, column 0 is wall
        {31.0f, 64, 1, 0},   // left corners at x 32
        {256, 288, 0, 1},    // right corners at x 288: the pillar
        {256, 288, 1, 0},    // right corners at x 287
        {255.9f, 288, 0, 0}, // 287.9 truncates to 287
        {-32.5f, 64, 0, 1},  // right corners at -0.5 truncate to column 0
        {-33, 64, 0, 0},     // right corners at -1: outside the map
        {288, 608, 0, 0},    // bottom corners at 640: outside the map
        {32, 0, 1, 0},       // incoming tile in the top wall is not solid
        {288, 600, 0, 0},    // exit tiles are not solid
        // Right corners at 95.999996, column 2; summed in float they would reach the wall at 96.
        {63.99999618530273f, 416, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FourCornerTest(c.x, c.y, c.inset), c.expected)
            << c.x << ", " << c.y << " inset " << c.inset;
    }
}

TEST_F(BodyMovementTest, HorizontalStepBacksOffInTenthsAndReportsTheCollision) {
    float x = 32;
    EXPECT_TRUE(HorizontalStep(x, 64, -2, 1));
    EXPECT_EQ(x, 31.000004f);

    x = 100;
    EXPECT_FALSE(HorizontalStep(x, 64, 3.5f, 1));
    EXPECT_EQ(x, 103.5f);

    x = 200;
    EXPECT_FALSE(HorizontalStep(x, 64, 0, 1));
    EXPECT_EQ(x, 200);
}

TEST_F(BodyMovementTest, VerticalStepFallsLandsAndRestsWithoutGravity) {
    // Free fall gains 0.5 a step.
    float y = 64;
    float ys = 0;
    VerticalStep(100, y, ys, 1);
    EXPECT_EQ(y, 64);
    EXPECT_EQ(ys, 0.5f);

    // Landing on the platform of row 7 (top at y 224): back off to free, speed 0.
    y = 190;
    ys = 4;
    VerticalStep(64, y, ys, 1);
    EXPECT_EQ(ys, 0);
    EXPECT_LT(y, 193);
    EXPECT_GT(y, 192.9f);
    EXPECT_EQ(FourCornerTest(64, y, 1), 0);

    // Stuck in a wall without speed: nothing moves.
    y = 224;
    ys = 0;
    VerticalStep(64, y, ys, 1);
    EXPECT_EQ(y, 224);
    EXPECT_EQ(ys, 0);
}

} // namespace
} // namespace ruttenfort
