#pragma once
// Objects placed straight into the started game's lists, and masks of drawn colours, for the
// tests of the player, shots, towers and the build menu.
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "enemy.h"
#include "game.h"
#include "game_map.h"
#include "gamelib/graphics.h"
#include "gamelib/testing.h"
#include "globals.h"
#include "shot.h"
#include "tower.h"

namespace ruttenfort {

// A fresh map and player at the given clock reading, the build interface idle and no input:
// each case of a table starts from here without opening the window again.
inline void NewGame(int32_t clock) {
    gamelib::testing::SetClock(clock);
    gamelib::testing::ResetInput();
    CurMouseX = CurMouseY = LeftMouseDown = RightMouseHit = 0;
    BuildMenuState = HelpTowerKind = SelectedTowerKind = 0;
    BuildTileX = BuildTileY = CanBuild = SelectedRange = 0;
    SetupGame();
}

// An enemy whose centre, as towers see it, is (cx, cy).
inline std::shared_ptr<TEnemy> AddEnemyAt(int32_t cx, int32_t cy, int32_t hp) {
    auto enemy = std::make_shared<TEnemy>();
    enemy->Init(cx - 16, cy - 16, -1.0f, hp);
    GameMap->EnemyList->AddLast(enemy);
    return enemy;
}

inline std::shared_ptr<TTower> AddTower(int32_t column, int32_t row, int32_t kind) {
    auto tower = std::make_shared<TTower>();
    GameMap->TowerList->AddLast(tower);
    tower->Init(column, row, kind);
    GameMap->Buildable(column, row) = 0;
    return tower;
}

inline std::shared_ptr<TShot> AddShot(float x, float y, float angle, int32_t damage, int32_t hits) {
    auto shot = std::make_shared<TShot>();
    GameMap->ShotList->AddLast(shot);
    shot->Init(x, y, angle, damage, hits);
    return shot;
}

// A shot's movement per frame along the angle in degrees.
inline float SpeedX(double angle) {
    return static_cast<float>(12.0 * std::cos(angle * std::numbers::pi / 180.0));
}
inline float SpeedY(double angle) {
    return static_cast<float>(12.0 * std::sin(angle * std::numbers::pi / 180.0));
}

// Which back-buffer pixels of the box [x0, x1) x [y0, y1) have exactly this colour.
inline std::vector<bool> ColourMask(uint32_t rgb, int x0, int y0, int x1, int y1) {
    std::vector<bool> mask;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            mask.push_back(gamelib::testing::ReadPixel(x, y) == rgb);
        }
    }
    return mask;
}

inline int CountTrue(const std::vector<bool>& mask) {
    int n = 0;
    for (bool b : mask) {
        n += b ? 1 : 0;
    }
    return n;
}

struct Box {
    int x0, y0, x1, y1;
};

// The mask that the text alone leaves in the box when drawn in that colour at (x, y) and
// scale s on a cleared back buffer. Clears the back buffer.
inline std::vector<bool> TextMask(const gamelib::String& text, float x, float y, float s,
                                  uint32_t rgb, Box box) {
    gamelib::ClearScreen();
    gamelib::SetDrawColor((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
    gamelib::SetDrawScale(s, s);
    gamelib::DrawTextAt(text, x, y);
    gamelib::SetDrawScale(1, 1);
    gamelib::SetDrawColor(255, 255, 255);
    return ColourMask(rgb, box.x0, box.y0, box.x1, box.y1);
}

// The text's box at scale s with the built-in 8 x 16 font, two pixels wider on every side so
// that a text drawn off its place shows.
inline Box TextBox(const gamelib::String& text, int x, int y, int s) {
    const int top = y - 2 < 0 ? 0 : y - 2;
    return {x - 2, top, x + 8 * s * static_cast<int>(text.size()) + 2, y + 16 * s + 2};
}

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBeamGreen = 0x00C800;
constexpr uint32_t kDigitBlue = 0x0000C8;

} // namespace ruttenfort
