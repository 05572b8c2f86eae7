/*
 * Drives the player's square body. Each update turns a held mouse button into either a shot toward
 * the cursor or a tower placement, handles the build menu, then moves the body under keyboard
 * control and map collision. Shots go into the shared GameMap shot list, paced by LastShot. Damage
 * goes back to BaseDamage at the end of every update, so any raise written into it between updates
 * lasts only until then. Render draws the body, the health bar, the money and wave labels, and a
 * placement preview while a tower kind is selected.
 */
#include "player.h"

#include <memory>

#include "body_movement.h"
#include "build_menu.h"
#include "game_map.h"
#include "gamelib/graphics.h"
#include "gamelib/input.h"
#include "gamelib/keys.h"
#include "gamelib/maths.h"
#include "gamelib/text.h"
#include "gamelib/timing.h"
#include "globals.h"
#include "shot.h"

namespace ruttenfort {

namespace {

constexpr int32_t kShotInterval = 200;
constexpr int32_t kMaxHP = 20;

} // namespace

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

int TPlayer::Update() {
    // A held left button fires only while no tower kind is selected (kind 0); with a kind selected
    // it places that tower instead.
    if (LeftMouseDown == 1) {
        if (SelectedTowerKind == 0) {
            Shoot();
        } else {
            PlaceSelectedTower();
        }
    }
    if (BuildMenuState == 1) {
        BuildMenuKeys();
    }
    BuildMenuToggleAndPlacementTest();
    Move();
    Damage = BaseDamage;
    return 0;
}

void TPlayer::Shoot() {
    // Strictly more than 200 ms must pass since the last shot, so there are at most five shots a
    // second.
    if (gamelib::Elapsed(gamelib::MillisecondsNow(), LastShot) <= kShotInterval) {
        return;
    }
    // Aims from the body's centre (X+16, Y+16); a cursor 10 right of and 10 below that centre
    // gives ATan2Deg(10, 10) = 45 degrees.
    const float dx = static_cast<float>(CurMouseX) - (X + 16);
    const float dy = static_cast<float>(CurMouseY) - (Y + 16);
    const auto angle = static_cast<float>(gamelib::FloatMod(gamelib::ATan2Deg(dy, dx), 360));
    auto shot = std::make_shared<TShot>();
    shot->Init(X + 16, Y + 16, angle, gamelib::TruncateToInt(Damage), 0);
    GameMap->ShotList->AddLast(shot);
    LastShot = gamelib::MillisecondsNow();
}

void TPlayer::Move() {
    if ((gamelib::IsKeyDown(gamelib::KeySpace) == 1 || gamelib::IsKeyDown(gamelib::KeyW) == 1) &&
        CanJump() == 1) {
        YS = -12;
    }
    if (gamelib::IsKeyDown(gamelib::KeyD) == 1) {
        // Holding D adds 0.2 per update up to 4, so from rest full speed takes 20 updates; with
        // neither key held the speed shrinks by 0.95 each update.
        XS = static_cast<float>(gamelib::MinFloat(4, XS + 0.2f));
    } else if (gamelib::IsKeyDown(gamelib::KeyA) == 1) {
        XS = static_cast<float>(gamelib::MaxFloat(-4, XS - 0.2f));
    } else {
        XS = XS * 0.95f;
    }
    // Fallen out of the map: back to the start, still falling.
    if (Y + 32 + YS > 640) {
        X = 32;
        Y = 32;
    }
    if (HorizontalStep(X, Y, XS, 0)) {
        XS = 0;
    }
    VerticalStep(X, Y, YS, 0);
}

int TPlayer::CheckCollisions(int32_t inset) const {
    return FourCornerTest(X, Y, inset);
}

int TPlayer::CanJump() const {
    // Samples the map 33 pixels below the top, at the left edge and at X+32; Y = 64 tests pixel
    // row 97. A jump needs value 1 at one of them and no vertical speed.
    const int32_t row = gamelib::TruncateToInt(static_cast<double>(Y) + 33);
    const bool onWall =
        GameMap->PointValue(gamelib::TruncateToInt(X), row) == 1 ||
        GameMap->PointValue(gamelib::TruncateToInt(static_cast<double>(X) + 32), row) == 1;
    return onWall && YS == 0 ? 1 : 0;
}

int TPlayer::Render() {
    gamelib::SetDrawColor(255, 0, 255);
    gamelib::DrawFilledRect(X, Y, 32, 32);
    DrawStatus();
    if (SelectedTowerKind > 0) {
        DrawPlacementPreview();
    }
    return 0;
}

void TPlayer::DrawStatus() const {
    gamelib::SetDrawColor(0, 200, 0);
    // The bar is HP out of 20 scaled to 200 pixels and centred on x = 320; HP 10 gives w = 100,
    // drawn from x = 270.
    const int32_t w = gamelib::TruncateToInt(static_cast<float>(HP) / kMaxHP * 200);
    gamelib::DrawFilledRect(static_cast<float>(320 - w / 2), 6, static_cast<float>(w), 20);

    gamelib::SetDrawColor(255, 255, 255);
    gamelib::SetDrawScale(3, 3);
    const gamelib::String money = gamelib::IntToString(Money) + "$";
    gamelib::DrawTextAt(money, static_cast<float>(573 - 3 * gamelib::MeasureTextWidth(money)), -4);

    gamelib::SetDrawScale(2, 2);
    const gamelib::String hp = gamelib::IntToString(HP) + " / 20";
    gamelib::DrawTextAt(hp, static_cast<float>(320 - 2 * gamelib::MeasureTextWidth(hp) / 2), 3);
    gamelib::SetDrawScale(1, 1);

    if (GameMap->WaveNR > 0) {
        gamelib::SetDrawScale(3, 3);
        gamelib::DrawTextAt("Wave " + gamelib::IntToString(GameMap->WaveNR), 64, -4);
        gamelib::SetDrawScale(1, 1);
    }
}

} // namespace ruttenfort
