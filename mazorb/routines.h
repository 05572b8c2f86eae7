#pragma once
// The game's small routines.

namespace mazorb {

// A filled circle of diameter d centred at (x, y) in the current colour; a negative d draws the
// circle of diameter |d|.
void DrawCircleAt(float x, float y, float d);
double Distance(float x1, float y1, float x2, float y2);
void FillDotGrid();
// The yellow ball and its black bite, which pulses with the clock; leaves the colour black.
void DrawBall();
// 1 when the ball's centre lies strictly inside the rectangle, else 0.
int BallInRect(int x, int y, int w, int h);

} // namespace mazorb
