#include "player.h"

#include "gamelib/timing.h"

namespace ruttenfort {

int TPlayer::Init() {
    X = 32;
    Y = 32;
    Money = 250;
    BaseDamage = 2;
    Damage = BaseDamage;
    AddDamage = 2;
    LastShot = gamelib::MillisecondsNow();
    HP = 20;
    return 0;
}

// Not built yet.
int TPlayer::Update() { return 0; }
int TPlayer::Render() { return 0; }
int TPlayer::CheckCollisions(int32_t) const { return 0; }
int TPlayer::CanJump() const { return 0; }

} // namespace ruttenfort
