#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "enemy.h"
#include "fixture.h"
#include "game_map.h"
#include "gamelib/testing.h"
#include "player.h"
#include "scene.h"

namespace ruttenfort {
namespace {

class MapTest : public GameTest {
  protected:
    static void PressEnter(int times) {
        for (int n = 0; n < times; ++n) {
            gamelib::testing::PushKeyDown(13);
            gamelib::testing::PushKeyUp(13);
        }
    }
    static std::vector<std::shared_ptr<TEnemy>> Enemies() {
        std::vector<std::shared_ptr<TEnemy>> enemies;
        for (auto it = GameMap->EnemyList->ObjectEnumerator(); it.HasNext();) {
            enemies.push_back(it.NextObject());
        }
        return enemies;
    }
    static std::shared_ptr<TEnemy> AddEnemy(int x, int y, int hp) {
        auto enemy = std::make_shared<TEnemy>();
        enemy->Init(x, y, 1.0f, hp);
        GameMap->EnemyList->AddLast(enemy);
        return enemy;
    }
    // Enter in one pass, then the clock at the first batch's time.
    static void StartFirstWave() {
        PressEnter(1);
        Pass();
        Advance(10000);
        Pass();
    }
};

TEST_F(MapTest, PointValueReadsTilesAndAnswersEmptyOutside) {
    struct Case {
        int x, y, expected;
    };
    const Case cases[] = {
        {0, 0, 1},     {32, 0, 2},    {300, 620, 3}, {639, 639, 1}, {64, 64, 0},
        {-1, 0, 0},    {640, 0, 0},   {0, 640, 0},   {0, -1, 0},    {580, 31, 2},
        {319, 300, 1}, {320, 300, 1}, {352, 300, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameMap->PointValue(c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
}

TEST_F(MapTest, InitFindsTheIncomingTilesAndFreesEveryTile) {
    EXPECT_EQ(GameMap->CountIncomingAreas, 2);
    EXPECT_EQ(GameMap->IncomingAreas(0, 0), 1);
    EXPECT_EQ(GameMap->IncomingAreas(0, 1), 0);
    EXPECT_EQ(GameMap->IncomingAreas(1, 0), 18);
    EXPECT_EQ(GameMap->IncomingAreas(1, 1), 0);
    for (int column = 0; column < 20; ++column) {
        for (int row = 0; row < 20; ++row) {
            EXPECT_EQ(GameMap->Buildable(column, row), 1) << column << ", " << row;
        }
    }
    EXPECT_EQ(GameMap->LastSpawn, kStartClock);
    EXPECT_EQ(GameMap->CountdownStart, 0);
    EXPECT_EQ(GameMap->WaveNR, 0);
}

TEST_F(MapTest, OnlyASingleEnterInAPassStartsTheCountdown) {
    PressEnter(2);
    Pass();
    EXPECT_EQ(GameMap->CountdownStart, 0);
    Advance(16);
    PressEnter(1);
    Pass();
    EXPECT_EQ(GameMap->CountdownStart, kStartClock + 16);
    // Enter during the countdown changes nothing.
    Advance(500);
    PressEnter(1);
    Pass();
    EXPECT_EQ(GameMap->CountdownStart, kStartClock + 16);
}

// Before Enter the countdown start is 0, so its ten seconds lie long past and the last spawn
// time is the map's creation: only the start itself holds the enemies back.
TEST_F(MapTest, NoEnemyComesOutBeforeEnter) {
    Advance(1000);
    Pass();
    Advance(60000);
    Pass();
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(GameMap->WaveNR, 0);
    EXPECT_EQ(GameMap->SpawnedEnemies, 0);
}

TEST_F(MapTest, FirstBatchComesTenSecondsAfterEnterBelowEachIncomingTile) {
    PressEnter(1);
    Pass();
    EXPECT_TRUE(Enemies().empty());
    Advance(9999);
    Pass();
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(GameMap->WaveNR, 0);
    Advance(1);
    Pass();
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(GameMap->WaveNR, 1);
    EXPECT_EQ(GameMap->SpawnedEnemies, 2);
    EXPECT_EQ(GameMap->LastSpawn, kStartClock + 10000);
    // Both were made at y 32 walking left and have had their first update: the one from
    // column 1 turned at the wall, the one from column 18 walked on.
    EXPECT_EQ(enemies[0]->X, 31.000004f);
    EXPECT_EQ(enemies[0]->XDir, 1);
    EXPECT_EQ(enemies[1]->X, 574);
    EXPECT_EQ(enemies[1]->XDir, -1);
    for (const auto& enemy : enemies) {
        EXPECT_EQ(enemy->Y, 32);
        EXPECT_EQ(enemy->Hitpoints, 5);
    }
}

TEST_F(MapTest, BatchesComeOnceASecondAndTheNextWaveIsStronger) {
    StartFirstWave();
    Advance(999);
    Pass();
    EXPECT_EQ(GameMap->SpawnedEnemies, 2);
    Advance(1);
    Pass();
    EXPECT_EQ(GameMap->SpawnedEnemies, 4);
    for (int batch = 3; batch <= 15; ++batch) {
        Advance(1000);
        Pass();
    }
    EXPECT_EQ(GameMap->SpawnedEnemies, 30);
    const int32_t lastBatch = GameMap->LastSpawn;
    // The next update restarts the countdown although the wave still walks.
    Advance(1000);
    Pass();
    EXPECT_EQ(GameMap->SpawnedEnemies, 0);
    EXPECT_EQ(GameMap->CountdownStart, lastBatch + 1000);
    EXPECT_FALSE(Enemies().empty());
    Advance(9999);
    Pass();
    EXPECT_EQ(GameMap->WaveNR, 1);
    Advance(1);
    Pass();
    EXPECT_EQ(GameMap->WaveNR, 2);
    EXPECT_EQ(GameMap->SpawnedEnemies, 2);
    const auto enemies = Enemies();
    EXPECT_EQ(enemies[enemies.size() - 2]->Hitpoints, 8);
    EXPECT_EQ(enemies.back()->Hitpoints, 8);
}

TEST_F(MapTest, FlaggedEnemyIsUnlinkedAtOnceAndNotDrawn) {
    const auto dead = AddEnemy(100, 300, 0);
    const auto alive = AddEnemy(400, 300, 5);
    Pass();
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0], alive);
    EXPECT_EQ(alive->X, 402);
    EXPECT_EQ(Player->Money, 255);
    EXPECT_EQ(Pixel(110, 310), 63u); // the background band of row 9
    EXPECT_EQ(Pixel(412, 310), 0xFF0000u);
}

// The enemy walks left from x 300 to 298 and the shot ends its move at x 299: it hits only
// an enemy that has already moved. The tower's missiles, fired after the shots' turn, stay
// at the tower's centre until the next pass.
TEST_F(MapTest, UpdatesEnemiesThenShotsThenTowers) {
    const auto enemy = AddEnemyAt(316, 116, 10);
    AddShot(287, 110, 0, 3, 0);
    AddTower(7, 3, 1); // centre (240, 112)
    Pass();
    EXPECT_EQ(enemy->X, 298);
    EXPECT_EQ(enemy->Hitpoints, 7);
    ASSERT_EQ(GameMap->ShotList->Count(), 3u);
    for (auto it = GameMap->ShotList->ObjectEnumerator(); it.HasNext();) {
        const auto shot = it.NextObject();
        EXPECT_EQ(shot->X, 240);
        EXPECT_EQ(shot->Y, 112);
    }
}

// A tower's disc at (160, 384), an enemy's square from (176, 384) over its right half, and a
// shot's tail from (200, 395) to (212, 395) half under the enemy.
TEST_F(MapTest, DrawsShotsThenTowersThenEnemies) {
    AddTower(5, 12, 5);
    AddEnemyAt(191, 401, 10);
    AddShot(212, 395, 0, 3, 0);
    gamelib::ClearScreen();
    GameMap->Render();
    EXPECT_EQ(Pixel(170, 400), kWhite);    // the disc beside the enemy
    EXPECT_EQ(Pixel(185, 400), 0xFF0000u); // the enemy over the disc
    EXPECT_EQ(Pixel(210, 395), kWhite);    // the tail beside the enemy
    EXPECT_EQ(Pixel(203, 395), 0xFF0000u); // the enemy over the tail
}

// A Laser-Tower on tile (5, 12) aiming right along row 400 at an enemy beyond its disc, a
// shot's tail down column 220 across the beam and another down column 175 across the digit.
TEST_F(MapTest, DrawsTowersOverShots) {
    const Box digitBox{172, 392, 180, 408};
    const auto digit = TextMask("3", 172, 392, 1, kDigitBlue, digitBox);
    AddShot(220, 406, 90, 3, 0);
    AddShot(175, 404, 90, 3, 0);
    AddEnemyAt(266, 401, 100); // the beam runs from the disc to (265, 400)
    AddTower(5, 12, 3)->Update();
    gamelib::ClearScreen();
    GameMap->Render();
    EXPECT_EQ(Pixel(220, 397), kWhite);     // the tail beside the beam
    EXPECT_EQ(Pixel(220, 400), kBeamGreen); // the beam over the tail
    const int x = 175;
    int digitOnTail = 0;
    for (int y = 392; y <= 404; ++y) {
        const int width = digitBox.x1 - digitBox.x0;
        const bool inDigit = digit[(y - digitBox.y0) * width + (x - digitBox.x0)];
        digitOnTail += inDigit ? 1 : 0;
        EXPECT_EQ(Pixel(x, y), inDigit ? kDigitBlue : kWhite) << y;
    }
    EXPECT_GT(digitOnTail, 0);
}

TEST_F(MapTest, TilesAreDrawnFromTheirImages) {
    Pass();
    // The wall tile's image and the map's wall at tile (0, 10) agree pixel for pixel.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const uint32_t image = gamelib::testing::ReadImagePixel(WallTileImage, x, y);
            ASSERT_EQ(Pixel(x, 320 + y), image & 0xFFFFFFu) << x << ", " << y;
        }
    }
    // An empty tile shows the background band: blue 7 x row.
    EXPECT_EQ(Pixel(100, 10 * 32 + 5), 70u);
}

TEST_F(MapTest, StartTextShowsUntilEnterThenTheCountdown) {
    Pass();
    EXPECT_TRUE(AnyWhite(240, 40, 247, 55));  // "P"
    EXPECT_TRUE(AnyWhite(392, 40, 399, 55));  // "t"
    EXPECT_FALSE(AnyWhite(224, 40, 239, 55)); // nothing left of it
    EXPECT_FALSE(AnyWhite(400, 40, 415, 55)); // nothing right of it

    PressEnter(1);
    Pass();
    // "10" at (280, 20), 80 pixels wide and high at scale 5.
    EXPECT_TRUE(AnyWhite(280, 40, 319, 99));
    EXPECT_TRUE(AnyWhite(320, 40, 359, 99));
    EXPECT_FALSE(AnyWhite(200, 40, 279, 99));
    EXPECT_FALSE(AnyWhite(360, 40, 439, 99));
    EXPECT_FALSE(AnyWhite(280, 100, 359, 110));

    // "9" at (300, 20) from the second second on.
    Advance(1000);
    Pass();
    EXPECT_TRUE(AnyWhite(300, 40, 339, 99));
    EXPECT_FALSE(AnyWhite(200, 40, 299, 99));
    EXPECT_FALSE(AnyWhite(340, 40, 439, 99));

    // "0" only when exactly ten seconds have passed, then nothing.
    Advance(9000);
    Pass();
    EXPECT_TRUE(AnyWhite(300, 40, 339, 99));
    EXPECT_FALSE(AnyWhite(200, 40, 299, 99));
    Advance(1);
    Pass();
    EXPECT_FALSE(AnyWhite(200, 40, 439, 99));
}

} // namespace
} // namespace ruttenfort
