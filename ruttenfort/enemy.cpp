/*
 * An enemy walks sideways at Speed in XDir, turns round at walls and falls under gravity. On each
 * update it is flagged for removal when its hitpoints run out, which pays the player, or when it
 * falls below y 640, which costs the player one HP and can end the game.
 */
#include "enemy.h"

#include "body_movement.h"
#include "gamelib/graphics.h"
#include "gamelib/maths.h"
#include "globals.h"
#include "player.h"

namespace ruttenfort {

namespace {

constexpr int32_t kInset = 1;
constexpr int32_t kKillMoney = 5;

} // namespace

int TEnemy::Init(int32_t x, int32_t y, float dir, int32_t hp) {
    BaseSpeed = 2.0f;
    Speed = BaseSpeed;
    X = static_cast<float>(x);
    Y = static_cast<float>(y);
    // dir is expected as +1 or -1; XDir keeps it as an integer.
    XS = dir * Speed;
    XDir = gamelib::TruncateToInt(dir);
    Hitpoints = hp;
    return 0;
}

int TEnemy::Update() {
    // Rebuilt every update, so a Speed lowered since the previous update takes effect in this
    // step.
    XS = static_cast<float>(XDir) * Speed;
    if (Hitpoints <= 0) {
        Player->Money += kKillMoney;
        Del = 1;
    }
    // Both removal checks can fire in the same update.
    if (Y > 640.0f) {
        Player->HP -= 1;
        Del = 1;
        if (Player->HP <= 0) {
            GameOver = 1;
        }
    }
    // A wall ahead reverses the walking direction.
    if (HorizontalStep(X, Y, XS, kInset)) {
        XDir = -XDir;
        XS = -XS;
    }
    VerticalStep(X, Y, YS, kInset);
    // A slowing effect lasts one update; the sphere renews it every frame.
    Speed = BaseSpeed;
    return 0;
}

int TEnemy::Render() {
    gamelib::SetDrawColor(255, 0, 0);
    gamelib::DrawFilledRect(X + 1, Y - 1, 32, 32);
    gamelib::SetDrawColor(255, 255, 255);
    return 0;
}

int TEnemy::CheckCollisions(int32_t inset) const {
    return FourCornerTest(X, Y, inset);
}

} // namespace ruttenfort
