// The ball's rules: eating, the paddle, the walls and the bottom edge; and the paddle's keys.
#include <limits>

#include "gamelib/keys.h"
#include "gamelib/random.h"
#include "mazorb_fixture.h"
#include "routines.h"

namespace mazorb {
namespace {

using MazorbPlayTest = MazorbTest;

// BallInRect(400, 359, 64, 4) covers x 400 to 464 and y 359 to 363 with every edge excluded, so a
// ball on any edge counts as outside.
TEST_F(MazorbPlayTest, BallInRectIsStrictOnEveryEdgeOfThePaddle) {
    struct Case {
        float x, y;
        int expected;
    };
    const Case cases[] = {
        {400.0f, 359.0f, 0},   // start position: the top-left corner
        {400.0f, 361.0f, 0},   // left edge
        {464.0f, 361.0f, 0},   // right edge
        {430.0f, 359.0f, 0},   // top edge
        {430.0f, 363.0f, 0},   // bottom edge
        {400.01f, 359.01f, 1}, // just inside the top-left corner
        {463.99f, 362.99f, 1}, // just inside the bottom-right corner
        {430.0f, 360.0f, 1},
    };
    for (const auto& c : cases) {
        PlaceBall(c.x, c.y, 0.0f, 0.0f);
        EXPECT_EQ(BallInRect(400, 359, 64, 4), c.expected) << c.x << ", " << c.y;
    }
}

TEST_F(MazorbPlayTest, DistanceIsInDoublePrecision) {
    // The sqrt(2) result is compared with the double constant, which a float result would not
    // match.
    EXPECT_EQ(Distance(48.0f, 48.0f, 66.0f, 48.0f), 18.0);
    EXPECT_EQ(Distance(0.0f, 0.0f, 1.0f, 1.0f), 1.4142135623730951);
}

TEST_F(MazorbPlayTest, EatsDotsCloserThan18AtThePassStartPosition) {
    struct Case {
        const char* what;
        float x, y, speedX;
        int column, row;
        bool eatenFirstPass, eatenSecondPass;
    };
    // Dot (c, r) sits at (48 + 96c, 48 + 24r). Column 8 is at (816, 48): from (800, 56) it is
    // sqrt(256 + 64), about 17.89, away, and from (800, 56.5) about 18.12. With speed -3 the ball
    // moves from 68, 20 away, to 65, and the second pass eats at 17.
    const Case cases[] = {
        {"exactly 18 away", 66.0f, 48.0f, 0.0f, 0, 0, false, false},
        {"17.99 away", 65.99f, 48.0f, 0.0f, 0, 0, true, true},
        {"in reach before the move only", 65.99f, 48.0f, 5.0f, 0, 0, true, true},
        {"in reach after the first move", 68.0f, 48.0f, -3.0f, 0, 0, false, true},
        {"column 8 from the right wall", 800.0f, 56.0f, 0.0f, 8, 0, true, true},
        {"column 8 too far from its row", 800.0f, 56.5f, 0.0f, 8, 0, false, false},
        {"column 9 from the right wall", 800.0f, 60.0f, 0.0f, 9, 0, false, false},
        {"last row", 48.0f, 264.0f, 0.0f, 0, 9, true, true},
    };
    for (const auto& c : cases) {
        SetupGame();
        PlaceBall(c.x, c.y, c.speedX, 0.0f);
        ASSERT_FALSE(Pass());
        EXPECT_EQ(DotGrid(c.column, c.row), c.eatenFirstPass ? 0 : 1) << c.what;
        EXPECT_EQ(Score, c.eatenFirstPass ? 10000 : 0) << c.what;
        ASSERT_FALSE(Pass());
        EXPECT_EQ(DotGrid(c.column, c.row), c.eatenSecondPass ? 0 : 1) << c.what;
        EXPECT_EQ(Score, c.eatenSecondPass ? 10000 : 0) << c.what;
    }
}

TEST_F(MazorbPlayTest, EatenDotStaysEatenAndScoresOnce) {
    PlaceBall(48.0f, 48.0f, 0.0f, 0.0f);
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_FALSE(Pass());
    }
    // Standing on the dot for three passes still scores 10000 only once, so an eaten dot is
    // cleared from DotGrid and never counted again.
    EXPECT_EQ(DotGrid(0, 0), 0);
    EXPECT_EQ(Score, 10000);
}

TEST_F(MazorbPlayTest, BallInThePaddleBandOnTwoPassesIsReversedTwice) {
    // Both 362.5 and the moved 360.5 lie inside the band, as does 362.7 after the second move, so
    // each pass flips the vertical speed and scales it by 1.1: -2 to 2.2, then to -2.42.
    PlaceBall(430.0f, 362.5f, 0.0f, -2.0f);
    ASSERT_FALSE(Pass());
    EXPECT_EQ(BallY, 360.5f);
    EXPECT_EQ(BallSpeedY, 2.2f);
    ASSERT_FALSE(Pass());
    EXPECT_EQ(BallY, 362.7f);
    EXPECT_EQ(BallSpeedY, -2.42f);
}

TEST_F(MazorbPlayTest, PaddleKickAddsARandomAmountBetweenTheSinglePrecisionBounds) {
    // With this seed the kick from the bounds -0.3 and 0.6 in double rounds to another float.
    constexpr int32_t seed = 4245;
    gamelib::SeedRandom(seed);
    // The ball starts on the band's bottom edge, where BallInRect gives 0, and moves up to 361,
    // yet the speed still flips to 2.2. Reseeding replays the same draw; the bounds are -0.3f and
    // 0.6f widened to double.
    PlaceBall(430.0f, 363.0f, 0.0f, -2.0f);
    ASSERT_FALSE(Pass());
    gamelib::SeedRandom(seed);
    const double kick = gamelib::RandomRange(-0.30000001192092896, 0.6000000238418579);
    EXPECT_EQ(BallSpeedX, static_cast<float>(kick));
    EXPECT_EQ(BallSpeedX, 0.0435078219f);
    EXPECT_EQ(BallSpeedY, 2.2f);
}

TEST_F(MazorbPlayTest, PaddleHitTestsTheMovedPaddleAndKicksAndSpeedsUpInSinglePrecision) {
    // The ball comes down into the band while a held key moves the paddle. The vertical speeds
    // are those before a game's 7th and 9th hits (2 times 1.1 per hit): there the product with
    // the constant 1.1 in double rounds to another float (3.89743447 and 4.71589565).
    struct Case {
        const char* what;
        int key;
        int32_t seed;
        float x, y, speedX, speedY;
        bool hit;
        float endSpeedY;
    };
    // The paddle moves 5 before the hit test. Left puts it at 395 to 459 and the ball at (398.0,
    // 361.04), outside the unmoved paddle but inside the moved one; Right puts it at 405 to 469
    // and the ball at 466.0, past the old edge 464; in the last case the ball reaches 402.0 and
    // the paddle has left it at 405.
    const Case cases[] = {
        {"Left slides the paddle under the ball", gamelib::KeyLeft, 16, 396.3f, 357.5f, 1.7f,
         3.54312229f, true, -3.89743471f},
        {"Right slides the paddle under the ball", gamelib::KeyRight, 27, 467.3f, 357.0f, -1.3f,
         4.28717804f, true, -4.71589613f},
        {"Right slides the paddle away from the ball", gamelib::KeyRight, 16, 400.3f, 357.5f, 1.7f,
         3.0f, false, 3.0f},
    };
    for (const auto& c : cases) {
        SetupGame();
        // Drops the key held in the previous case.
        gamelib::testing::ResetInput();
        gamelib::testing::PushKeyDown(c.key);
        gamelib::SeedRandom(c.seed);
        PlaceBall(c.x, c.y, c.speedX, c.speedY);
        ASSERT_FALSE(Pass()) << c.what;

        gamelib::SeedRandom(c.seed);
        const double kick = gamelib::RandomRange(-0.30000001192092896, 0.6000000238418579);
        const auto kicked = static_cast<float>(static_cast<double>(c.speedX) + kick);
        // The seeds are chosen so that a sum of floats would give another value.
        ASSERT_NE(kicked, c.speedX + static_cast<float>(kick)) << c.what;
        // Only a hit adds the kick, as a double sum rounded once to float, and negates the
        // vertical speed's product with 1.1.
        EXPECT_EQ(BallSpeedX, c.hit ? kicked : c.speedX) << c.what;
        EXPECT_EQ(BallSpeedY, c.endSpeedY) << c.what;
    }
}

TEST_F(MazorbPlayTest, WallsBounceOnlyBeyondTheLineAndTheBallIsLostBelow400) {
    struct Case {
        const char* what;
        float x, y, speedX, speedY;
        float endX, endY, endSpeedX, endSpeedY;
        bool lost;
    };
    // A ball that lands exactly on a line keeps its speed; one that crosses it ends on the line
    // with that speed reversed. Crossing 400 at the bottom reverses nothing: Pass returns true and
    // y is left at 400.5.
    const Case cases[] = {
        {"left wall reached", 1.0f, 200.0f, -1.0f, 0.0f, 0.0f, 200.0f, -1.0f, 0.0f, false},
        {"left wall passed", 0.5f, 200.0f, -1.0f, 0.0f, 0.0f, 200.0f, 1.0f, 0.0f, false},
        {"right wall reached", 799.0f, 200.0f, 1.0f, 0.0f, 800.0f, 200.0f, 1.0f, 0.0f, false},
        {"right wall passed", 799.5f, 200.0f, 1.0f, 0.0f, 800.0f, 200.0f, -1.0f, 0.0f, false},
        {"top wall reached", 300.0f, 1.0f, 0.0f, -1.0f, 300.0f, 0.0f, 0.0f, -1.0f, false},
        {"top wall passed", 300.0f, 0.5f, 0.0f, -1.0f, 300.0f, 0.0f, 0.0f, 1.0f, false},
        {"bottom edge reached", 300.0f, 399.0f, 0.0f, 1.0f, 300.0f, 400.0f, 0.0f, 1.0f, false},
        {"bottom edge passed", 300.0f, 399.5f, 0.0f, 1.0f, 300.0f, 400.5f, 0.0f, 1.0f, true},
    };
    for (const auto& c : cases) {
        PlaceBall(c.x, c.y, c.speedX, c.speedY);
        EXPECT_EQ(Pass(), c.lost) << c.what;
        EXPECT_EQ(BallX, c.endX) << c.what;
        EXPECT_EQ(BallY, c.endY) << c.what;
        EXPECT_EQ(BallSpeedX, c.endSpeedX) << c.what;
        EXPECT_EQ(BallSpeedY, c.endSpeedY) << c.what;
    }
}

TEST_F(MazorbPlayTest, ArrowKeysMoveThePaddleFivePixelsPerPass) {
    struct Case {
        bool left, right;
        int endX;
    };
    // Key 37 moves the paddle 5 left and 39 moves it 5 right on each pass, so two passes give 390
    // or 410, and both held cancel out.
    const Case cases[] = {
        {false, false, 400}, {true, false, 390}, {false, true, 410}, {true, true, 400}};
    for (const auto& c : cases) {
        SetupGame();
        gamelib::testing::ResetInput();
        PlaceBall(200.0f, 200.0f, 0.0f, 0.0f);
        if (c.left) {
            gamelib::testing::PushKeyDown(37);
        }
        if (c.right) {
            gamelib::testing::PushKeyDown(39);
        }
        ASSERT_FALSE(Pass());
        ASSERT_FALSE(Pass());
        EXPECT_EQ(PaddleX, c.endX) << c.left << c.right;
    }
}

TEST_F(MazorbPlayTest, PaddleHeldAgainstTheEndsOfTheIntRangeStopsThere) {
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    PlaceBall(200.0f, 200.0f, 0.0f, 0.0f);
    // Starting 2 from either end, a step of 5 would overflow the int; the paddle stops at the end
    // instead and stays there on the next pass.
    PaddleX = lowest + 2;
    gamelib::testing::PushKeyDown(37);
    ASSERT_FALSE(Pass());
    EXPECT_EQ(PaddleX, lowest);
    ASSERT_FALSE(Pass());
    EXPECT_EQ(PaddleX, lowest);

    gamelib::testing::ResetInput();
    PaddleX = highest - 2;
    gamelib::testing::PushKeyDown(39);
    ASSERT_FALSE(Pass());
    EXPECT_EQ(PaddleX, highest);
    // With the paddle's left edge at INT_MAX, where x + 64 exceeds the int range, BallInRect must
    // still put the ball at (200, 200) outside.
    EXPECT_EQ(BallInRect(PaddleX, PaddleY, 64, 4), 0);
}

} // namespace
} // namespace mazorb
