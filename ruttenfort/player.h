/*
 * Holds the player's body position and speed, money, damage with its base and buff step, last shot
 * time and hit points; Init comes first, then Update and Render.
 */
#pragma once
#include <cstdint>

namespace ruttenfort {

class TPlayer {
  public:
    float X = 0;
    float Y = 0;
    float XS = 0;
    float YS = 0;
    int32_t Money = 0;
    float BaseDamage = 0;
    float Damage = 0;
    float AddDamage = 0;
    int32_t LastShot = 0;
    int32_t HP = 0;

    int Init();
    int Update();
    int Render();
    int CheckCollisions(int32_t inset) const;
    int CanJump() const;

  private:
    void Shoot();
    void Move();
    void DrawStatus() const;
};

} // namespace ruttenfort
