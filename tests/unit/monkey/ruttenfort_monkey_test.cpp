/*
 * Runs the tower-defence monkey long enough to reach towers and waves, replays one seed twice to
 * compare the state it leaves, and breaks each invariant from a sound start to see its exact
 * message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "enemy.h"
#include "game.h"
#include "game_map.h"
#include "gamelib/graphics.h"
#include "gamelib/random.h"
#include "gamelib/testing.h"
#include "globals.h"
#include "player.h"
#include "ruttenfort_monkey.h"
#include "shot.h"
#include "tower.h"

namespace monkey {
namespace {

using namespace ruttenfort;

constexpr uint32_t kSeed = 7;

TEST(RuttenfortMonkeyTest, ThousandsOfPassesKeepEveryInvariant) {
    const MonkeyReport report = RunRuttenfortMonkey(kSeed, 2500);
    EXPECT_EQ(report.passes, 2500);
    EXPECT_EQ(report.failures, 0) << report.Summary();
    // The help brings it to towers and waves within this play.
    EXPECT_GE(report.highest.at("towers"), 1) << report.Summary();
    EXPECT_GE(report.highest.at("wave"), 1) << report.Summary();
}

TEST(RuttenfortMonkeyTest, SameSeedPlaysTheSameGame) {
    const auto play = [] {
        RunRuttenfortMonkey(kSeed, 400);
        // The game's globals outlive the run; RunRuttenfortMonkey resets globals, seed, clock and
        // input first, so a second run must land on the same player, money and list sizes.
        return std::make_tuple(Player->X, Player->Y, Player->Money, GameMap->TowerList->Count(),
                               GameMap->EnemyList->Count(), GameMap->ShotList->Count());
    };
    const auto first = play();
    EXPECT_EQ(play(), first);
}

std::shared_ptr<TEnemy> AddEnemy() {
    auto enemy = std::make_shared<TEnemy>();
    enemy->Init(320, 320, 1.0f, 5);
    GameMap->EnemyList->AddLast(enemy);
    return enemy;
}

// Also marks the tile unbuildable, so adding a tower keeps the tile rule.
std::shared_ptr<TTower> AddTower(int column, int row) {
    auto tower = std::make_shared<TTower>();
    tower->Init(column, row, 1);
    GameMap->TowerList->AddLast(tower);
    GameMap->Buildable(column, row) = 0;
    return tower;
}

struct Corruption {
    const char* name;
    void (*apply)();
    const char* problems;
};

// Each case breaks one invariant only, so exactly one line is expected: a second tower on (5, 6)
// finds the tile already 0, and the stale target is a fresh enemy never listed.
const Corruption kCorruptions[] = {
    {"flagged enemy", [] { AddEnemy()->Del = 1; }, "a flagged enemy is still listed\n"},
    {"flagged shot",
     [] {
         auto shot = std::make_shared<TShot>();
         shot->Del = 1;
         GameMap->ShotList->AddLast(shot);
     },
     "a flagged shot is still listed\n"},
    {"unbuildable free tile", [] { GameMap->Buildable(3, 4) = 0; }, "tile (3, 4) buildable 0\n"},
    {"buildable tower tile", [] { GameMap->Buildable(5, 6) = 1; }, "tile (5, 6) buildable 1\n"},
    {"two towers on a tile", [] { AddTower(5, 6); }, "two towers on tile (5, 6)\n"},
    {"stale target", [] { AddTower(7, 7)->Target = std::make_shared<TEnemy>(); },
     "tower on (7, 7) aims at an unlisted enemy\n"},
    {"money below 0", [] { Player->Money = -1; }, "money -1\n"},
    {"hit points rose", [] { Player->HP = 21; }, "hit points rose from 20 to 21\n"},
    {"colour left red", [] { gamelib::SetDrawColor(255, 0, 0); },
     "drawing state not white, opaque and unscaled after the pass\n"},
    {"alpha left half", [] { gamelib::SetDrawAlpha(0.5); },
     "drawing state not white, opaque and unscaled after the pass\n"},
    {"scale left double", [] { gamelib::SetDrawScale(2, 2); },
     "drawing state not white, opaque and unscaled after the pass\n"},
    {"scale left half", [] { gamelib::SetDrawScale(0.5f, 1); },
     "drawing state not white, opaque and unscaled after the pass\n"},
};

class RuttenfortInvariantsTest : public ::testing::TestWithParam<Corruption> {
  protected:
    // The same start as RunRuttenfortMonkey, so StartUp's hit points, 20 by the case below, become
    // the baseline.
    void SetUp() override {
        ResetGlobals();
        gamelib::SeedRandom(4660);
        gamelib::testing::SetClock(100000);
        gamelib::testing::ResetInput();
        StartUp();
        invariants_.NewGame();
        // A tower aiming at a listed enemy: sound.
        AddTower(5, 6)->Target = AddEnemy();
        // The draw probe needs a cleared back buffer, which a pass would leave.
        gamelib::ClearScreen();
        // Fails the case at once if the start is not already sound.
        ASSERT_EQ(invariants_.Check(), "");
    }

    RuttenfortInvariants invariants_;
};

TEST_P(RuttenfortInvariantsTest, ReportsTheBrokenInvariant) {
    GetParam().apply();
    EXPECT_EQ(invariants_.Check(), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(Corruptions, RuttenfortInvariantsTest, ::testing::ValuesIn(kCorruptions),
                         [](const auto& info) { return TestName(info.param.name); });

} // namespace
} // namespace monkey
