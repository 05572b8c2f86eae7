/*
 * Tests TEnemy on its own, outside the map's lists. They cover what Init sets, and how Update
 * walks, turns at walls, falls and lands with the shared body movement. They also cover that
 * slowing lasts one update, how a death or a leak changes the player's money, hit points and
 * GameOver, and where Render draws. Made builds each enemy by value, so every case starts from a
 * fresh Init.
 */
#include <memory>

#include <gtest/gtest.h>

#include "enemy.h"
#include "fixture.h"
#include "game_map.h"
#include "gamelib/graphics.h"
#include "player.h"

namespace ruttenfort {
namespace {

class EnemyTest : public GameTest {
  protected:
    // Returns the enemy by value; five hit points unless a case needs others.
    static TEnemy Made(int x, int y, float dir, int hp = 5) {
        TEnemy enemy;
        enemy.Init(x, y, dir, hp);
        return enemy;
    }
};

TEST_F(EnemyTest, InitTakesPositionDirectionAndHitpoints) {
    const TEnemy enemy = Made(576, 32, -1.0f, 8);
    EXPECT_EQ(enemy.X, 576);
    EXPECT_EQ(enemy.Y, 32);
    // XS is the direction times the base speed: -1 × 2 = -2.
    EXPECT_EQ(enemy.XS, -2);
    EXPECT_EQ(enemy.YS, 0);
    EXPECT_EQ(enemy.XDir, -1);
    EXPECT_EQ(enemy.Hitpoints, 8);
    EXPECT_EQ(enemy.Del, 0);
    EXPECT_EQ(enemy.BaseSpeed, 2);
    EXPECT_EQ(enemy.Speed, 2);
}

TEST_F(EnemyTest, FirstUpdateAtTheLeftWallBacksOffAndTurns) {
    TEnemy enemy = Made(32, 32, -1.0f);
    enemy.Update();
    // Moving left by 2 from 32 reaches the wall of column 0; the step backs off in tenths to
    // 31.000004, and the enemy turns to XS 2.
    EXPECT_EQ(enemy.X, 31.000004f);
    EXPECT_EQ(enemy.Y, 32);
    EXPECT_EQ(enemy.XDir, 1);
    EXPECT_EQ(enemy.XS, 2);
    // Y is unchanged on this first update; gravity has only raised the fall speed to 0.5.
    EXPECT_EQ(enemy.YS, 0.5f);
}

TEST_F(EnemyTest, FirstUpdateAtTheRightIncomingWalksLeftFreely) {
    TEnemy enemy = Made(576, 32, -1.0f);
    enemy.Update();
    // 576 - 2: nothing stops the first step on this side, so the direction holds.
    EXPECT_EQ(enemy.X, 574);
    EXPECT_EQ(enemy.XDir, -1);
    EXPECT_EQ(enemy.XS, -2);
}

TEST_F(EnemyTest, FallsOntoThePlatformAndRestsBouncingHalfAPixel) {
    TEnemy enemy = Made(64, 100, 1.0f);
    enemy.XDir = 0; // stand still to watch the fall alone
    // With the speed growing by 0.5 a step, the 93 pixels down to the platform take about 20
    // updates; 40 leave it resting.
    for (int pass = 0; pass < 40; ++pass) {
        enemy.Update();
    }
    // The platform of row 7 has its top row at 224: the body rests just above 224 - 31.
    EXPECT_LT(enemy.Y, 193);
    EXPECT_GT(enemy.Y, 192.9f);
    const float restingYs = enemy.YS;
    enemy.Update();
    // At rest each update adds 0.5 of gravity and landing sets the speed back to 0, so two
    // successive updates always sum to 0.5.
    EXPECT_EQ(restingYs + enemy.YS, 0.5f); // 0 and 0.5 in turn
}

TEST_F(EnemyTest, SlowingLastsOneUpdate) {
    TEnemy enemy = Made(100, 64, 1.0f);
    enemy.Speed = 1;
    enemy.Update();
    // Speed 1 moves one pixel; the next update is back at the base speed of 2, from 101 to 103.
    EXPECT_EQ(enemy.X, 101);
    enemy.Update();
    EXPECT_EQ(enemy.X, 103);
}

TEST_F(EnemyTest, DeathPaysAndLeakCostsAHitPoint) {
    struct Case {
        int hitpoints;
        float y;
        int money, hp, del;
    };
    // A death pays 5 (250 to 255), and a Y past 640 costs one hit point; 640.00006f is the least
    // float above 640.
    const Case cases[] = {
        {1, 640.0f, 250, 20, 0},     // exactly at the bottom edge: still in
        {1, 640.00006f, 250, 19, 1}, // the least float above it leaks
        {0, 300.0f, 255, 20, 1},     // dead
        {-3, 700.0f, 255, 19, 1},    // dead and leaking: both count
    };
    for (const Case& c : cases) {
        Player->Money = 250;
        Player->HP = 20;
        TEnemy enemy = Made(100, 0, 1.0f, c.hitpoints);
        enemy.Y = c.y;
        enemy.Update();
        EXPECT_EQ(Player->Money, c.money) << c.hitpoints << " at " << c.y;
        EXPECT_EQ(Player->HP, c.hp) << c.hitpoints << " at " << c.y;
        EXPECT_EQ(enemy.Del, c.del) << c.hitpoints << " at " << c.y;
        EXPECT_EQ(GameOver, 0);
    }
}

TEST_F(EnemyTest, LeakTakingTheLastHitPointEndsTheGameAndLaterLeaksGoOnCounting) {
    Player->HP = 1;
    TEnemy first = Made(300, 0, 1.0f);
    first.Y = 650;
    // The copy is taken before the first update, so both enemies start below the edge.
    TEnemy second = first;
    first.Update();
    EXPECT_EQ(Player->HP, 0);
    EXPECT_EQ(GameOver, 1);
    second.Update();
    EXPECT_EQ(Player->HP, -1);
    EXPECT_EQ(GameOver, 1);
}

TEST_F(EnemyTest, RenderDrawsARedSquareOnePixelRightAndUpAndLeavesWhite) {
    gamelib::ClearScreen();
    TEnemy enemy = Made(100, 300, 1.0f);
    enemy.Render();
    // The 32 by 32 square spans x 101 to 132 and y 299 to 330: one right of X and one above Y.
    EXPECT_EQ(Pixel(101, 299), 0xFF0000u);
    EXPECT_EQ(Pixel(132, 330), 0xFF0000u);
    EXPECT_EQ(Pixel(100, 299), 0u);
    EXPECT_EQ(Pixel(133, 330), 0u);
    EXPECT_EQ(Pixel(101, 298), 0u);
    EXPECT_EQ(Pixel(101, 331), 0u);
    // A 1 by 1 rect at (0, 0) shows that Render leaves the drawing colour white.
    gamelib::DrawFilledRect(0, 0, 1, 1);
    EXPECT_EQ(Pixel(0, 0), 0xFFFFFFu);
}

} // namespace
} // namespace ruttenfort
