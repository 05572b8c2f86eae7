/*
 * A shot's position, per-update step, deletion flag, damage, remaining extra hits and time of its
 * last hit.
 */
#pragma once
#include <cstdint>

namespace ruttenfort {

class TShot {
  public:
    float X = 0;
    float Y = 0;
    float XS = 0;
    float YS = 0;
    int32_t Del = 0;
    int32_t Damage = 0;
    int32_t Hits = 0;
    int32_t LastDmgTime = 0;

    int Init(float x, float y, float angle, int32_t damage, int32_t hits);
    int Update();
    int Render();
};

} // namespace ruttenfort
