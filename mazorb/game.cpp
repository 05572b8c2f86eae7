/*
 * Runs the game: a ball bounces over a grid of dots and eats those it comes near, and the player
 * keeps it up with a paddle moved by the left and right keys. Main opens the window and timer
 * through Startup, then calls FramePass once per frame; FramePass draws and moves everything in
 * PlayPass, shows the frame and waits for the next timer tick. The game state lives in globals
 * shared by these functions, so SetupGame must run before the first pass. A ball that falls below
 * the screen brings up the game-over screen, while Escape or a close request during play ends the
 * program.
 */
#include "game.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "gamelib/graphics.h"
#include "gamelib/input.h"
#include "gamelib/keys.h"
#include "gamelib/maths.h"
#include "gamelib/random.h"
#include "globals.h"
#include "routines.h"

namespace mazorb {

namespace {

// Reports on standard error and ends the program with status 1.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "mazorb: %s\n", what);
    std::exit(1);
}

float ScaledPosition(int value, float factor) {
    return static_cast<float>(Scale(value, factor));
}

// The paddle has no bounds; it stops only at the ends of the int range.
int StepPaddle(int x, int step) {
    // Adding in 64 bits lets the sum pass the int range before it is clamped: a paddle at INT_MAX
    // that steps right stays at INT_MAX.
    const int64_t moved = int64_t{x} + step;
    if (moved < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (moved > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(moved);
}

void DrawDotsAndEat() {
    const auto diameter = ScaledPosition(CellSize, 0.75f);
    for (int r = 0; r < GridSize; ++r) {
        for (int c = 0; c < GridSize; ++c) {
            if (DotGrid(c, r) == 0) {
                continue;
            }
            // Dot columns are spread four cells apart and rows one cell apart, starting 48 pixels
            // in.
            const auto dotX = static_cast<float>(48 + 4 * CellSize * c);
            const auto dotY = static_cast<float>(48 + CellSize * r);
            DrawCircleAt(dotX, dotY, diameter);
            // A dot is eaten once the ball's position comes within three quarters of a cell. It is
            // still drawn in this pass and is gone from the next.
            if (Distance(dotX, dotY, BallX, BallY) < Scale(CellSize, 0.75f)) {
                DotGrid(c, r) = 0;
                Score = gamelib::AddLong(Score, DotPoints);
            }
        }
    }
}

void MovePaddle() {
    // Left and right are tested separately, so holding both moves the paddle back to where it
    // started.
    if (gamelib::IsKeyDown(gamelib::KeyLeft) != 0) {
        PaddleX = StepPaddle(PaddleX, -PaddleStep);
    }
    if (gamelib::IsKeyDown(gamelib::KeyRight) != 0) {
        PaddleX = StepPaddle(PaddleX, PaddleStep);
    }
}

// No test of the direction of travel: a ball in the band on two passes is reversed twice.
void HitPaddle() {
    if (BallInRect(PaddleX, PaddleY, PaddleWidth, PaddleHeight) == 0) {
        return;
    }
    // Each hit adds a random kick to the sideways speed, turns the vertical speed round and
    // multiplies it by PaddleSpeedUp.
    BallSpeedX =
        static_cast<float>(BallSpeedX + gamelib::RandomRange(PaddleKickLow, PaddleKickHigh));
    BallSpeedY = -BallSpeedY * PaddleSpeedUp;
}

void BounceOffWalls() {
    // The ball is put back on the edge it crossed before its speed is turned, so it does not stay
    // outside and turn again on the next pass. The bottom has no wall, and falling out there ends
    // the game.
    if (BallX < 0) {
        BallX = 0;
        BallSpeedX = -BallSpeedX;
    }
    if (BallX > ScreenWidth) {
        BallX = static_cast<float>(ScreenWidth);
        BallSpeedX = -BallSpeedX;
    }
    if (BallY < 0) {
        BallY = 0;
        BallSpeedY = -BallSpeedY;
    }
}

} // namespace

std::unique_ptr<gamelib::TTimer> Startup() {
    gamelib::ApplicationTitle = "Vextra#63 - Mazorb";
    // The 60 here paces only FlipBuffers(-1), which the game-over screen uses; play is paced by
    // the 60 Hz timer made below.
    gamelib::OpenGraphics(ScreenWidth, ScreenHeight, 0, 60, 0);
    gamelib::SetImageCentreHandles(1);
    // Seeding from the clock gives each run a different sideways start and different paddle kicks.
    gamelib::SeedRandom(gamelib::MillisecondsNow());
    auto timer = gamelib::TTimer::Create(60.0);
    // Without the timer the game cannot be paced, so it stops at once.
    if (!timer) {
        Fail("cannot start the frame timer");
    }
    SetupGame();
    return timer;
}

void SetupGame() {
    gamelib::SetDrawColor(255, 255, 255);
    gamelib::SetClearColor(0, 0, 0);
    gamelib::SetBlendMode(3);
    gamelib::MoveMousePointer(gamelib::TruncateToInt(Scale(ScreenWidth, 0.5f)),
                              gamelib::TruncateToInt(Scale(ScreenHeight, 0.5f)));
    DotGrid = gamelib::NewArrayND<int>(GridSize, GridSize);
    FillDotGrid();
    PaddleX = gamelib::TruncateToInt(Scale(ScreenWidth, 0.5f));
    PaddleY = gamelib::TruncateToInt(Scale(ScreenHeight, 0.9f));
    // The ball starts on the paddle, moving up 2 pixels a pass with a random sideways speed
    // between -2 and 2.
    BallX = static_cast<float>(PaddleX);
    BallY = static_cast<float>(PaddleY);
    BallSpeedX = static_cast<float>(gamelib::RandomRange(-2.0, 2.0));
    BallSpeedY = -2.0f;
    Score = 0;
}

gamelib::String ScoreLine() {
    return gamelib::ConcatStrings("Punkte: ", gamelib::LongToString(Score));
}

// Dots are drawn and eaten at the ball's old position, and the paddle and the ball are each drawn
// before they move, so the frame shows where things were when the pass began. Returns true once
// the ball is below the screen.
bool PlayPass() {
    gamelib::ClearScreen();
    gamelib::SetDrawColor(255, 255, 255);
    DrawDotsAndEat();
    gamelib::DrawTextAt(ScoreLine(), ScaledPosition(ScreenWidth, 0.4f),
                        ScaledPosition(ScreenHeight, 0.05f));
    gamelib::DrawFilledRect(PaddleX, PaddleY, PaddleWidth, PaddleHeight);
    MovePaddle();
    DrawBall();
    BallX += BallSpeedX;
    BallY += BallSpeedY;
    HitPaddle();
    BounceOffWalls();
    return BallY > ScreenHeight;
}

bool FramePass(gamelib::TTimer& timer) {
    // When the ball is lost, the frame drawn in this pass is never shown and the game-over screen
    // follows.
    if (PlayPass()) {
        return true;
    }
    // FlipBuffers(0) shows the frame at once; the timer's wait sets the pace.
    gamelib::FlipBuffers(0);
    timer.Wait();
    // Tested after the wait, so key hits and close requests handled during the wait count.
    if (EndRequested()) {
        gamelib::EndProgram();
    }
    return false;
}

bool EndRequested() {
    return gamelib::KeyHitCount(gamelib::KeyEscape) != 0 || gamelib::AppTerminateRequested() != 0;
}

void DrawGameOver() {
    gamelib::ClearScreen();
    gamelib::SetDrawColor(255, 255, 255);
    // Both lines start at the screen's horizontal centre, with the score drawn above the title.
    gamelib::DrawTextAt("GAME OVER", ScaledPosition(ScreenWidth, 0.5f),
                        ScaledPosition(ScreenHeight, 0.5f));
    gamelib::DrawTextAt(gamelib::LongToString(Score), ScaledPosition(ScreenWidth, 0.5f),
                        ScaledPosition(ScreenHeight, 0.4f));
}

void GameOverScreen() {
    DrawGameOver();
    // -1 waits for the 60 Hz presentation slot before the screen is shown.
    gamelib::FlipBuffers(-1);
    // The close request is not looked at here: only a key ends the game.
    gamelib::WaitForKeyPress();
    // Never returns, so Main's loop never starts a second game.
    gamelib::EndProgram();
}

void Main() {
    const auto timer = Startup();
    for (;;) {
        if (FramePass(*timer)) {
            GameOverScreen();
        }
    }
}

} // namespace mazorb
