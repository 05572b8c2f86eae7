/*
 * Unit tests for TTower: they check each kind's starting and upgraded values, how a tower picks
 * and aims at the enemy in range with the fewest hitpoints, when it fires and what it fires, what
 * the slowing, buff and controlling kinds do to enemies, towers, player shots and missiles,
 * selling with the delete key, and drawing. Most tests place towers by tile and enemies by pixel
 * on a fresh game from the GameTest fixture. They then call Update directly or through
 * UpdateTowers, so only the towers act. Tests that loop over cases call NewGame first so one
 * case's towers and money do not leak into the next. A tower on tile (5, 12) occupies pixels
 * 160..192 by 384..416, with its centre at (176, 400).
 */
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <gtest/gtest.h>

#include "fixture.h"
#include "gamelib/graphics.h"
#include "gamelib/maths.h"
#include "gamelib/testing.h"
#include "geometry.h"
#include "player.h"
#include "scene.h"

namespace ruttenfort {
namespace {

constexpr int kDeleteKey = 46;

// The towers' share of the map's update, without moving the enemies.
void UpdateTowers() {
    // Shots created here are neither moved nor collided, so callers see missiles where they were
    // fired and only the laser's direct damage on enemies.
    for (auto it = GameMap->TowerList->ObjectEnumerator(); it.HasNext();) {
        it.NextObject()->Update();
    }
}

using TowerTest = GameTest;

TEST_F(TowerTest, InitTakesTheKindsValuesAndUpgradeAddsTheBonus) {
    struct Case {
        int32_t kind;
        int32_t range;
        float dmg;
        int32_t cooldown;
        int32_t upRange;
        float upDmg;
        int32_t upCooldown;
    };
    // Each row holds one kind's Init values followed by its values after one Upgrade. Kinds 4 to 6
    // have cooldown 0, and kinds 5 and 6 have damage 0. Upgrade raises each base value and its
    // current copy alike.
    for (const Case c : {Case{1, 100, 3, 1000, 120, 5, 900}, Case{2, 100, 2, 1000, 120, 4, 900},
                         Case{3, 120, 1, 100, 160, 2, 50}, Case{4, 100, 1, 0, 120, 1, 0},
                         Case{5, 140, 0, 0, 200, 0, 0}, Case{6, 100, 0, 0, 120, 0, 0}}) {
        SCOPED_TRACE(c.kind);
        TTower tower;
        tower.Init(7, 12, c.kind);
        EXPECT_EQ(tower.X, 7);
        EXPECT_EQ(tower.Y, 12);
        EXPECT_EQ(tower.Typ, c.kind);
        EXPECT_EQ(tower.BaseRange, c.range);
        EXPECT_EQ(tower.Range, c.range);
        EXPECT_EQ(tower.BaseDmg, c.dmg);
        EXPECT_EQ(tower.Dmg, c.dmg);
        EXPECT_EQ(tower.BaseCooldown, c.cooldown);
        EXPECT_EQ(tower.Cooldown, c.cooldown);
        EXPECT_EQ(tower.LastShot, 0);
        EXPECT_EQ(tower.Target, nullptr);
        tower.Upgrade();
        EXPECT_EQ(tower.BaseRange, c.upRange);
        EXPECT_EQ(tower.Range, c.upRange);
        EXPECT_EQ(tower.BaseDmg, c.upDmg);
        EXPECT_EQ(tower.Dmg, c.upDmg);
        EXPECT_EQ(tower.BaseCooldown, c.upCooldown);
        EXPECT_EQ(tower.Cooldown, c.upCooldown);
    }
}

// Kind 6 aims but fires nothing, so the target choice shows alone. Its centre is (176, 400).
TEST_F(TowerTest, TargetIsTheEnemyInRangeWithFewestHitpoints) {
    // Two enemies sit 50 pixels away, to the right and straight up. The one above has 3 hitpoints
    // against 5, so it wins, and an angle of -90 means the tower faces up because screen y grows
    // downward.
    auto tower = AddTower(5, 12, 6);
    AddEnemyAt(226, 400, 5);
    auto weakest = AddEnemyAt(176, 350, 3);
    AddEnemyAt(300, 400, 1); // 124 pixels away
    tower->Update();
    EXPECT_EQ(tower->Target, weakest);
    EXPECT_EQ(tower->TargetAngle, -90.0f);
}

TEST_F(TowerTest, AmongEqualHitpointsTheEarlierEnemyIsTarget) {
    auto tower = AddTower(5, 12, 6);
    // Both enemies are 50 pixels away with 3 hitpoints. The one added first keeps the target, so a
    // later enemy needs strictly fewer hitpoints to replace it. Angle 0 points right.
    auto first = AddEnemyAt(226, 400, 3);
    AddEnemyAt(176, 350, 3);
    tower->Update();
    EXPECT_EQ(tower->Target, first);
    EXPECT_EQ(tower->TargetAngle, 0.0f);
}

TEST_F(TowerTest, RangeComparesTheTruncatedDistance) {
    struct Case {
        int dx, dy;
        bool inRange;
    };
    // The distance is cut to a whole number before it is compared with range 100. (100, 14) gives
    // sqrt(10196) ≈ 100.98, kept as 100 and in range. (100, 15) gives sqrt(10225) ≈ 101.1, cut to
    // 101 and out.
    for (const Case c : {Case{100, 14, true}, Case{-100, -14, true}, Case{0, 100, true},
                         Case{101, 0, false}, Case{100, 15, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        NewGame(kStartClock);
        auto tower = AddTower(5, 12, 6);
        auto enemy = AddEnemyAt(176 + c.dx, 400 + c.dy, 5);
        tower->Update();
        EXPECT_EQ(tower->Target, c.inRange ? enemy : nullptr);
    }
}

TEST_F(TowerTest, WithoutEnemyInRangeTargetIsNoneAndAngleHolds) {
    auto tower = AddTower(5, 12, 6);
    auto enemy = AddEnemyAt(176, 450, 5);
    tower->Update();
    EXPECT_EQ(tower->TargetAngle, 90.0f);
    // Once the enemy below leaves range, the target is cleared but TargetAngle keeps its last aim
    // of 90 degrees. A new enemy only 50 pixels away is still not chosen with 999999 hitpoints.
    enemy->X += 200;
    tower->Update();
    EXPECT_EQ(tower->Target, nullptr);
    EXPECT_EQ(tower->TargetAngle, 90.0f);
    AddEnemyAt(176, 350, 999999); // too strong ever to be chosen
    tower->Update();
    EXPECT_EQ(tower->Target, nullptr);
}

TEST_F(TowerTest, FiresAgainOnceTheCooldownHasPassed) {
    struct Case {
        int32_t kind;
        bool buffed;
        int32_t cooldown;
    };
    // Kinds 1 and 3 also run beside a kind-5 sphere, whose buff gives them their upgraded
    // cooldowns of 900 and 50. The buff is in place by the second pass, before the cooldown is
    // checked.
    for (const Case c : {Case{1, false, 1000}, Case{1, true, 900}, Case{2, false, 1000},
                         Case{3, false, 100}, Case{3, true, 50}}) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.buffed ? " buffed" : ""));
        NewGame(kStartClock);
        auto tower = AddTower(5, 12, c.kind);
        if (c.buffed) {
            AddTower(6, 12, 5);
        }
        AddEnemyAt(226, 400, 1000);
        UpdateTowers(); // ready at once: LastShot 0 lies far back
        EXPECT_EQ(tower->LastShot, kStartClock);
        // One tick short of the cooldown nothing fires. At exactly the cooldown the tower fires
        // and LastShot takes the current clock, so firing needs elapsed time >= Cooldown.
        Advance(c.cooldown - 1);
        UpdateTowers();
        EXPECT_EQ(tower->LastShot, kStartClock);
        Advance(1);
        UpdateTowers();
        EXPECT_EQ(tower->LastShot, kStartClock + c.cooldown);
    }
}

TEST_F(TowerTest, MultipleMissilesTowerFiresThreeMissilesTwoDegreesApart) {
    AddTower(5, 12, 1);
    AddEnemyAt(226, 400, 10);
    UpdateTowers();
    // Kind 1 fires three missiles from its centre, in list order at -2, 0 and +2 degrees around
    // its aim of 0 at the enemy to the right. Each carries the tower's damage of 3 and no hits.
    ASSERT_EQ(GameMap->ShotList->Count(), 3u);
    auto it = GameMap->ShotList->ObjectEnumerator();
    for (const double angle : {-2.0, 0.0, 2.0}) {
        SCOPED_TRACE(angle);
        auto shot = it.NextObject();
        EXPECT_EQ(shot->X, 176.0f);
        EXPECT_EQ(shot->Y, 400.0f);
        EXPECT_NEAR(shot->XS, SpeedX(angle), 1e-6);
        EXPECT_NEAR(shot->YS, SpeedY(angle), 1e-6);
        EXPECT_EQ(shot->Damage, 3);
        EXPECT_EQ(shot->Hits, 0);
    }
}

TEST_F(TowerTest, PuncturingTowerFiresOneMissileWithThreeHitsAndLaserHitsDirectly) {
    AddTower(5, 12, 2);
    auto laser = AddTower(5, 10, 3);
    // The enemy is 50 pixels below the kind-2 tower and 114 below the laser at (176, 336), inside
    // the laser's range of 120.
    auto enemy = AddEnemyAt(176, 450, 10);
    UpdateTowers();
    ASSERT_EQ(GameMap->ShotList->Count(), 1u);
    auto shot = GameMap->ShotList->ObjectEnumerator().NextObject();
    EXPECT_NEAR(shot->XS, 0, 1e-6);
    // Straight down at speed 12 gives XS near 0 and YS 12. The missile has not moved, so the
    // single lost hitpoint, 10 to 9, is the laser's direct damage of 1.
    EXPECT_EQ(shot->YS, 12.0f);
    EXPECT_EQ(shot->Damage, 2);
    EXPECT_EQ(shot->Hits, 3);
    EXPECT_EQ(enemy->Hitpoints, 9);
    EXPECT_EQ(laser->Target, enemy);
}

TEST_F(TowerTest, LaserLowersEvenAnAlreadyDeadTarget) {
    AddTower(5, 12, 3);
    AddEnemyAt(226, 400, 4);
    // An enemy with 0 hitpoints has the fewest, so the laser picks it and takes it below zero;
    // targeting does not skip dead enemies.
    auto dead = AddEnemyAt(126, 400, 0);
    UpdateTowers();
    EXPECT_EQ(dead->Hitpoints, -1);
}

TEST_F(TowerTest, SlowingSpheresDoNotAddUp) {
    AddTower(5, 12, 4);
    AddTower(6, 12, 4);
    // The enemy is 24 and 8 pixels from the two slowing towers. Its speed is 1 either way, while
    // the enemy out of reach keeps 2, so a second sphere slows no further.
    auto inBoth = AddEnemyAt(200, 400, 5);
    auto outside = AddEnemyAt(400, 400, 5);
    UpdateTowers();
    EXPECT_EQ(inBoth->Speed, 1.0f);
    EXPECT_EQ(outside->Speed, 2.0f);
}

TEST_F(TowerTest, BuffSpheresAssignTheRaisedValuesToOtherTowers) {
    auto sphereA = AddTower(5, 5, 5);
    auto sphereB = AddTower(8, 5, 5);
    auto lone = AddTower(15, 2, 5); // no other sphere reaches it
    auto inBoth = AddTower(6, 6, 1);
    auto far = AddTower(15, 12, 2);
    UpdateTowers();
    UpdateTowers();
    // A tower in reach of a sphere takes its kind's Upgrade values from the first test, whether
    // one sphere reaches it or two. Spheres 96 pixels apart raise each other's range from 140 to
    // 200. The lone sphere and the far tower keep their base values.
    EXPECT_EQ(inBoth->Dmg, 5.0f);
    EXPECT_EQ(inBoth->Range, 120);
    EXPECT_EQ(inBoth->Cooldown, 900);
    EXPECT_EQ(sphereA->Range, 200);
    EXPECT_EQ(sphereB->Range, 200);
    EXPECT_EQ(lone->Range, 140);
    EXPECT_EQ(far->Range, 100);
    EXPECT_EQ(far->Dmg, 2.0f);
}

TEST_F(TowerTest, BuffSphereRaisesThePlayersShotsOfThatFrameOnly) {
    AddTower(2, 2, 5); // its range of 140 around (80, 80) covers the player's start
    gamelib::testing::PushMouseDown(1);
    Advance(201);
    Pass();
    ASSERT_EQ(GameMap->ShotList->Count(), 1u);
    // The player's shot carries damage 4, yet Player->Damage is 2 afterwards. The sphere's raise
    // applies to shots made that frame and is not kept by the player.
    EXPECT_EQ(GameMap->ShotList->ObjectEnumerator().NextObject()->Damage, 4);
    EXPECT_EQ(Player->Damage, 2.0f);
}

TEST_F(TowerTest, ControllingSphereTurnsShotsInRangeTowardItsTarget) {
    auto sphere = AddTower(10, 5, 6); // centre (336, 176)
    // The near shot is 36 pixels from the sphere's centre and the far one 150, beyond its range.
    // Both start moving right at speed 12 with damage 3 and 2 hits.
    auto near = AddShot(300, 176, 0, 3, 2);
    near->LastDmgTime = 55;
    auto far = AddShot(486, 176, 0, 3, 2);
    sphere->Update();
    EXPECT_EQ(near->XS, 12.0f); // no target, no steering

    AddEnemyAt(336, 236, 5);
    sphere->Update();
    // The new heading points from the shot to the enemy: atan2(60, 36) is about 59 degrees. Only
    // XS and YS change; position, damage, hits and LastDmgTime stay as they were.
    const double angle = std::atan2(236.0 - 176.0, 336.0 - 300.0) * 180.0 / std::numbers::pi;
    EXPECT_EQ(near->X, 300.0f);
    EXPECT_EQ(near->Y, 176.0f);
    EXPECT_NEAR(near->XS, SpeedX(angle), 1e-5);
    EXPECT_NEAR(near->YS, SpeedY(angle), 1e-5);
    EXPECT_EQ(near->Damage, 3);
    EXPECT_EQ(near->Hits, 2);
    EXPECT_EQ(near->LastDmgTime, 55);
    EXPECT_EQ(far->XS, 12.0f);
    EXPECT_EQ(far->YS, 0.0f);
}

TEST_F(TowerTest, DeleteOverATowerSellsItForHalfItsPrice) {
    struct Case {
        int32_t kind;
        int32_t refund;
    };
    // Each refund is checked against a starting balance of 250. Selling sets Del and makes the
    // tile buildable again.
    for (const Case c :
         {Case{1, 62}, Case{2, 75}, Case{3, 175}, Case{4, 50}, Case{5, 150}, Case{6, 100}}) {
        SCOPED_TRACE(c.kind);
        NewGame(kStartClock);
        auto tower = AddTower(5, 12, c.kind);
        gamelib::testing::PushKeyDown(kDeleteKey);
        gamelib::testing::HandleEvents();
        // (160, 416) is the bottom-left corner of the tower's square, which still counts as over
        // it.
        CurMouseX = 160;
        CurMouseY = 416;
        tower->Update();
        EXPECT_EQ(tower->Del, 1);
        EXPECT_EQ(Player->Money, 250 + c.refund);
        EXPECT_EQ(GameMap->Buildable(5, 12), 1);
    }
}

TEST_F(TowerTest, DeleteOnASharedEdgeSellsBothTowers) {
    AddTower(5, 12, 1);
    AddTower(6, 12, 2);
    auto apart = AddTower(8, 12, 1);
    gamelib::testing::PushKeyDown(kDeleteKey);
    // x 192 is both the right edge of tile 5 and the left edge of tile 6, so one delete sells both
    // towers and refunds 62 plus 75. The tower on tile 8 stays, and its tile stays unbuildable.
    gamelib::testing::PushMouseMove(192, 400);
    Pass();
    ASSERT_EQ(GameMap->TowerList->Count(), 1u);
    EXPECT_EQ(GameMap->TowerList->ObjectEnumerator().NextObject(), apart);
    EXPECT_EQ(Player->Money, 250 + 62 + 75);
    EXPECT_EQ(GameMap->Buildable(5, 12), 1);
    EXPECT_EQ(GameMap->Buildable(6, 12), 1);
    EXPECT_EQ(GameMap->Buildable(8, 12), 0);
}

TEST_F(TowerTest, CooldownHoldsAcrossTheClocksWrap) {
    struct Case {
        int32_t elapsed;
        bool fires;
    };
    for (const Case c : {Case{99, false}, Case{100, true}, Case{1000, true}, Case{2000, true},
                         Case{100000, true}}) {
        SCOPED_TRACE(c.elapsed);
        NewGame(kStartClock);
        auto tower = AddTower(5, 12, 3);
        // The laser last fired 20 ticks before the clock's maximum, and WrapAdd sets the clock
        // past the wrap. With a cooldown of 100, the laser holds fire after 99 ticks and fires
        // after 100 or more, so elapsed time is measured across the wrap.
        tower->LastShot = INT32_MAX - 20;
        auto enemy = AddEnemyAt(226, 400, 10);
        gamelib::testing::SetClock(gamelib::WrapAdd(INT32_MAX - 20, c.elapsed));
        tower->Update();
        EXPECT_EQ(enemy->Hitpoints, c.fires ? 9 : 10);
    }
}

TEST_F(TowerTest, RenderDrawsDiscDigitAndWhileHeldOverItTheRangeCircle) {
    // The compared area holds the largest circle, radius 120 around (176, 400), which spans x
    // 56..296 and y 280..520.
    const Box around{40, 270, 320, 530};
    // Draws what Render should produce: the optional range circle, the 32-pixel disc on the
    // tower's square and the kind's digit in blue. It then masks white and digit-blue pixels the
    // same way as the rendered image.
    auto reference = [&](int32_t radius) {
        gamelib::ClearScreen();
        if (radius > 0) {
            const auto r = static_cast<float>(radius);
            DrawEllipse(176 - r, 400 - r, 2 * r, 2 * r, 0);
        }
        gamelib::DrawFilledOval(160, 384, 32, 32);
        gamelib::SetDrawColor(0, 0, 200);
        gamelib::DrawTextAt("1", 172, 392);
        gamelib::SetDrawColor(255, 255, 255);
        return std::make_pair(ColourMask(kWhite, around.x0, around.y0, around.x1, around.y1),
                              ColourMask(kDigitBlue, 160, 384, 193, 417));
    };
    struct Case {
        int32_t leftDown, mouseX;
        bool buffed;
        int32_t circle; // its radius, 0 for none
    };
    // The square's right edge (192) still counts as over the tower.
    for (const Case c : {Case{1, 192, false, 100}, Case{0, 192, false, 0}, Case{1, 193, false, 0},
                         Case{1, 192, true, 120}}) {
        SCOPED_TRACE(testing::Message()
                     << c.leftDown << ", " << c.mouseX << (c.buffed ? " buffed" : ""));
        NewGame(kStartClock);
        auto tower = AddTower(5, 12, 1);
        // Radius 120 in the buffed case shows that the circle uses the current Range, not
        // BaseRange.
        if (c.buffed) {
            AddTower(6, 12, 5)->Update(); // the sphere itself is not drawn here
        }
        LeftMouseDown = c.leftDown;
        CurMouseX = c.mouseX;
        CurMouseY = 400;
        gamelib::ClearScreen();
        tower->Render();
        auto white = ColourMask(kWhite, around.x0, around.y0, around.x1, around.y1);
        auto blue = ColourMask(kDigitBlue, 160, 384, 193, 417);
        auto expected = reference(c.circle);
        // The digit mask must not be empty, so the equality below cannot pass on two blank images.
        EXPECT_GT(CountTrue(expected.second), 0);
        EXPECT_EQ(white, expected.first);
        EXPECT_EQ(blue, expected.second);
    }
}

TEST_F(TowerTest, LaserDrawsItsBeamFromTheDiscToTheTarget) {
    auto tower = AddTower(5, 12, 3);
    auto enemy = AddEnemyAt(266, 401, 100); // the beam ends at (X + 15, Y + 15) = (265, 400)
    tower->Update();
    gamelib::ClearScreen();
    tower->Render();
    // The beam is one pixel high along y 400. It runs from x 193, just past the disc's right edge
    // at 192, to its end at 265 inclusive.
    for (int x = 193; x <= 265; ++x) {
        ASSERT_EQ(Pixel(x, 400), kBeamGreen) << x;
    }
    EXPECT_NE(Pixel(266, 400), kBeamGreen);
    EXPECT_NE(Pixel(230, 399), kBeamGreen);
    EXPECT_NE(Pixel(230, 401), kBeamGreen);

    enemy->X += 200; // out of range: no target, no beam
    tower->Update();
    gamelib::ClearScreen();
    tower->Render();
    // Once the target is lost, no beam pixel appears anywhere in the 640 by 640 area.
    EXPECT_EQ(CountTrue(ColourMask(kBeamGreen, 0, 0, 640, 640)), 0);
}

} // namespace
} // namespace ruttenfort
