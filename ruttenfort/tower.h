/*
 * Holds a tower's cell and kind, its range, damage and cooldown each as base, current and step,
 * its last shot time, its Target and aim, and its deletion flag.
 */
#pragma once
#include <cstdint>
#include <memory>

namespace ruttenfort {

class TEnemy;

class TTower {
  public:
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Typ = 0;
    // The current values equal the bases except while a Buff sphere holds them at base plus step.
    int32_t BaseRange = 0;
    int32_t Range = 0;
    int32_t AddRange = 0;
    float BaseDmg = 0;
    float Dmg = 0;
    float AddDmg = 0;
    int32_t BaseCooldown = 0;
    int32_t Cooldown = 0;
    int32_t AddCooldown = 0;
    int32_t LastShot = 0;
    std::shared_ptr<TEnemy> Target;
    float TargetAngle = 0;
    int32_t Del = 0;

    int Init(int32_t x, int32_t y, int32_t kind);
    int Update();
    int Render();
    int Upgrade();

  private:
    int32_t CentreX() const;
    int32_t CentreY() const;
    bool InRange(int32_t x, int32_t y) const;
    bool UnderMouse() const;
    void ChooseTarget();
    bool Ready() const;
    void Fire();
    void SlowEnemies() const;
    void BuffTowersAndPlayer() const;
    void SteerShots() const;
    void Sell();
};

} // namespace ruttenfort
