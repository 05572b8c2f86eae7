/*
 * Tests the game's top-level steps. StartUp's state comes first, then the exit check, which reads
 * Escape and close requests. The playing pass is checked for how it captures the mouse, for the
 * drawing state it leaves and for how it hands over to game over. The present pass shows the frame
 * and takes up waiting events. The game-over pass is checked for its pulsing text, its text layout
 * and for updating nothing.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "enemy.h"
#include "fixture.h"
#include "game.h"
#include "game_map.h"
#include "gamelib/graphics.h"
#include "gamelib/input.h"
#include "gamelib/testing.h"
#include "player.h"

namespace ruttenfort {
namespace {

class StartUpTest : public GameTest {};

TEST_F(StartUpTest, SetsCaptionPricesAndLeavesABlackBufferAndWhiteState) {
    EXPECT_EQ(gamelib::ApplicationTitle, "Ruttenfort!");
    EXPECT_EQ(TowerPrices, (std::vector<int32_t>{125, 150, 350, 100, 300, 200}));
    ASSERT_NE(GameMap, nullptr);
    ASSERT_NE(Player, nullptr);
    // Every seventh pixel in both directions is sampled; all must be black after StartUp.
    for (int y = 0; y < 640; y += 7) {
        for (int x = 0; x < 640; x += 7) {
            ASSERT_EQ(Pixel(x, y), 0u) << x << ", " << y;
        }
    }
    // A 2 by 2 rect at (10, 10) covers 10 and 11 only, so white at 11 and black at 12 show white,
    // full alpha and scale 1.
    gamelib::DrawFilledRect(10, 10, 2, 2);
    EXPECT_EQ(Pixel(11, 11), 0xFFFFFFu);
    EXPECT_EQ(Pixel(12, 12), 0u);
}

class ExitTest : public GameTest {};

// Escape and a close request come in one batch. ExitRequested returns true on Escape and leaves
// the close request set.
TEST_F(ExitTest, EscapeOrCloseEndsAndEscapeLeavesTheCloseRequestUnread) {
    EXPECT_FALSE(ExitRequested());

    gamelib::testing::PushKeyDown(27);
    gamelib::testing::PushKeyUp(27);
    gamelib::testing::PushCloseRequest();
    gamelib::testing::HandleEvents();
    EXPECT_TRUE(ExitRequested());
    EXPECT_EQ(gamelib::AppTerminateRequested(), 1);

    // With a second close request, the first call reads and clears it, so the call after it
    // returns false.
    gamelib::testing::PushCloseRequest();
    gamelib::testing::HandleEvents();
    EXPECT_TRUE(ExitRequested());
    EXPECT_FALSE(ExitRequested());
}

class PlayingPassTest : public GameTest {};

TEST_F(PlayingPassTest, CapturesTheMouseOncePerPass) {
    gamelib::testing::PushMouseMove(100, 200);
    gamelib::testing::PushMouseDown(1);
    // Two right clicks in one pass count as 2, and the left button counts as held.
    for (int click = 0; click < 2; ++click) {
        gamelib::testing::PushMouseDown(2);
        gamelib::testing::PushMouseUp(2);
    }
    Pass();
    EXPECT_EQ(CurMouseX, 100);
    EXPECT_EQ(CurMouseY, 200);
    EXPECT_EQ(LeftMouseDown, 1);
    EXPECT_EQ(RightMouseHit, 2);
    gamelib::testing::PushMouseUp(1);
    Pass();
    // Once the left button is up, both values are 0 after the next pass: the right-click count
    // covers a single pass only.
    EXPECT_EQ(LeftMouseDown, 0);
    EXPECT_EQ(RightMouseHit, 0);
}

TEST_F(PlayingPassTest, LeavesWhiteAlphaOneScaleOne) {
    // Enter starts the countdown, whose number is drawn at scale 5.
    gamelib::testing::PushKeyDown(13); // the countdown draws at scale 5
    Pass();
    gamelib::DrawFilledRect(100, 300, 2, 2);
    EXPECT_EQ(Pixel(101, 301), 0xFFFFFFu);
    // The 2 by 2 rect covers only 100 and 101, so 102 shows the blue 63 background: the scale was
    // set back to 1.
    EXPECT_EQ(Pixel(102, 302), 63u); // the background band of row 9
}

TEST_F(PlayingPassTest, LastHitPointEndsThePassAsPlayingAndTheNextIsGameOver) {
    Player->HP = 1;
    auto enemy = std::make_shared<TEnemy>();
    // Y 641 is past the bottom edge of 640, so the first update leaks and takes the last hit
    // point.
    enemy->Init(300, 641, 1.0f, 5);
    GameMap->EnemyList->AddLast(enemy);
    Pass();
    EXPECT_EQ(GameOver, 1);
    // GameOver is set during the pass, but the frame it draws is still the playing one; the red
    // game-over screen comes only with the next pass.
    EXPECT_EQ(Pixel(100, 40), 7u); // still the playing frame's background
    Pass();
    EXPECT_EQ(Pixel(100, 40), 0xFF0000u);
}

class PresentPassTest : public GameTest {};

// The real frame timer ends the wait within one period; nothing here depends on which tick.
TEST_F(PresentPassTest, ShowsTheFrameClearsTheBufferAndTakesUpEventsThatCameBefore) {
    // Without KeepPresentedFrames there would be no presented pixels to read back.
    gamelib::testing::KeepPresentedFrames();
    Pass();
    std::vector<uint32_t> frame;
    for (int y = 0; y < 640; y += 7) {
        for (int x = 0; x < 640; x += 7) {
            frame.push_back(Pixel(x, y));
        }
    }
    gamelib::testing::PushKeyDown(13);
    gamelib::testing::PushMouseMove(123, 456);
    // The key and pointer events were pushed before PresentPass; its wait takes them up, as
    // checked below.
    PresentPass();
    size_t n = 0;
    for (int y = 0; y < 640; y += 7) {
        for (int x = 0; x < 640; x += 7) {
            ASSERT_EQ(gamelib::testing::ReadPresentedPixel(x, y), frame[n++]) << x << ", " << y;
            // The back buffer is black after presenting, while the presented frame matches what
            // the pass drew.
            ASSERT_EQ(Pixel(x, y), 0u) << x << ", " << y;
        }
    }
    EXPECT_EQ(gamelib::IsKeyDown(13), 1);
    EXPECT_EQ(gamelib::MouseXPos(), 123);
    EXPECT_EQ(gamelib::MouseYPos(), 456);
}

class GameOverPassTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Set after the base SetUp, so StartUp runs as usual and the game then starts in its lost
        // state.
        GameOver = 1;
    }
};

TEST_F(GameOverPassTest, TextScalePulsesBetweenItsBounds) {
    struct Step {
        int pass;
        float scale;
        float speed;
    };
    // The scale starts at 7 and moves 0.3 a pass. The speed turns negative on the pass that
    // reaches 10, at pass 10, and positive on the pass that drops below 5, 4.9 at pass 27. The odd
    // values are the exact float sums of the 0.3f steps, e.g. 10.0000019 rather than 10.
    const Step steps[] = {
        {1, 7.3000002f, 0.3f},   {9, 9.7000017f, 0.3f},    {10, 10.0000019f, -0.3f},
        {11, 9.7000017f, -0.3f}, {20, 7.0f, -0.3f},        {27, 4.8999987f, 0.3f},
        {28, 5.1999989f, 0.3f},  {44, 10.0000019f, -0.3f},
    };
    int pass = 0;
    for (const Step& step : steps) {
        while (pass < step.pass) {
            GameOverPass();
            ++pass;
        }
        EXPECT_EQ(LostTextScale, step.scale) << "pass " << pass;
        EXPECT_EQ(LostTextScaleSpeed, step.speed) << "pass " << pass;
    }
}

TEST_F(GameOverPassTest, RedScreenWithYouLostAndTheLastClearedWave) {
    // The line shows WaveNR - 1, so wave 1 prints "Last wave cleared: 0".
    GameMap->WaveNR = 1;
    Pass();
    EXPECT_EQ(Pixel(2, 2), 0xFF0000u);
    EXPECT_EQ(Pixel(637, 637), 0xFF0000u);
    // "YOU LOST" at scale 7.3 x 17.7 fills x 86.4 to 553.6 and y 218.4 to 501.6.
    EXPECT_TRUE(AnyWhite(87, 219, 553, 499));
    EXPECT_FALSE(AnyWhite(0, 0, 639, 217));
    EXPECT_FALSE(AnyWhite(0, 219, 85, 499));
    EXPECT_FALSE(AnyWhite(555, 219, 639, 499));
    // "Last wave cleared: 0" at (160, 500), 320 by 32 at scale 2.
    EXPECT_TRUE(AnyWhite(160, 503, 175, 531)); // "L"
    EXPECT_TRUE(AnyWhite(464, 503, 479, 531)); // "0"
    EXPECT_FALSE(AnyWhite(0, 503, 159, 639));
    EXPECT_FALSE(AnyWhite(480, 503, 639, 639));
    EXPECT_FALSE(AnyWhite(0, 532, 639, 639));
    // Drawing ends white, opaque and unscaled.
    gamelib::DrawFilledRect(10, 600, 2, 2);
    EXPECT_EQ(Pixel(11, 601), 0xFFFFFFu);
    EXPECT_EQ(Pixel(12, 602), 0xFF0000u);
}

TEST_F(GameOverPassTest, WaveLineMovesLeftForTwoDigits) {
    // 21 characters of 16 pixels at scale 2 make 336, centred on 320: from 152 to 487, eight
    // pixels further left than the 20-character line.
    GameMap->WaveNR = 11;
    Pass();
    // "Last wave cleared: 10" is 21 characters: x 152 to 487.
    EXPECT_TRUE(AnyWhite(152, 503, 167, 531));
    EXPECT_FALSE(AnyWhite(0, 503, 151, 531));
    EXPECT_TRUE(AnyWhite(472, 503, 487, 531));
    EXPECT_FALSE(AnyWhite(488, 503, 639, 531));
}

TEST_F(GameOverPassTest, NothingIsUpdatedOrCaptured) {
    const float playerX = Player->X;
    gamelib::testing::PushMouseMove(100, 200);
    gamelib::testing::PushKeyDown(13);
    Pass();
    // The game-over pass reads neither the pointer nor Enter and does not move the player.
    EXPECT_EQ(CurMouseX, 0);
    EXPECT_EQ(GameMap->CountdownStart, 0);
    EXPECT_EQ(Player->X, playerX);
}

} // namespace
} // namespace ruttenfort
