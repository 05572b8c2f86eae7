#pragma once
#include <cstdint>
#include <memory>

#include "gamelib/array.h"
#include "gamelib/list.h"

namespace ruttenfort {

class TEnemy;
class TShot;
class TTower;

// The map: its tiles, the object lists and the wave control.
class TGameMap {
  public:
    gamelib::Array2D<int32_t> Tiles;
    gamelib::Array2D<int32_t> Buildable;
    int32_t CountIncomingAreas = 0;
    gamelib::Array2D<int32_t> IncomingAreas;
    std::shared_ptr<gamelib::TList<TEnemy>> EnemyList;
    std::shared_ptr<gamelib::TList<TShot>> ShotList;
    std::shared_ptr<gamelib::TList<TTower>> TowerList;
    int32_t LastSpawn = 0;
    int32_t CountdownStart = 0;
    int32_t WaveNR = 0;
    int32_t SpawnedEnemies = 0;

    int Init();
    int Update();
    int Render();
    int32_t PointValue(int32_t x, int32_t y) const;

  private:
    void StartOrRestartCountdown();
    void SpawnBatch();
    void RenderTiles() const;
    // The countdown number, or the start text before the first wave.
    void RenderWaveText() const;
};

} // namespace ruttenfort
