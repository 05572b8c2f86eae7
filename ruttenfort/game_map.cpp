/*
 * Holds the 20 x 20 map of 32-pixel tiles, read from MapData. Tiles with value 2 are recorded as
 * incoming areas where enemies appear. Enter starts a 10-second countdown. After it, one enemy per
 * incoming area spawns each second until 30 have spawned, and then the next countdown starts
 * without Enter. Update runs the countdown, the spawning, and then the enemy, shot and tower
 * lists, dropping any object that flagged itself. PointValue is the tile lookup that movement uses
 * to find walls.
 */
#include "game_map.h"

#include "enemy.h"
#include "gamelib/graphics.h"
#include "gamelib/input.h"
#include "gamelib/keys.h"
#include "gamelib/text.h"
#include "gamelib/timing.h"
#include "globals.h"
#include "map_data.h"
#include "shot.h"
#include "tower.h"

namespace ruttenfort {

namespace {

constexpr int32_t kMapTiles = 20;
constexpr int32_t kTileSize = 32;
constexpr int32_t kCountdownMs = 10000;
constexpr int32_t kSpawnIntervalMs = 1000;
constexpr int32_t kEnemiesPerWave = 30;

// Updates every object of the list in order and unlinks each one right after the update in
// which it flagged itself.
template <class T> void UpdateAll(gamelib::TList<T>& list) {
    for (auto it = list.ObjectEnumerator(); it.HasNext();) {
        // The local shared_ptr keeps the object owned while it is unlinked.
        std::shared_ptr<T> object = it.NextObject();
        object->Update();
        if (object->Del == 1) {
            list.Remove(object);
        }
    }
}

template <class T> void RenderAll(gamelib::TList<T>& list) {
    for (auto it = list.ObjectEnumerator(); it.HasNext();) {
        it.NextObject()->Render();
    }
}

// Value 0 and any unknown value draw nothing, so the background shows through.
const gamelib::ImageRef* TileImage(int32_t value) {
    switch (value) {
    case 1:
        return &WallTileImage;
    case 2:
        return &IncomingTileImage;
    case 3:
        return &ExitTileImage;
    default:
        return nullptr;
    }
}

} // namespace

int TGameMap::Init() {
    Tiles = gamelib::NewArrayND<int32_t>(kMapTiles, kMapTiles);
    Buildable = gamelib::NewArrayND<int32_t>(kMapTiles, kMapTiles);
    CountIncomingAreas = 0;
    // Room for five incoming areas: [n, 0] holds the column and [n, 1] the row.
    IncomingAreas = gamelib::NewArrayND<int32_t>(5, 2);
    EnemyList = gamelib::CreateEmptyList<TEnemy>();
    ShotList = gamelib::CreateEmptyList<TShot>();
    TowerList = gamelib::CreateEmptyList<TTower>();
    LastSpawn = gamelib::MillisecondsNow();
    WaveNR = 0;
    SpawnedEnemies = 0;
    CountdownStart = 0;
    // MapData is read row by row: its first 20 values are row 0.
    auto item = MapData.begin();
    for (int32_t row = 0; row < kMapTiles; ++row) {
        for (int32_t column = 0; column < kMapTiles; ++column) {
            Tiles(column, row) = *item++;
            if (Tiles(column, row) == 2) {
                IncomingAreas(CountIncomingAreas, 0) = column;
                IncomingAreas(CountIncomingAreas, 1) = row;
                CountIncomingAreas += 1;
            }
            // Every tile starts buildable; walls are refused by the empty-tile test of the build
            // menu instead.
            Buildable(column, row) = 1;
        }
    }
    return 0;
}

void TGameMap::StartOrRestartCountdown() {
    // Read on every update, so that presses made before the start never linger.
    const int hits = gamelib::KeyHitCount(gamelib::KeyEnter);
    // Enter counts only while no countdown has started yet.
    if (hits == 1 && CountdownStart == 0) {
        CountdownStart = gamelib::MillisecondsNow();
        SpawnedEnemies = 0;
    } else if (SpawnedEnemies == kEnemiesPerWave) {
        CountdownStart = gamelib::MillisecondsNow();
        SpawnedEnemies = 0;
    }
}

void TGameMap::SpawnBatch() {
    const int32_t now = gamelib::MillisecondsNow();
    // Spawns only when all of these hold: fewer than 30 spawned so far, a countdown was started
    // and 10 s have passed since it, and at least 1 s has passed since the last batch.
    if (!(SpawnedEnemies < kEnemiesPerWave &&
          gamelib::Elapsed(now, CountdownStart) >= kCountdownMs && CountdownStart > 0 &&
          gamelib::Elapsed(now, LastSpawn) >= kSpawnIntervalMs)) {
        return;
    }
    if (SpawnedEnemies == 0) {
        // A new wave begins with its first batch; enemies get (WaveNR - 1) * 3 + 5 hitpoints, so 5
        // in wave 1 and 11 in wave 3.
        WaveNR += 1;
    }
    for (int32_t n = 0; n < CountIncomingAreas; ++n) {
        const int32_t x = kTileSize * IncomingAreas(n, 0);
        // Enemies appear one tile below their incoming tile. Only column 0 (x 0) walks right:
        // column 19 gives x 608 and walks left.
        const int32_t y = kTileSize * IncomingAreas(n, 1) + kTileSize;
        const float dir = x < 10 ? 1.0f : -1.0f;
        auto enemy = std::make_shared<TEnemy>();
        enemy->Init(x, y, dir, (WaveNR - 1) * 3 + 5);
        EnemyList->AddLast(enemy);
        // Counts enemies, not batches: three incoming areas reach 30 after ten batches.
        SpawnedEnemies += 1;
    }
    LastSpawn = gamelib::MillisecondsNow();
}

int TGameMap::Update() {
    StartOrRestartCountdown();
    SpawnBatch();
    UpdateAll(*EnemyList);
    UpdateAll(*ShotList);
    UpdateAll(*TowerList);
    return 0;
}

void TGameMap::RenderTiles() const {
    for (int32_t row = 0; row < kMapTiles; ++row) {
        for (int32_t column = 0; column < kMapTiles; ++column) {
            if (const gamelib::ImageRef* image = TileImage(Tiles(column, row))) {
                gamelib::DrawImageAt(*image, static_cast<float>(kTileSize * column),
                                     static_cast<float>(kTileSize * row), 0);
            }
        }
    }
}

void TGameMap::RenderWaveText() const {
    // Elapsed 0 to 999 ms shows 10, 9500 ms shows 1, and exactly 10000 ms shows 0. The x position
    // treats the text as five times its measured width.
    const int32_t elapsed = gamelib::Elapsed(gamelib::MillisecondsNow(), CountdownStart);
    if (elapsed <= kCountdownMs && CountdownStart > 0) {
        gamelib::SetDrawScale(5, 5);
        const int32_t secondsLeft = 10 - elapsed / 1000;
        const gamelib::String text = gamelib::IntToString(secondsLeft);
        const int32_t w = gamelib::MeasureTextWidth(text);
        gamelib::DrawTextAt(text, static_cast<float>(320 - (w * 5) / 2), 20);
        gamelib::SetDrawScale(1, 1);
    }
    if (CountdownStart == 0) {
        const gamelib::String text = "Press Enter to start";
        const int32_t w = gamelib::MeasureTextWidth(text);
        gamelib::DrawTextAt(text, static_cast<float>(320 - w / 2), 40);
    }
}

// Shots lie under towers, towers under enemies, and the wave text over everything.
int TGameMap::Render() {
    RenderTiles();
    RenderAll(*ShotList);
    RenderAll(*TowerList);
    RenderAll(*EnemyList);
    RenderWaveText();
    return 0;
}

int32_t TGameMap::PointValue(int32_t x, int32_t y) const {
    // Pixels outside 0..639 read as 0, so nothing beyond the map is a wall; an enemy falling out
    // of the map meets no floor there.
    if (x > -1 && x < 640 && y > -1 && y < 640) {
        // Pixel (100, 639) reads tile (3, 19).
        return Tiles(x / kTileSize, y / kTileSize);
    }
    return 0;
}

} // namespace ruttenfort
