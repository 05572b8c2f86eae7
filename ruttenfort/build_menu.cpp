/*
 * Lets the player pick, place and preview towers and spheres. BuildMenuKeys turns digit keys 1 to
 * 6 into a selected kind, or into a help line when Shift is held. BuildMenuToggleAndPlacementTest
 * right-clicks the menu open and shut while nothing is selected. While a kind is selected, it
 * finds the tile under the mouse each frame and stores its verdict in CanBuild. PlaceSelectedTower
 * and DrawPlacementPreview read that stored tile and verdict. The state passes between these calls
 * through shared globals: SelectedTowerKind, BuildTileX/Y, CanBuild, BuildMenuState, HelpTowerKind
 * and SelectedRange.
 */
#include "build_menu.h"

#include <array>
#include <cstddef>
#include <memory>

#include "game_map.h"
#include "gamelib/graphics.h"
#include "gamelib/input.h"
#include "gamelib/keys.h"
#include "gamelib/maths.h"
#include "gamelib/text.h"
#include "geometry.h"
#include "globals.h"
#include "player.h"
#include "tower.h"
#include "tower_data.h"

namespace ruttenfort {

namespace {

// The loop turns key codes kFirstDigitKey..kLastDigitKey into kinds 1..6 by their offset from the
// first.
constexpr int kFirstDigitKey = gamelib::KeyDigit0 + 1;
constexpr int kLastDigitKey = gamelib::KeyDigit0 + 6;
// How far from the player's centre a tile's centre may lie to be built on.
constexpr int32_t kBuildRadius = 150;
// Kinds 4 to 6 are the spheres of the menu; lower kinds are towers.
constexpr int32_t kFirstSphereKind = 4;

const std::array<const char*, 6> kMenuLines = {"(1) Multiple-Missiles-Tower",
                                               "(2) Puncturing-Missiles-Tower",
                                               "(3) Laser-Tower",
                                               "(4) Slowing-Sphere",
                                               "(5) Buff-Sphere",
                                               "(6) Controlling-Sphere"};
// The gap between the third and fourth line sets the towers apart from the spheres.
const std::array<float, 6> kMenuLineY = {35, 55, 75, 110, 130, 150};
// Index 0 is the prompt, shown while HelpTowerKind is 0; index k is the help for kind k.
const std::array<const char*, 7> kHelpLines = {
    "Press Shift + Number to display help text",
    "Fires multiple missiles",
    "Fires missiles which go through multiple enemies",
    "Damages enemies with a constant laser ray",
    "Enemies are slower while being in this tower's range",
    "Strength of towers and player, while in range, is increased",
    "Projectiles in range are being moved towards enemies"};

// Pixel to tile, clamped to 0..lastTile: pixel 650 gives 20, clamped to 19; pixel -40 gives -1
// (division truncates toward zero), clamped to 0.
int32_t TileOf(int32_t pixel, int32_t lastTile) {
    const int32_t tile = gamelib::MinInt(pixel / 32, lastTile);
    return tile < 0 ? 0 : tile;
}

// All four tests must pass: the tile is empty (tile value 0), its centre is within kBuildRadius of
// the player's body centre, nothing has been built there yet, and it is supported.
bool PlacementAllowed() {
    const TGameMap& map = *GameMap;
    const bool empty = map.Tiles(BuildTileX, BuildTileY) == 0;
    const bool inReach =
        WithinDistance(32 * BuildTileX + 16, 32 * BuildTileY + 16, BodyCentre(Player->X),
                       BodyCentre(Player->Y), kBuildRadius) == 1;
    const bool free = map.Buildable(BuildTileX, BuildTileY) != 0;
    // Towers stand on a wall; spheres float.
    const bool supported =
        SelectedTowerKind >= kFirstSphereKind || map.Tiles(BuildTileX, BuildTileY + 1) == 1;
    return empty && inReach && free && supported;
}

} // namespace

// Scans keys 1 to 6 in order; each key that is not down clears HelpTowerKind, and the first key
// that is down decides and ends the scan. Holding 3 alone: keys 1 and 2 clear the help, then kind
// 3 is selected if affordable.
void BuildMenuKeys() {
    for (int key = kFirstDigitKey; key <= kLastDigitKey; ++key) {
        if (gamelib::IsKeyDown(key) == 0) {
            HelpTowerKind = 0;
            continue;
        }
        const int32_t kind = key - kFirstDigitKey + 1;
        if (gamelib::IsKeyDown(gamelib::KeyLeftShift) == 1) {
            HelpTowerKind = kind;
        } else if (Player->Money >= PriceOf(kind)) {
            SelectedTowerKind = kind;
            BuildMenuState = 0;
            // Element 0 of the kind's data is taken as the range radius that the preview draws.
            SelectedRange = TowerDataOf(kind)[0];
        }
        return;
    }
}

// With a kind selected, a right click cancels it, but only after this frame's tile and verdict
// have been stored.
void BuildMenuToggleAndPlacementTest() {
    if (SelectedTowerKind == 0) {
        if (RightMouseHit == 1) {
            // Flips between 0 (closed) and 1 (open).
            BuildMenuState = 1 - BuildMenuState;
        }
        return;
    }
    BuildTileX = TileOf(CurMouseX, 19);
    // The bottom row is never a target.
    BuildTileY = TileOf(CurMouseY, 18);
    CanBuild = PlacementAllowed() ? 1 : 0;
    if (RightMouseHit == 1) {
        SelectedTowerKind = 0;
    }
}

// Uses the tile and the verdict of the previous frame: what the preview on screen showed.
void PlaceSelectedTower() {
    if (CanBuild != 1) {
        return;
    }
    Player->Money -= PriceOf(SelectedTowerKind);
    auto tower = std::make_shared<TTower>();
    GameMap->TowerList->AddLast(tower);
    tower->Init(BuildTileX, BuildTileY, SelectedTowerKind);
    // Clearing Buildable makes PlacementAllowed refuse this tile from now on.
    GameMap->Buildable(BuildTileX, BuildTileY) = 0;
    SelectedTowerKind = 0;
    // The press that placed must not also fire.
    gamelib::FlushMouseState();
}

// Draws the build radius as an outline around the player's body centre, then the target tile in
// half-transparent green or red, then an opaque white range circle around the tile's centre.
void DrawPlacementPreview() {
    DrawEllipse(Player->X + 16 - kBuildRadius, Player->Y + 16 - kBuildRadius, 2 * kBuildRadius,
                2 * kBuildRadius, 0);
    if (CanBuild != 0) {
        gamelib::SetDrawColor(0, 200, 0);
    } else {
        gamelib::SetDrawColor(200, 0, 0);
    }
    gamelib::SetDrawAlpha(0.5);
    const auto left = static_cast<float>(32 * BuildTileX);
    const auto top = static_cast<float>(32 * BuildTileY);
    gamelib::DrawFilledRect(left, top, 32, 32);
    gamelib::SetDrawColor(255, 255, 255);
    gamelib::SetDrawAlpha(1);
    DrawEllipse(left + 16 - static_cast<float>(SelectedRange),
                top + 16 - static_cast<float>(SelectedRange), static_cast<float>(2 * SelectedRange),
                static_cast<float>(2 * SelectedRange), 0);
}

// A half-transparent panel with the six entries. Entry i is shown with the price TowerPrices[i],
// and the help line for HelpTowerKind is drawn underneath; always returns 0.
int DrawBuildMenu() {
    gamelib::SetDrawAlpha(0.5);
    gamelib::SetDrawColor(40, 40, 140);
    gamelib::DrawFilledRect(20, 20, 500, 190);
    gamelib::SetDrawAlpha(1);
    gamelib::SetDrawColor(255, 255, 255);
    for (std::size_t i = 0; i < kMenuLines.size(); ++i) {
        gamelib::DrawTextAt(kMenuLines[i], 35, kMenuLineY[i]);
        gamelib::DrawTextAt(gamelib::IntToString(TowerPrices[i]) + "$", 470, kMenuLineY[i]);
    }
    gamelib::DrawTextAt(kHelpLines[static_cast<std::size_t>(HelpTowerKind)], 35, 185);
    return 0;
}

} // namespace ruttenfort
