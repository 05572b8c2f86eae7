#pragma once
// Start-up, the frame pass and the game-over screen, each callable on its own so that a pass can
// be run exactly as Main runs it.
#include <memory>

#include "gamelib/text.h"
#include "gamelib/timing.h"

namespace mazorb {

// Opens the window, seeds the generator from the clock and sets up the game; returns the frame
// timer.
std::unique_ptr<gamelib::TTimer> Startup();
// The part of start-up after the timer: drawing state, pointer, dots, paddle and ball.
void SetupGame();
// Drawing and moving of one pass, unshown. Returns true when the ball was lost.
bool PlayPass();
// One pass of play. Returns true when the ball was lost; its frame is then never shown. Ends the
// program when Escape was hit or closing the window was asked for.
bool FramePass(gamelib::TTimer& timer);
// Escape hit, or else a close request, since the previous look.
bool EndRequested();
gamelib::String ScoreLine();
void DrawGameOver();
// Shows the score and "GAME OVER" until a key is pressed, then ends the program.
[[noreturn]] void GameOverScreen();
[[noreturn]] void Main();

} // namespace mazorb
