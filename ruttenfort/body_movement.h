#pragma once
// The movement shared by the enemies and the player: a four-corner test against wall tiles,
// back-off in steps of 0.1 and gravity 0.5.
#include <cstdint>

namespace ruttenfort {

// 1 when a corner of the 32 x 32 box at (x, y), shrunk by inset on each side, lies on a wall.
int FourCornerTest(float x, float y, int32_t inset);

// X += XS and back off on a collision; returns true when it collided, so that the caller can
// apply its collision action. Does nothing when XS is 0.
bool HorizontalStep(float& x, float y, float xs, int32_t inset);
// Y += YS, then gravity, or back-off and YS = 0 on a collision.
void VerticalStep(float x, float& y, float& ys, int32_t inset);

} // namespace ruttenfort
