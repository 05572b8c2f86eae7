/*
 * Tests of a shot on its own, each one calling its Update directly, without a pass. Update moves
 * the shot one step of 12 pixels and then hits the first enemy in the list whose box it is in. A
 * hit takes the damage off and is allowed only when the clock is more than 400 ms past
 * LastDmgTime, by wrapping subtraction. Each hit uses up one of Hits, and the shot is flagged when
 * fewer than zero remain, or when it stands in a non-empty tile. Render draws the line the last
 * move covered.
 */
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <gtest/gtest.h>

#include "fixture.h"
#include "gamelib/maths.h"
#include "gamelib/timing.h"
#include "scene.h"

namespace ruttenfort {
namespace {

using ShotTest = GameTest;

// Init leaves LastDmgTime alone, so a shot set up again keeps its hit gate.
TEST_F(ShotTest, InitSetsTwelvePixelsAlongTheAngle) {
    struct Case {
        float angle;
    };
    for (const Case c : {Case{0}, Case{90}, Case{-135}, Case{30}, Case{178}}) {
        SCOPED_TRACE(c.angle);
        TShot shot;
        shot.LastDmgTime = 77;
        shot.Init(10.5f, 20.25f, c.angle, 4, 3);
        EXPECT_EQ(shot.X, 10.5f);
        EXPECT_EQ(shot.Y, 20.25f);
        EXPECT_NEAR(shot.XS, SpeedX(c.angle), 1e-6);
        EXPECT_NEAR(shot.YS, SpeedY(c.angle), 1e-6);
        EXPECT_EQ(shot.Damage, 4);
        EXPECT_EQ(shot.Hits, 3);
        EXPECT_EQ(shot.LastDmgTime, 77); // a turned shot keeps its gate
        EXPECT_EQ(shot.Del, 0);
    }
}

// The shot starts 12 pixels left of the point it is tested at. The box covers 100 to 132 on both
// axes, both ends counted. With no hits in reserve a single hit flags it, and it records the hit
// time over the fresh gate of 0.
TEST_F(ShotTest, TouchesTheEnemyBoxWithBothEdgesIncluded) {
    struct Case {
        int px, py;
        bool hit;
    };
    // The enemy's corner (100.7, 100.2) truncates to (100, 100): its box is 100..132.
    for (const Case c :
         {Case{100, 100, true}, Case{132, 132, true}, Case{116, 132, true}, Case{99, 110, false},
          Case{133, 110, false}, Case{110, 99, false}, Case{110, 133, false}}) {
        SCOPED_TRACE(testing::Message() << c.px << ", " << c.py);
        NewGame(kStartClock);
        auto enemy = AddEnemyAt(116, 116, 10);
        enemy->X = 100.7f;
        enemy->Y = 100.2f;
        auto shot = AddShot(static_cast<float>(c.px - 12), static_cast<float>(c.py), 0, 3, 0);
        shot->Update();
        EXPECT_EQ(enemy->Hitpoints, c.hit ? 7 : 10);
        EXPECT_EQ(shot->Del, c.hit ? 1 : 0);
        EXPECT_EQ(shot->LastDmgTime, c.hit ? kStartClock : 0);
    }
}

// Also across the 32-bit wrap of the clock.
TEST_F(ShotTest, HitGateOpensOnlyAfterFourHundredMilliseconds) {
    struct Case {
        int32_t lastHit;
        int32_t elapsed;
        bool hit;
    };
    for (const Case c : {Case{kStartClock, 400, false}, Case{kStartClock, 401, true},
                         Case{INT32_MAX - 100, 50, false}, Case{INT32_MAX - 100, 400, false},
                         Case{INT32_MAX - 100, 401, true}}) {
        SCOPED_TRACE(::testing::Message() << c.lastHit << " + " << c.elapsed);
        NewGame(kStartClock);
        auto enemy = AddEnemyAt(116, 116, 10);
        auto shot = AddShot(100, 110, 0, 2, 3);
        shot->LastDmgTime = c.lastHit;
        const int32_t now = gamelib::WrapAdd(c.lastHit, c.elapsed);
        gamelib::testing::SetClock(now);
        shot->Update();
        EXPECT_EQ(enemy->Hitpoints, c.hit ? 8 : 10);
        EXPECT_EQ(shot->Hits, c.hit ? 2 : 3);
        EXPECT_EQ(shot->LastDmgTime, c.hit ? now : c.lastHit);
    }
}

// Moving 12 pixels per update while the clock goes on by 100 ms, the shot is in each box for three
// updates, for example at 304, 316 and 328. Only the first of them lands, since the next ones come
// 100 and 200 ms later. The fourth hit, at x 40 + 30 x 12 = 400, leaves Hits at -1.
TEST_F(ShotTest, PuncturingShotPassesThreeEnemiesAndEndsOnTheFourth) {
    std::shared_ptr<TEnemy> enemies[] = {AddEnemyAt(116, 116, 10), AddEnemyAt(216, 116, 10),
                                         AddEnemyAt(316, 116, 10), AddEnemyAt(416, 116, 10)};
    auto shot = AddShot(40, 110, 0, 2, 3);
    int updates = 0;
    while (shot->Del == 0 && updates < 40) {
        Advance(100);
        shot->Update();
        ++updates;
    }
    for (const auto& enemy : enemies) {
        EXPECT_EQ(enemy->Hitpoints, 8); // once each, though in each box for three updates
    }
    EXPECT_EQ(shot->Del, 1);
    EXPECT_EQ(shot->Hits, -1);
    EXPECT_EQ(shot->X, 400); // flagged at the fourth enemy's left edge
}

// Only the first enemy in the list that the shot touches is hit, so the second keeps its 10.
TEST_F(ShotTest, HitsOnlyTheFirstOfTwoOverlappingEnemies) {
    auto first = AddEnemyAt(116, 116, 10);
    auto second = AddEnemyAt(120, 120, 10);
    auto shot = AddShot(100, 110, 0, 2, 3);
    shot->Update();
    EXPECT_EQ(first->Hitpoints, 8);
    EXPECT_EQ(second->Hitpoints, 10);
    EXPECT_EQ(shot->Hits, 2);
}

TEST_F(ShotTest, TakesDamageOffEvenAnAlreadyDeadEnemy) {
    auto enemy = AddEnemyAt(116, 116, -1);
    auto shot = AddShot(100, 110, 0, 2, 0);
    shot->Update();
    EXPECT_EQ(enemy->Hitpoints, -3);
}

// The shot moves 12 pixels down into the point. Outside the map the tile value is 0, so the shot
// goes on there.
TEST_F(ShotTest, EveryNonEmptyTileStopsIt) {
    struct Case {
        int x, y;
        int del;
    };
    // Empty, wall, incoming, exit, and outside the map, where nothing stops it.
    for (const Case c : {Case{100, 100, 0}, Case{5, 100, 1}, Case{40, 10, 1}, Case{300, 620, 1},
                         Case{700, 300, 0}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        NewGame(kStartClock);
        auto shot = AddShot(static_cast<float>(c.x), static_cast<float>(c.y - 12), 90, 2, 0);
        shot->Update();
        EXPECT_EQ(shot->Del, c.del);
    }
}

// The tail is a one-pixel line between the old and the new position, both ends included.
TEST_F(ShotTest, RenderDrawsTheTailOfOneMove) {
    auto shot = AddShot(288, 300, 0, 2, 0);
    shot->Update(); // now at (300, 300), its tail back to (288, 300)
    gamelib::ClearScreen();
    shot->Render();
    EXPECT_EQ(Pixel(300, 300), kWhite);
    EXPECT_EQ(Pixel(288, 300), kWhite);
    EXPECT_EQ(Pixel(294, 300), kWhite);
    EXPECT_EQ(Pixel(301, 300), 0u);
    EXPECT_EQ(Pixel(287, 300), 0u);
    EXPECT_EQ(Pixel(294, 301), 0u);
}

} // namespace
} // namespace ruttenfort
