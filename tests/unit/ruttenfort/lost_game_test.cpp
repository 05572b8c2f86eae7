#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fixture.h"
#include "game_map.h"
#include "gamelib/testing.h"
#include "player.h"

namespace ruttenfort {
namespace {

using LostGameTest = GameTest;

// A whole game in which nothing is built. Pass 0 is the pass in which Enter is hit; the clock
// moves 16 ms before each later pass, so pass n runs n x 16 ms after the countdown started.
// The first batch comes in pass 625 (10000 ms) and a batch every 63 passes (1008 ms) after it;
// each enemy falls out of the map in its 371st update, both of a batch in the same pass.
TEST_F(LostGameTest, TenBatchesThroughTheExitsEndTheGame) {
    gamelib::testing::PushKeyDown(13);
    gamelib::testing::PushKeyUp(13);
    Pass();
    int firstBatch = 0;
    std::vector<std::pair<int, int>> hitPoints; // (pass, HP) at every change
    int pass = 0;
    while (GameOver == 0 && pass < 2000) {
        ++pass;
        Advance(16);
        const int hp = Player->HP;
        Pass();
        if (firstBatch == 0 && GameMap->EnemyList->Count() > 0) {
            firstBatch = pass;
        }
        if (Player->HP != hp) {
            hitPoints.emplace_back(pass, Player->HP);
        }
    }
    std::vector<std::pair<int, int>> expected;
    for (int batch = 1; batch <= 10; ++batch) {
        expected.emplace_back(995 + 63 * (batch - 1), 20 - 2 * batch);
    }
    EXPECT_EQ(firstBatch, 625);
    EXPECT_EQ(hitPoints, expected);
    EXPECT_EQ(pass, 1562);
    EXPECT_EQ(Player->Money, 250);
    EXPECT_EQ(Pixel(100, 40), 7u); // the losing pass still draws the playing frame

    Advance(16);
    Pass();
    EXPECT_EQ(Pixel(2, 2), 0xFF0000u);
    EXPECT_EQ(LostTextScale, 7.3000002f);
}

} // namespace
} // namespace ruttenfort
