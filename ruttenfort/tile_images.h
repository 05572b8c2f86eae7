#pragma once

namespace ruttenfort {

// Paints the background and the three tile images on the back buffer and grabs them.
void MakeTileImages();

} // namespace ruttenfort
