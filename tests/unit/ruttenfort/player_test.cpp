/*
 * Tests of the player against the real map and clock: shooting on held left mouse, running and
 * jumping under held keys, the jump test, respawning after a fall, and the status bar drawn each
 * pass. Each table case starts from NewGame, so no state is carried over between cases. Keys reach
 * the game through Hold, which queues key-downs and handles them at once without releasing them,
 * so the following Update or Pass sees them still down.
 */
#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "fixture.h"
#include "gamelib/maths.h"
#include "gamelib/testing.h"
#include "player.h"
#include "scene.h"

namespace ruttenfort {
namespace {

constexpr int kSpaceKey = 32;
constexpr int kWKey = 87;
constexpr int kDKey = 68;
constexpr int kAKey = 65;
// The same green as the laser beam; rows 5 and 26 are checked never to carry it.
constexpr uint32_t kBarGreen = 0x00C800;

using PlayerTest = GameTest;

// Never pushes a key-up, so the keys stay held until input is reset.
void Hold(const std::vector<int>& keys) {
    for (int key : keys) {
        gamelib::testing::PushKeyDown(key);
    }
    gamelib::testing::HandleEvents();
}

// A held button fires only when the clock is more than 200 ms past LastShot, which starts at the
// game's start time, and the shot takes the player's damage 2 and no extra hits.
TEST_F(PlayerTest, FirstShotComesStrictlyAfterTwoHundredMilliseconds) {
    gamelib::testing::PushMouseMove(48, 600); // straight below the player's centre
    gamelib::testing::PushMouseDown(1);
    Advance(200);
    Pass();
    EXPECT_EQ(GameMap->ShotList->Count(), 0u);
    Advance(1);
    Pass();
    ASSERT_EQ(GameMap->ShotList->Count(), 1u);
    auto shot = GameMap->ShotList->ObjectEnumerator().NextObject();
    EXPECT_EQ(shot->X, 48.0f);
    EXPECT_NEAR(shot->XS, 0, 1e-6);
    EXPECT_EQ(shot->YS, 12.0f);
    EXPECT_EQ(shot->Damage, 2);
    EXPECT_EQ(shot->Hits, 0);
    EXPECT_EQ(Player->LastShot, kStartClock + 201);

    // After 1201 ms only one more shot comes, and LastShot moves to that pass, so 200 ms later the
    // gap is not yet passed.
    Advance(1000); // missed shots are not made up
    Pass();
    EXPECT_EQ(GameMap->ShotList->Count(), 2u);
    Advance(200);
    Pass();
    EXPECT_EQ(GameMap->ShotList->Count(), 2u);
}

// The gap is measured by wrapping subtraction: with LastShot at INT32_MAX - 100, an elapsed 100000
// still fires although the raw clock is now negative.
TEST_F(PlayerTest, ShotIntervalHoldsAcrossTheClocksWrap) {
    struct Case {
        int32_t elapsed;
        unsigned shots;
    };
    // LastShot + 200 wraps; from 101 on the clock has wrapped as well.
    for (const Case c : {Case{50, 0}, Case{200, 0}, Case{201, 1}, Case{100000, 1}}) {
        SCOPED_TRACE(c.elapsed);
        NewGame(kStartClock);
        Player->LastShot = INT32_MAX - 100;
        gamelib::testing::SetClock(gamelib::WrapAdd(INT32_MAX - 100, c.elapsed));
        LeftMouseDown = 1;
        Player->Update();
        EXPECT_EQ(GameMap->ShotList->Count(), c.shots);
    }
}

// With the player's corner at (100, 100) the shot starts at (116, 116) and heads for the mouse, so
// (16, 16) gives -135 degrees.
TEST_F(PlayerTest, ShootsFromItsCentreTowardTheMouse) {
    struct Case {
        int32_t mouseX, mouseY;
        double angle;
    };
    // The centre is (116, 116).
    for (const Case c : {Case{216, 116, 0}, Case{16, 116, 180}, Case{116, 16, -90},
                         Case{16, 16, -135}, Case{216, 216, 45}}) {
        SCOPED_TRACE(testing::Message() << c.mouseX << ", " << c.mouseY);
        NewGame(kStartClock);
        Player->X = 100;
        Player->Y = 100;
        CurMouseX = c.mouseX;
        CurMouseY = c.mouseY;
        LeftMouseDown = 1;
        Advance(201);
        Player->Update();
        ASSERT_EQ(GameMap->ShotList->Count(), 1u);
        auto shot = GameMap->ShotList->ObjectEnumerator().NextObject();
        EXPECT_EQ(shot->X, 116.0f);
        EXPECT_EQ(shot->Y, 116.0f);
        EXPECT_NEAR(shot->XS, SpeedX(c.angle), 1e-5);
        EXPECT_NEAR(shot->YS, SpeedY(c.angle), 1e-5);
    }
}

// D adds 0.2 and A takes 0.2 off, D winning when both are held; the speed is clamped at 4 either
// way, so 3.9 + 0.2 gives 4. With no key the speed is multiplied by 0.95 and never snaps to zero.
TEST_F(PlayerTest, RunKeysAccelerateAndNoKeySlowsDown) {
    struct Case {
        std::vector<int> keys;
        float xs, expected;
    };
    const Case cases[] = {
        {{kDKey}, 0, 0.2f}, {{kDKey, kAKey}, 0, 0.2f},    {{kAKey}, 0, -0.2f},
        {{kDKey}, 3.9f, 4}, {{kAKey}, -3.9f, -4},         {{}, 1, 0.95f},
        {{}, -2, -1.9f},    {{}, 0.001f, 0.001f * 0.95f}, // slowed, never stopped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xs << " with " << c.keys.size() << " keys");
        NewGame(kStartClock);
        Player->X = 300;
        Player->Y = 100;
        Player->XS = c.xs;
        Hold(c.keys);
        Player->Update();
        EXPECT_EQ(Player->XS, c.expected);
    }
}

// Twenty steps of 0.2 land on 4.0f exactly, and the clamp keeps the 21st there.
TEST_F(PlayerTest, TwentyFramesOfDReachFourExactly) {
    Hold({kDKey});
    for (int frame = 1; frame <= 20; ++frame) {
        Pass();
    }
    EXPECT_EQ(Player->XS, 4.0f);
    Pass();
    EXPECT_EQ(Player->XS, 4.0f);
}

// The player is stopped with its left edge inside the 0.1 pixels past column 0's wall, and its
// speed is dropped to 0.
TEST_F(PlayerTest, RunningIntoAWallStopsShortOfIt) {
    Player->Y = 100;
    Hold({kAKey});
    Player->Update();
    EXPECT_EQ(Player->XS, 0.0f);
    EXPECT_GE(Player->X, 32.0f);
    EXPECT_LT(Player->X, 32.1f);
}

// The jump sets the speed to -12 before the move and adds 0.5 after it, so one pass rises 12 and
// leaves -11.5. Over 24 passes the rises are 12, 11.5, ..., 0.5, which sum to 0.5 x 300 = 150, and
// the speed ends at 0.
TEST_F(PlayerTest, JumpRisesOneHundredFiftyPixelsOverTwentyFourFrames) {
    for (const int key : {kSpaceKey, kWKey}) {
        SCOPED_TRACE(key);
        NewGame(kStartClock);
        for (int frame = 0; frame < 100 && Player->CanJump() == 0; ++frame) {
            Pass(); // falls onto the platform of row 7
        }
        ASSERT_EQ(Player->CanJump(), 1);
        const float ground = Player->Y;
        Hold({key});
        Pass();
        EXPECT_EQ(Player->Y, ground - 12);
        EXPECT_EQ(Player->YS, -11.5f);
        for (int frame = 2; frame <= 24; ++frame) {
            Pass();
        }
        EXPECT_EQ(Player->Y, ground - 150);
        EXPECT_EQ(Player->YS, 0.0f);
    }
}

// The probes sit at x and at x + 32, truncated: x 223.5 keeps the left one over column 6's wall, x
// 384 puts the right one at 416 in column 13. A y of 191 reaches row 7 but 190.99 does not, and
// any vertical speed forbids the jump.
TEST_F(PlayerTest, CanJumpNeedsAWallBelowEitherSideAndNoVerticalSpeed) {
    struct Case {
        float x, y, ys;
        int expected;
    };
    // Row 7 (y 224 to 255) is wall but for the gap over columns 7 to 12 (x 224 to 415).
    for (const Case c : {Case{32, 191.95f, 0, 1}, Case{32, 191.95f, 0.5f, 0},
                         Case{32, 191.0f, 0, 1}, Case{32, 190.99f, 0, 0}, Case{223.5f, 191, 0, 1},
                         Case{224, 191, 0, 0}, Case{383.5f, 191, 0, 0}, Case{384, 191, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.ys);
        Player->X = c.x;
        Player->Y = c.y;
        Player->YS = c.ys;
        EXPECT_EQ(Player->CanJump(), c.expected);
    }
}

// From y 600 the fall of 10 leaves the map and the player restarts at (32, 42); from 598 it only
// reaches 608 in place. Either way the speed goes on as 10 + 0.5.
TEST_F(PlayerTest, FallingOutOfTheMapRestartsAtTheStartWithItsSpeed) {
    struct Case {
        float y;
        float x, expectedY;
    };
    // Over the exit tiles (columns 9 and 10), falling at 10 pixels a frame.
    for (const Case c : {Case{600, 32, 42}, Case{598, 304, 608}}) {
        SCOPED_TRACE(c.y);
        NewGame(kStartClock);
        Player->X = 304;
        Player->Y = c.y;
        Player->YS = 10;
        Player->Update();
        EXPECT_EQ(Player->X, c.x);
        EXPECT_EQ(Player->Y, c.expectedY);
        EXPECT_EQ(Player->YS, 10.5f);
    }
}

// The bar spans 10 x HP pixels centred on x 320 in rows 6 to 25: 13 HP gives 320 - 65 = 255 to
// 385, and 0 HP gives no bar.
TEST_F(PlayerTest, HitPointBarIsCentredAndTenPixelsPerHitPoint) {
    struct Case {
        int32_t hp;
        int left, right;
    };
    for (const Case c :
         {Case{20, 220, 420}, Case{19, 225, 415}, Case{13, 255, 385}, Case{0, 320, 320}}) {
        SCOPED_TRACE(c.hp);
        Player->HP = c.hp;
        Pass();
        for (int x = 200; x < 440; ++x) {
            for (const int y : {6, 25}) {
                const uint32_t pixel = Pixel(x, y);
                const bool inside = x >= c.left && x < c.right;
                if (pixel != kWhite) { // the hit-point text lies over the bar
                    ASSERT_EQ(pixel == kBarGreen, inside) << x << ", " << y;
                }
            }
            ASSERT_NE(Pixel(x, 5), kBarGreen) << x;
            ASSERT_NE(Pixel(x, 26), kBarGreen) << x;
        }
        if (c.hp > 0) {
            EXPECT_EQ(Pixel(c.left, 6), kBarGreen);
            EXPECT_EQ(Pixel(c.right - 1, 25), kBarGreen);
        }
    }
}

// The money text ends at x 573 in both cases: 477 + 4 x 24 and 525 + 2 x 24. The wave text shows
// only once WaveNR is above 0.
TEST_F(PlayerTest, StatusTextsStandAtTheirPlaces) {
    struct Case {
        int32_t money, waveNR;
        const char* moneyText;
        int moneyX;
    };
    for (const Case c : {Case{250, 0, "250$", 477}, Case{5, 3, "5$", 525}}) {
        SCOPED_TRACE(c.moneyText);
        Player->Money = c.money;
        GameMap->WaveNR = c.waveNR;
        Pass();
        const Box hpBox = TextBox("20 / 20", 264, 3, 2);
        const Box moneyBox = TextBox(c.moneyText, c.moneyX, -4, 3);
        const Box waveBox = TextBox("Wave 3", 64, -4, 3);
        // The masks are read before TextMask is called, because TextMask clears the back buffer.
        auto hp = ColourMask(kWhite, hpBox.x0, hpBox.y0, hpBox.x1, hpBox.y1);
        auto money = ColourMask(kWhite, moneyBox.x0, moneyBox.y0, moneyBox.x1, moneyBox.y1);
        auto wave = ColourMask(kWhite, waveBox.x0, waveBox.y0, waveBox.x1, waveBox.y1);

        EXPECT_EQ(hp, TextMask("20 / 20", 264, 3, 2, kWhite, hpBox));
        EXPECT_EQ(money,
                  TextMask(c.moneyText, static_cast<float>(c.moneyX), -4, 3, kWhite, moneyBox));
        if (c.waveNR == 0) {
            EXPECT_EQ(CountTrue(wave), 0);
        } else {
            EXPECT_EQ(wave, TextMask("Wave 3", 64, -4, 3, kWhite, waveBox));
        }
        EXPECT_GT(CountTrue(hp), 0);
    }
}

} // namespace
} // namespace ruttenfort
