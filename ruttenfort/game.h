#pragma once
// Start-up and the frame loop.

namespace ruttenfort {

// The whole program: start-up, the frame loop, and the end with exit code 0.
[[noreturn]] void Main();
// Everything before the frame loop: caption, tower prices, graphics and the game.
void StartUp();
void SetupGraphics();
void SetupGame();

// The exit test before every pass: true when Escape was pressed or closing was requested.
bool ExitRequested();
// One pass without its ending: a playing pass, or the game-over pass once the game is lost.
void Pass();
void PlayingPass();
void GameOverPass();
// The end of every pass: wait for the tick, present, clear.
void PresentPass();

} // namespace ruttenfort
