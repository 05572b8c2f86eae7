/*
 * Defines the shared globals with their starting values. ResetGlobals sets each one back to these
 * same values, so any change to an initializer here has to be matched in ResetGlobals.
 */
#include "globals.h"

#include "game_map.h"
#include "player.h"

namespace ruttenfort {

std::vector<int32_t> TowerPrices;
std::unique_ptr<gamelib::TTimer> FrameTimer;
std::shared_ptr<TPlayer> Player;
int32_t CurMouseX = 0;
int32_t CurMouseY = 0;
int32_t LeftMouseDown = 0;
int32_t RightMouseHit = 0;
std::shared_ptr<TGameMap> GameMap;
gamelib::ImageRef BackgroundImage;
gamelib::ImageRef WallTileImage;
gamelib::ImageRef IncomingTileImage;
gamelib::ImageRef ExitTileImage;
int32_t BuildMenuState = 0;
int32_t HelpTowerKind = 0;
int32_t SelectedTowerKind = 0;
int32_t BuildTileX = 0;
int32_t BuildTileY = 0;
int32_t CanBuild = 0;
int32_t SelectedRange = 0;
int32_t GameOver = 0;
// The starting scale and step of the pulsing game-over text.
float LostTextScale = 7.0f;
float LostTextScaleSpeed = 0.3f;

// Drops the timer, player, map and images by resetting their pointers and references.
void ResetGlobals() {
    TowerPrices.clear();
    FrameTimer.reset();
    Player.reset();
    CurMouseX = CurMouseY = LeftMouseDown = RightMouseHit = 0;
    GameMap.reset();
    BackgroundImage.reset();
    WallTileImage.reset();
    IncomingTileImage.reset();
    ExitTileImage.reset();
    BuildMenuState = HelpTowerKind = SelectedTowerKind = 0;
    BuildTileX = BuildTileY = CanBuild = SelectedRange = 0;
    GameOver = 0;
    LostTextScale = 7.0f;
    LostTextScaleSpeed = 0.3f;
}

} // namespace ruttenfort
