// Ruttenfort under a crowd (a playing pass with update, drawing and presenting) and the making
// of the tile images at start-up.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "enemy.h"
#include "game.h"
#include "game_map.h"
#include "gamelib/graphics.h"
#include "gamelib/random.h"
#include "gamelib/testing.h"
#include "globals.h"
#include "shot.h"
#include "tick.h"
#include "tile_images.h"
#include "tower.h"

namespace {

constexpr int32_t kEnemies = 200;
constexpr int32_t kTowers = 60;
constexpr int32_t kShots = 1000;
// Below the towers' "no target" bound, and far more than the pass can take away.
constexpr int32_t kEnemyHitpoints = 500000;
// Late enough that every tower is ready to fire and every shot may hit.
constexpr int32_t kClock = 1000000;

void StartOnce() {
    static bool started = false;
    if (!started) {
        ruttenfort::StartUp();
        started = true;
    }
}

// The open tiles of the map, as (column, row).
std::vector<std::pair<int32_t, int32_t>> OpenTiles() {
    std::vector<std::pair<int32_t, int32_t>> open;
    for (int32_t row = 0; row < 20; ++row) {
        for (int32_t column = 0; column < 20; ++column) {
            if (ruttenfort::GameMap->Tiles(column, row) == 0) {
                open.emplace_back(column, row);
            }
        }
    }
    return open;
}

// A new game with the crowd spread over the open tiles: enemies and shots on every few tiles,
// towers of the six kinds in turn.
void BuildCrowd() {
    using namespace ruttenfort;
    SetupGame();
    const auto open = OpenTiles();
    const auto count = static_cast<int32_t>(open.size());
    for (int32_t i = 0; i < kEnemies; ++i) {
        const auto [column, row] = open[static_cast<size_t>((i * 7) % count)];
        auto enemy = std::make_shared<TEnemy>();
        enemy->Init(32 * column + i % 5, 32 * row, i % 2 == 0 ? 1.0f : -1.0f, kEnemyHitpoints);
        GameMap->EnemyList->AddLast(enemy);
    }
    for (int32_t i = 0; i < kTowers; ++i) {
        const auto [column, row] = open[static_cast<size_t>((i * 5) % count)];
        auto tower = std::make_shared<TTower>();
        GameMap->TowerList->AddLast(tower);
        tower->Init(column, row, 1 + i % 6);
        GameMap->Buildable(column, row) = 0;
    }
    for (int32_t i = 0; i < kShots; ++i) {
        const auto [column, row] = open[static_cast<size_t>((i * 3) % count)];
        auto shot = std::make_shared<TShot>();
        GameMap->ShotList->AddLast(shot);
        shot->Init(static_cast<float>(32 * column + 8 + i % 16),
                   static_cast<float>(32 * row + 8 + i % 13), static_cast<float>((i * 37) % 360), 1,
                   3);
    }
}

// The clock stands still and the crowd is built anew, untimed, before every pass, so that every
// pass has the same crowd, the towers ready to fire and nothing gone.
void BM_RuttenfortCrowdedPass(benchmark::State& state) {
    StartOnce();
    gamelib::testing::SetClock(kClock);
    for (auto _ : state) {
        state.PauseTiming();
        BuildCrowd();
        state.ResumeTiming();
        ruttenfort::PlayingPass();
        gamelib::FlipBuffers(0);
        gamelib::ClearScreen();
    }
    const auto& map = *ruttenfort::GameMap;
    if (map.EnemyList->Count() != kEnemies || map.TowerList->Count() != kTowers) {
        state.SkipWithError("the crowd changed during a pass");
    }
    state.counters["shots_left"] = static_cast<double>(map.ShotList->Count());
    bench::ReportTickFraction(state);
}
BENCHMARK(BM_RuttenfortCrowdedPass)->UseRealTime();

void BM_RuttenfortTileImages(benchmark::State& state) {
    StartOnce();
    for (auto _ : state) {
        gamelib::SeedRandom(1);
        ruttenfort::MakeTileImages();
    }
}
BENCHMARK(BM_RuttenfortTileImages)->UseRealTime();

} // namespace
