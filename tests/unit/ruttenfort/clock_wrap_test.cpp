#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "fixture.h"
#include "game_map.h"
#include "gamelib/testing.h"
#include "scene.h"

namespace ruttenfort {
namespace {

constexpr int kEnterKey = 13;

using ClockWrapTest = GameTest;

// Enter comes 5000 ms before the clock wraps, so the ten seconds of the countdown end beyond
// it. The map was set up two seconds before Enter: the batch interval holds nothing back.
TEST_F(ClockWrapTest, CountdownAndFirstBatchKeepTheirTimesAcrossTheWrap) {
    constexpr int32_t kEnterClock = INT32_MAX - 5000;
    struct Case {
        int32_t elapsed;
        const char* shown; // the countdown number, empty for none
        float shownX;
        unsigned enemies;
    };
    for (const Case c : {Case{100, "10", 280, 0}, Case{9999, "1", 300, 0}, Case{10000, "0", 300, 2},
                         Case{10001, "", 0, 2}}) {
        SCOPED_TRACE(c.elapsed);
        NewGame(kEnterClock - 2000);
        gamelib::testing::SetClock(kEnterClock);
        gamelib::testing::PushKeyDown(kEnterKey);
        gamelib::testing::PushKeyUp(kEnterKey);
        Pass();
        ASSERT_EQ(GameMap->CountdownStart, kEnterClock);
        ASSERT_EQ(GameMap->EnemyList->Count(), 0u);
        Advance(c.elapsed);
        Pass();
        EXPECT_EQ(GameMap->EnemyList->Count(), c.enemies);
        EXPECT_EQ(GameMap->WaveNR, c.enemies > 0 ? 1 : 0);
        // Below the hit-point text, which the number's top rows share.
        const Box number{200, 40, 440, 100};
        const auto frame = ColourMask(kWhite, number.x0, number.y0, number.x1, number.y1);
        EXPECT_EQ(frame, TextMask(c.shown, c.shownX, 20, 5, kWhite, number));
    }
}

} // namespace
} // namespace ruttenfort
