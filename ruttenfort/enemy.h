/*
 * An enemy's top-left position, speeds, walking direction, hitpoints, removal flag, and a Speed
 * that each update resets to BaseSpeed.
 */
#pragma once
#include <cstdint>

namespace ruttenfort {

class TEnemy {
  public:
    float X = 0;
    float Y = 0;
    float XS = 0;
    float YS = 0;
    int32_t XDir = 0;
    int32_t Hitpoints = 0;
    int32_t Del = 0;
    float BaseSpeed = 0;
    float Speed = 0;

    int Init(int32_t x, int32_t y, float dir, int32_t hp);
    int Update();
    int Render();
    int CheckCollisions(int32_t inset) const;
};

} // namespace ruttenfort
