/*
 * Runs the paddle-game monkey for thousands of passes, replays one seed twice to compare the game
 * state it leaves, and breaks each invariant by hand to see its exact message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "game.h"
#include "gamelib/testing.h"
#include "globals.h"
#include "mazorb_monkey.h"

namespace monkey {
namespace {

using namespace mazorb;

constexpr uint32_t kSeed = 7;

TEST(MazorbMonkeyTest, ThousandsOfPassesKeepEveryInvariant) {
    const MonkeyReport report = RunMazorbMonkey(kSeed, 4000);
    EXPECT_EQ(report.passes, 4000);
    EXPECT_EQ(report.failures, 0) << report.Summary();
}

TEST(MazorbMonkeyTest, SameSeedPlaysTheSameGame) {
    RunMazorbMonkey(kSeed, 600);
    // The game's globals outlive the run, so they can be compared after it; RunMazorbMonkey resets
    // clock and input at its start.
    const auto first = std::make_tuple(Score, PaddleX, BallX, BallY);
    RunMazorbMonkey(kSeed, 600);
    EXPECT_EQ(std::make_tuple(Score, PaddleX, BallX, BallY), first);
}

struct Corruption {
    const char* name;
    void (*apply)();
    const char* problems;
};

const Corruption kCorruptions[] = {
    {"cell of 2", [] { DotGrid(3, 4) = 2; }, "dot cell [3, 4] holds 2\n"},
    {"column 9 eaten",
     [] {
         DotGrid(9, 0) = 0;
         // The score is set for two eaten dots, (0, 0) from SetUp and this one, so only the column
         // rule fires.
         Score = 2 * DotPoints;
     },
     "dot of column 9, row 0 eaten\n"},
    {"score off", [] { Score = 5; }, "score 5 for 1 eaten dots\n"},
    {"dot uneaten",
     [] {
         // Restoring the dot with a matching score leaves only the fall from 1 to 0 eaten dots.
         DotGrid(0, 0) = 1;
         Score = 0;
     },
     "eaten dots fell from 1 to 0\n"},
    {"paddle moved down", [] { PaddleY = 360; }, "paddle top at 360\n"},
};

class MazorbInvariantsTest : public ::testing::TestWithParam<Corruption> {
  protected:
    void SetUp() override {
        gamelib::testing::SetClock(5000);
        gamelib::testing::ResetInput();
        timer_ = Startup();
        // One dot eaten, as a pass would eat it, so that an undone bite can be told.
        DotGrid(0, 0) = 0;
        Score = DotPoints;
        // This check also records one eaten dot as the baseline the "dot uneaten" case falls from.
        ASSERT_EQ(invariants_.Check(), "");
    }

    std::unique_ptr<gamelib::TTimer> timer_;
    MazorbInvariants invariants_;
};

TEST_P(MazorbInvariantsTest, ReportsTheBrokenInvariant) {
    GetParam().apply();
    EXPECT_EQ(invariants_.Check(), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(Corruptions, MazorbInvariantsTest, ::testing::ValuesIn(kCorruptions),
                         [](const auto& info) { return TestName(info.param.name); });

} // namespace
} // namespace monkey
