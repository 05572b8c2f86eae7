#pragma once
// The game's state: module globals, as the game keeps it. Start-up sets them up (SetupGame).
#include <cstdint>

#include "gamelib/array.h"

namespace mazorb {

extern int ScreenWidth;
extern int ScreenHeight;
extern int GridSize;
extern int CellSize;
// [column, row]: 1 = dot present, 0 = eaten.
extern gamelib::Array2D<int> DotGrid;
// Left and top edge of the paddle.
extern int PaddleX;
extern int PaddleY;
extern int64_t Score;
// The ball's centre and its speed in pixels per pass (negative BallSpeedY = upward).
extern float BallX;
extern float BallY;
extern float BallSpeedX;
extern float BallSpeedY;

// Fixed values of the game.
constexpr int PaddleWidth = 64;
constexpr int PaddleHeight = 4;
constexpr int PaddleStep = 5;
constexpr float BallDiameter = 24.0f;
// The bite sits where the ball will be this many passes ahead.
constexpr double BiteLookAhead = 3.0;
constexpr double BiteSize = 18.0;
constexpr int64_t DotPoints = 10000;
constexpr float PaddleSpeedUp = 1.1f;
constexpr float PaddleKickLow = -0.3f;
constexpr float PaddleKickHigh = 0.6f;

// An int global times a single-precision factor, formed exactly: rounded to float it gives a
// position or size, truncated it gives an int.
inline double Scale(int value, float factor) {
    return value * static_cast<double>(factor);
}

} // namespace mazorb
