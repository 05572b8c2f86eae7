// What a pass draws, read back from the back buffer.
#include <algorithm>
#include <tuple>

#include "gamelib/graphics.h"
#include "mazorb_fixture.h"

namespace mazorb {
namespace {

using gamelib::testing::ReadPixel;

class MazorbDrawingTest : public MazorbTest {
  protected:
    // How many pixels of the row from x0 to x1 (inclusive) have the colour.
    static int CountInRow(int y, int x0, int x1, uint32_t colour) {
        int count = 0;
        for (int x = x0; x <= x1; ++x) {
            count += ReadPixel(x, y) == colour ? 1 : 0;
        }
        return count;
    }

    // The same box drawn with only the given texts, in white on black.
    static std::vector<uint32_t>
    ReferenceTexts(std::initializer_list<std::tuple<const char*, float, float>> texts, int x, int y,
                   int w, int h) {
        gamelib::ClearScreen();
        gamelib::SetDrawColor(255, 255, 255);
        for (const auto& [text, tx, ty] : texts) {
            gamelib::DrawTextAt(text, tx, ty);
        }
        return ReadBox(x, y, w, h);
    }
};

TEST_F(MazorbDrawingTest, DotsOfTheVisibleColumnsAreWhiteCirclesOfDiameter18) {
    PlaceBall(400.0f, 320.0f, 0.0f, 0.0f);
    ASSERT_FALSE(Pass());
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 10; ++r) {
            const int x = 48 + 96 * c;
            const int y = 48 + 24 * r;
            EXPECT_EQ(CountInRow(y, x - 12, x + 12, White), 18) << c << ", " << r;
            EXPECT_EQ(ReadPixel(x, y - 11), Black) << c << ", " << r;
        }
    }
}

TEST_F(MazorbDrawingTest, PaddleIsDrawnWhereItStoodBeforeTheKeyStep) {
    PlaceBall(200.0f, 200.0f, 0.0f, 0.0f);
    gamelib::testing::PushKeyDown(37);
    ASSERT_FALSE(Pass());
    ASSERT_EQ(PaddleX, 395);
    for (int y = 359; y <= 362; ++y) {
        EXPECT_EQ(CountInRow(y, 380, 480, White), 64) << y;
        EXPECT_EQ(ReadPixel(400, y), White) << y;
        EXPECT_EQ(ReadPixel(463, y), White) << y;
    }
    EXPECT_EQ(CountInRow(358, 380, 480, White), 0);
    EXPECT_EQ(CountInRow(363, 380, 480, White), 0);

    ASSERT_FALSE(Pass());
    EXPECT_EQ(ReadPixel(395, 360), White);
    EXPECT_EQ(ReadPixel(458, 360), White);
    EXPECT_EQ(ReadPixel(459, 360), Black);
}

TEST_F(MazorbDrawingTest, BallIsAYellowCircleOfDiameter24) {
    PlaceBall(200.0f, 200.0f, 0.0f, 0.0f);
    ASSERT_FALSE(Pass());
    EXPECT_EQ(CountInRow(200, 180, 220, Yellow), 24);
    EXPECT_EQ(ReadPixel(188, 200), Yellow);
    EXPECT_EQ(ReadPixel(211, 200), Yellow);
    EXPECT_EQ(ReadPixel(200, 188), Yellow);
    EXPECT_EQ(ReadPixel(200, 211), Yellow);
}

TEST_F(MazorbDrawingTest, BallCoversTheDotsAndThePaddleAndAnEatenDotIsDrawnInItsLastPass) {
    struct Pixel {
        int x, y;
        uint32_t colour;
    };
    struct Case {
        const char* what;
        float x, y;
        int64_t score;
        std::vector<Pixel> pixels;
    };
    const Case cases[] = {
        // 15 from the dot at (48, 48), which it eats: the dot spans x 39 to 56, the ball 51 to 74.
        {"over a dot", 63.0f, 48.0f, 10000, {{42, 48, White}, {54, 48, Yellow}, {70, 48, Yellow}}},
        // The paddle spans x 400 to 463 and y 359 to 362, the ball x 418 to 441 and y 340 to 363.
        {"over the paddle", 430.0f, 352.0f, 0, {{405, 360, White}, {430, 360, Yellow}}},
    };
    for (const auto& c : cases) {
        SetupGame();
        PlaceBall(c.x, c.y, 0.0f, 0.0f);
        ASSERT_FALSE(Pass()) << c.what;
        EXPECT_EQ(Score, c.score) << c.what;
        for (const auto& p : c.pixels) {
            EXPECT_EQ(ReadPixel(p.x, p.y), p.colour) << c.what << " at " << p.x << ", " << p.y;
        }
    }
}

TEST_F(MazorbDrawingTest, BiteWidthFollowsTheSineOfTheClockInDegrees) {
    // Widths on the row below the centre, whose pixel centres lie 0.5 below it.
    struct Case {
        int32_t clock;
        int blackWidth;
    };
    const Case cases[] = {
        {5000, 0},  // sine of 0: nothing black
        {5090, 18}, // sine of 90
        {5270, 18}, // sine of 270 is -1: the absolute size
        {5030, 8},  // sine of 30: diameter 9
        {-910, 2},  // a negative remainder: sine of -910 degrees, diameter 3.1
    };
    for (const auto& c : cases) {
        gamelib::testing::SetClock(c.clock);
        PlaceBall(200.0f, 200.0f, 0.0f, 0.0f);
        ASSERT_FALSE(Pass());
        EXPECT_EQ(CountInRow(200, 188, 211, Black), c.blackWidth) << c.clock;
        EXPECT_EQ(CountInRow(200, 188, 211, Yellow), 24 - c.blackWidth) << c.clock;
    }
}

TEST_F(MazorbDrawingTest, BiteSitsThreeMovesAheadInWholePixels) {
    gamelib::testing::SetClock(5090);
    PlaceBall(200.5f, 200.0f, 2.0f, 0.0f);
    ASSERT_FALSE(Pass());
    // Bite centre trunc(206.5) = 206: black from 197 to 214, the ball yellow from 188 to 211.
    EXPECT_EQ(ReadPixel(196, 200), Yellow);
    EXPECT_EQ(ReadPixel(197, 200), Black);
    EXPECT_EQ(ReadPixel(211, 200), Black);
}

TEST_F(MazorbDrawingTest, ScoreLineCountsTheDotEatenInTheSamePassAt320By20) {
    PlaceBall(48.0f, 264.0f, 0.0f, 0.0f);
    ASSERT_FALSE(Pass());
    EXPECT_EQ(ScoreLine(), "Punkte: 10000");
    const auto drawn = ReadBox(310, 10, 130, 29);
    const auto expected = ReferenceTexts({{"Punkte: 10000", 320.0f, 20.0f}}, 310, 10, 130, 29);
    EXPECT_EQ(drawn, expected);
    EXPECT_NE(std::count(expected.begin(), expected.end(), White), 0);
}

TEST_F(MazorbDrawingTest, GameOverShowsTheScoreAbove) {
    Score = 30000;
    DrawGameOver();
    const auto drawn = ReadBox(380, 140, 120, 90);
    const auto expected = ReferenceTexts({{"30000", 400.0f, 160.0f}, {"GAME OVER", 400.0f, 200.0f}},
                                         380, 140, 120, 90);
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(CountInRow(150, 0, 799, White), 0);
}

} // namespace
} // namespace mazorb
