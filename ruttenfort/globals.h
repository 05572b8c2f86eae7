#pragma once
// The game's globals, as every part of the game shares them.
#include <cstdint>
#include <memory>
#include <vector>

#include "gamelib/graphics.h"
#include "gamelib/timing.h"

namespace ruttenfort {

class TPlayer;
class TGameMap;

extern std::vector<int32_t> TowerPrices;
extern std::unique_ptr<gamelib::TTimer> FrameTimer;
extern std::shared_ptr<TPlayer> Player;
extern int32_t CurMouseX;
extern int32_t CurMouseY;
extern int32_t LeftMouseDown;
extern int32_t RightMouseHit;
extern std::shared_ptr<TGameMap> GameMap;
extern gamelib::ImageRef BackgroundImage;
extern gamelib::ImageRef WallTileImage;
extern gamelib::ImageRef IncomingTileImage;
extern gamelib::ImageRef ExitTileImage;
extern int32_t BuildMenuState;
extern int32_t HelpTowerKind;
extern int32_t SelectedTowerKind;
extern int32_t BuildTileX;
extern int32_t BuildTileY;
extern int32_t CanBuild;
extern int32_t SelectedRange;
extern int32_t GameOver;
extern float LostTextScale;
extern float LostTextScaleSpeed;

// Every global back to its initial value, as at program start.
void ResetGlobals();

} // namespace ruttenfort
