/*
 * Moves a shot 12 pixels per update along the angle given to Init. It applies its Damage to each
 * enemy whose 32-pixel square holds the shot's point, but only once more than 400 ms have passed
 * since its last hit. Hits counts the extra hits allowed. A shot is marked Del when Hits drops
 * below zero or when its point lands on a non-zero map value. Render draws the last step as a
 * line.
 */
#include "shot.h"

#include "enemy.h"
#include "game_map.h"
#include "gamelib/graphics.h"
#include "gamelib/maths.h"
#include "gamelib/timing.h"
#include "geometry.h"
#include "globals.h"

namespace ruttenfort {

namespace {

constexpr double kSpeed = 12;
// A shot hits nothing for this long after its last hit.
constexpr int32_t kHitGate = 400;

} // namespace

int TShot::Init(float x, float y, float angle, int32_t damage, int32_t hits) {
    X = x;
    Y = y;
    XS = static_cast<float>(kSpeed * gamelib::CosDeg(angle));
    YS = static_cast<float>(kSpeed * gamelib::SinDeg(angle));
    Damage = damage;
    Hits = hits;
    return 0;
}

int TShot::Update() {
    X += XS;
    Y += YS;
    const int32_t px = gamelib::TruncateToInt(X);
    const int32_t py = gamelib::TruncateToInt(Y);
    for (auto it = GameMap->EnemyList->ObjectEnumerator(); it.HasNext();) {
        TEnemy& enemy = *it.NextObject();
        const int32_t ex = gamelib::TruncateToInt(enemy.X);
        const int32_t ey = gamelib::TruncateToInt(enemy.Y);
        if (PointInRect(px, py, ex, ey, 32, 32) == 1 &&
            gamelib::Elapsed(gamelib::MillisecondsNow(), LastDmgTime) > kHitGate) {
            Hits -= 1;
            if (Hits < 0) {
                Del = 1;
            }
            LastDmgTime = gamelib::MillisecondsNow();
            enemy.Hitpoints -= Damage;
        }
    }
    if (GameMap->PointValue(px, py) != 0) {
        Del = 1;
    }
    return 0;
}

int TShot::Render() {
    gamelib::DrawLineSegment(X, Y, X - XS, Y - YS, 1);
    return 0;
}

} // namespace ruttenfort
