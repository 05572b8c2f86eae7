#include "build_menu.h"

namespace ruttenfort {

// Not built yet.
int DrawBuildMenu() { return 0; }
void PlaceSelectedTower() {}
void BuildMenuKeys() {}
void BuildMenuToggleAndPlacementTest() {}
void DrawPlacementPreview() {}

} // namespace ruttenfort
