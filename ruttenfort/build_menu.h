#pragma once

namespace ruttenfort {

int DrawBuildMenu();
// The build interface's share of TPlayer.Update and TPlayer.Render.
void PlaceSelectedTower();
void BuildMenuKeys();
void BuildMenuToggleAndPlacementTest();
void DrawPlacementPreview();

} // namespace ruttenfort
