/*
 * Runs the towers placed on 32-pixel grid cells. Init copies a kind's six values from TowerDataOf;
 * the Base values are the upgraded levels, and Range, Dmg and Cooldown are the current ones, which
 * a Buff sphere may raise. Each update first picks a Target for all kinds but Slowing and Buff,
 * then acts by kind: missile towers and the laser fire on their cooldown, Slowing sets enemy
 * speeds, Buff raises nearby towers and the player, and Controlling bends shots toward Target.
 * Holding Delete over a tower sells it.
 */
#include "tower.h"

#include <memory>

#include "enemy.h"
#include "game_map.h"
#include "gamelib/graphics.h"
#include "gamelib/input.h"
#include "gamelib/keys.h"
#include "gamelib/maths.h"
#include "gamelib/text.h"
#include "gamelib/timing.h"
#include "geometry.h"
#include "globals.h"
#include "player.h"
#include "shot.h"
#include "tower_data.h"

namespace ruttenfort {

namespace {

// Above every enemy's hit points: an enemy with this many or more is never a target.
constexpr int32_t kNoTarget = 999999;

enum Kind : int32_t { MultipleMissiles = 1, PuncturingMissiles, Laser, Slowing, Buff, Controlling };

void FireShot(float x, float y, float angle, int32_t damage, int32_t hits) {
    auto shot = std::make_shared<TShot>();
    GameMap->ShotList->AddLast(shot);
    shot->Init(x, y, angle, damage, hits);
}

} // namespace

// Kind 3, for example, starts at range 120, damage 1 and cooldown 100, with steps of +40, +1 and
// -50.
int TTower::Init(int32_t x, int32_t y, int32_t kind) {
    X = x;
    Y = y;
    Typ = kind;
    const TowerData& data = TowerDataOf(kind);
    BaseRange = Range = data[0];
    AddRange = data[1];
    BaseDmg = Dmg = static_cast<float>(data[2]);
    AddDmg = static_cast<float>(data[3]);
    BaseCooldown = Cooldown = data[4];
    AddCooldown = data[5];
    return 0;
}

int32_t TTower::CentreX() const {
    return 32 * X + 16;
}
int32_t TTower::CentreY() const {
    return 32 * Y + 16;
}

bool TTower::InRange(int32_t x, int32_t y) const {
    return WithinDistance(x, y, CentreX(), CentreY(), Range) == 1;
}

bool TTower::UnderMouse() const {
    return PointInRect(CurMouseX, CurMouseY, 32 * X, 32 * Y, 32, 32) == 1;
}

int TTower::Update() {
    // Controlling still needs a Target for SteerShots, so only Slowing and Buff skip the search.
    if (Typ != Slowing && Typ != Buff) {
        ChooseTarget();
    }
    switch (Typ) {
    case MultipleMissiles:
    case PuncturingMissiles:
    case Laser:
        if (Ready()) {
            Fire();
        }
        break;
    case Slowing:
        SlowEnemies();
        break;
    case Buff:
        BuffTowersAndPlayer();
        break;
    case Controlling:
        SteerShots();
        break;
    }
    if (gamelib::IsKeyDown(gamelib::KeyDelete) == 1 && UnderMouse()) {
        Sell();
    }
    return 0;
}

// Keeps the first in-range enemy with the lowest Hitpoints. When none is in range, Target is
// cleared and TargetAngle keeps its last value. The angle points from the tower's centre to the
// enemy's centre.
void TTower::ChooseTarget() {
    std::shared_ptr<TEnemy> best;
    int32_t lowest = kNoTarget;
    for (auto it = GameMap->EnemyList->ObjectEnumerator(); it.HasNext();) {
        auto enemy = it.NextObject();
        if (InRange(BodyCentre(enemy->X), BodyCentre(enemy->Y)) && enemy->Hitpoints < lowest) {
            lowest = enemy->Hitpoints;
            best = enemy;
        }
    }
    Target = best;
    if (Target) {
        const double dy = static_cast<double>(Target->Y) + 16 - CentreY();
        const double dx = static_cast<double>(Target->X) + 16 - CentreX();
        TargetAngle = static_cast<float>(gamelib::ATan2Deg(dy, dx));
    }
}

bool TTower::Ready() const {
    // Cooldown is in milliseconds, so kind 1's 1000 fires at most once a second.
    return Target && gamelib::Elapsed(gamelib::MillisecondsNow(), LastShot) >= Cooldown;
}

void TTower::Fire() {
    const auto x = static_cast<float>(CentreX());
    const auto y = static_cast<float>(CentreY());
    const int32_t damage = gamelib::TruncateToInt(Dmg);
    switch (Typ) {
    case MultipleMissiles:
        // Fires three shots, at -2, 0 and +2 degrees around TargetAngle.
        for (int i = -2; i <= 2; i += 2) {
            FireShot(x, y, TargetAngle + static_cast<float>(i), damage, 0);
        }
        break;
    case PuncturingMissiles:
        // Hits 3 goes to 2, 1, 0 and then -1 over four hits, so the shot is marked deleted on its
        // fourth hit.
        FireShot(x, y, TargetAngle, damage, 3);
        break;
    case Laser:
        Target->Hitpoints = gamelib::TruncateToInt(static_cast<double>(Target->Hitpoints) - Dmg);
        break;
    }
    LastShot = gamelib::MillisecondsNow();
}

void TTower::SlowEnemies() const {
    for (auto it = GameMap->EnemyList->ObjectEnumerator(); it.HasNext();) {
        TEnemy& enemy = *it.NextObject();
        if (InRange(BodyCentre(enemy.X), BodyCentre(enemy.Y))) {
            // The speed is assigned, not reduced, so overlapping slowing towers give the same
            // speed as one; kind 4's damage of 1 leaves an enemy at BaseSpeed - 1.
            enemy.Speed = enemy.BaseSpeed - Dmg;
        }
    }
}

// The raised values are assigned, never added, so several spheres give what one gives.
void TTower::BuffTowersAndPlayer() const {
    for (auto it = GameMap->TowerList->ObjectEnumerator(); it.HasNext();) {
        TTower& tower = *it.NextObject();
        // The tower in the sphere's own cell is skipped. A kind 1 tower in range runs at range
        // 120, damage 5 and cooldown 900.
        if (InRange(tower.CentreX(), tower.CentreY()) && (tower.X != X || tower.Y != Y)) {
            tower.Range = tower.BaseRange + tower.AddRange;
            tower.Dmg = tower.BaseDmg + tower.AddDmg;
            tower.Cooldown = tower.BaseCooldown + tower.AddCooldown;
        }
    }
    if (InRange(BodyCentre(Player->X), BodyCentre(Player->Y))) {
        // Player::Update puts Damage back to BaseDamage, so this raise has to be renewed each
        // time.
        Player->Damage = Player->BaseDamage + Player->AddDamage;
    }
}

void TTower::SteerShots() const {
    if (!Target) {
        return;
    }
    for (auto it = GameMap->ShotList->ObjectEnumerator(); it.HasNext();) {
        TShot& shot = *it.NextObject();
        // Each shot inside the range is re-aimed at the target's centre; Init keeps its position,
        // damage and hits and restores speed 12.
        if (InRange(gamelib::TruncateToInt(shot.X), gamelib::TruncateToInt(shot.Y))) {
            const double dy = static_cast<double>(Target->Y) + 16 - shot.Y;
            const double dx = static_cast<double>(Target->X) + 16 - shot.X;
            const auto angle = static_cast<float>(gamelib::ATan2Deg(dy, dx));
            shot.Init(shot.X, shot.Y, angle, shot.Damage, shot.Hits);
        }
    }
}

void TTower::Sell() {
    Del = 1;
    // Refunds half the price, rounded down, and frees the cell for building.
    Player->Money += PriceOf(Typ) / 2;
    GameMap->Buildable(X, Y) = 1;
}

int TTower::Render() {
    const auto left = static_cast<float>(32 * X);
    const auto top = static_cast<float>(32 * Y);
    if (Typ == Laser) {
        gamelib::DrawFilledOval(left, top, 32, 32);
        if (Target) {
            // The beam ends at 15, not 16: one pixel short of the aiming point.
            gamelib::SetDrawColor(0, 200, 0);
            gamelib::DrawLineSegment(static_cast<float>(CentreX()), static_cast<float>(CentreY()),
                                     Target->X + 15, Target->Y + 15, 1);
            gamelib::SetDrawColor(255, 255, 255);
        }
    }
    gamelib::DrawFilledOval(left, top, 32, 32);
    gamelib::SetDrawColor(0, 0, 200);
    const gamelib::String text = gamelib::IntToString(Typ);
    gamelib::DrawTextAt(text, static_cast<float>(CentreX() - gamelib::MeasureTextWidth(text) / 2),
                        static_cast<float>(CentreY() - gamelib::MeasureTextHeight(text) / 2));
    gamelib::SetDrawColor(255, 255, 255);
    // While the button is held over the tower, the range circle is drawn in a box of side 2 *
    // Range centred on the cell.
    if (LeftMouseDown == 1 && UnderMouse()) {
        DrawEllipse(static_cast<float>(CentreX() - Range), static_cast<float>(CentreY() - Range),
                    static_cast<float>(2 * Range), static_cast<float>(2 * Range), 0);
    }
    return 0;
}

// Folds one step into each base and resets the current values to it, dropping any Buff raise until
// the next one; kind 1 goes from range 100, damage 3 and cooldown 1000 to 120, 5 and 900.
int TTower::Upgrade() {
    BaseRange += AddRange;
    BaseDmg += AddDmg;
    BaseCooldown += AddCooldown;
    Range = BaseRange;
    Dmg = BaseDmg;
    Cooldown = BaseCooldown;
    return 0;
}

} // namespace ruttenfort
