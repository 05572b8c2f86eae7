/*
 * Checks what Startup leaves behind: the caption, the paddle and ball on the same point, an upward
 * ball, a zero score, a full 10 by 10 dot grid, the pointer at (400, 200), and a horizontal speed
 * drawn from a generator seeded with the clock.
 */
#include "gamelib/graphics.h"
#include "gamelib/input.h"
#include "gamelib/random.h"
#include "mazorb_fixture.h"
#include "routines.h"

namespace mazorb {
namespace {

using MazorbStartupTest = MazorbTest;

TEST_F(MazorbStartupTest, SetsCaptionPaddleBallAndFullDotGrid) {
    EXPECT_EQ(gamelib::ApplicationTitle, "Vextra#63 - Mazorb");
    EXPECT_EQ(PaddleX, 400);
    EXPECT_EQ(PaddleY, 359);
    EXPECT_EQ(BallX, 400.0f);
    EXPECT_EQ(BallY, 359.0f);
    EXPECT_EQ(BallSpeedY, -2.0f);
    EXPECT_EQ(Score, 0);
    ASSERT_EQ(DotGrid.Columns(), 10);
    ASSERT_EQ(DotGrid.Rows(), 10);
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            EXPECT_EQ(DotGrid(c, r), 1) << c << ", " << r;
        }
    }
}

TEST_F(MazorbStartupTest, BallSpeedXIsTheFirstDrawAfterSeedingFromTheClock) {
    for (int32_t clock : {123456, 987654321}) {
        gamelib::testing::SetClock(clock);
        // Startup is rerun for each clock; reseeding with the same clock and drawing once must
        // give the same value, so Startup's first draw goes to BallSpeedX.
        timer_ = Startup();
        gamelib::SeedRandom(clock);
        const auto expected = static_cast<float>(gamelib::RandomRange(-2.0, 2.0));
        EXPECT_EQ(BallSpeedX, expected) << clock;
        // The speed must lie in [-2, 2): -2 may occur, 2 may not.
        EXPECT_GE(BallSpeedX, -2.0f);
        EXPECT_LT(BallSpeedX, 2.0f);
    }
}

TEST_F(MazorbStartupTest, MovesThePointerToTheCentre) {
    EXPECT_EQ(gamelib::MouseXPos(), 400);
    EXPECT_EQ(gamelib::MouseYPos(), 200);
}

TEST_F(MazorbStartupTest, StartPositionOnThePaddleCornerIsNoHitAndTheBallLeavesUpward) {
    EXPECT_EQ(BallInRect(PaddleX, PaddleY, 64, 4), 0);
    // With no sideways speed the pass moves the ball only upward, from 359 to 357 by the -2 speed.
    BallSpeedX = 0.0f;
    EXPECT_FALSE(Pass());
    EXPECT_EQ(BallY, 357.0f);
    EXPECT_EQ(BallSpeedY, -2.0f);
    EXPECT_EQ(BallSpeedX, 0.0f);
}

} // namespace
} // namespace mazorb
