#include "globals.h"

#include "gamelib/maths.h"

namespace mazorb {

int ScreenWidth = 800;
int ScreenHeight = 400;
int GridSize = 10;
int CellSize = 24;
gamelib::Array2D<int> DotGrid;
int PaddleX = gamelib::TruncateToInt(Scale(ScreenWidth, 0.5f));
// 0.9 in single precision is a little below 0.9, so this is 359, not 360.
int PaddleY = gamelib::TruncateToInt(Scale(ScreenHeight, 0.9f));
int64_t Score = 0;
float BallX = static_cast<float>(PaddleX);
float BallY = static_cast<float>(PaddleY);
// Drawn from the generator once it is seeded at start-up.
float BallSpeedX = 0.0f;
float BallSpeedY = -2.0f;

} // namespace mazorb
