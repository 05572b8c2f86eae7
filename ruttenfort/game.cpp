/*
 * Starts the game and runs the frame loop. Start-up sets the caption, the prices, the timer, the
 * window and the tile images, then the map and the player, in that order. Main then repeats three
 * steps: an exit test, a pass, and the present. A pass either plays, updating and drawing the map,
 * the player and the menu, or shows the red game-over screen once GameOver is set.
 */
#include "game.h"

#include "build_menu.h"
#include "game_map.h"
#include "gamelib/array.h"
#include "gamelib/graphics.h"
#include "gamelib/input.h"
#include "gamelib/keys.h"
#include "gamelib/text.h"
#include "gamelib/timing.h"
#include "globals.h"
#include "player.h"
#include "tile_images.h"

namespace ruttenfort {

namespace {

// Index i is the price shown beside menu entry i + 1.
void SetTowerPrices() {
    TowerPrices = gamelib::NewArray1D<int32_t>(6);
    TowerPrices[0] = 125;
    TowerPrices[1] = 150;
    TowerPrices[2] = 350;
    TowerPrices[3] = 100;
    TowerPrices[4] = 300;
    TowerPrices[5] = 200;
}

// The pulsing "YOU LOST": the wider the text, the less tall, its middle always at y 360.
void DrawLostText() {
    // The direction of the scale flips once it reaches 10 or more, or 5 or less, so starting at 7
    // with step 0.3 it swings between about those bounds.
    LostTextScale = LostTextScale + LostTextScaleSpeed;
    const float s = LostTextScale;
    if (s <= 5.0f || s >= 10.0f) {
        LostTextScaleSpeed = LostTextScaleSpeed * -1.0f;
    }
    gamelib::SetDrawScale(s, 25.0f - s);
    const gamelib::String text = "YOU LOST";
    const float w = static_cast<float>(gamelib::MeasureTextWidth(text));
    const float h = static_cast<float>(gamelib::MeasureTextHeight(text));
    gamelib::DrawTextAt(text, 320 - w * s / 2, 320 - h * (20 - s) / 2);
}

void DrawLastWaveCleared() {
    gamelib::SetDrawScale(2, 2);
    const gamelib::String text =
        gamelib::ConcatStrings("Last wave cleared: ", gamelib::IntToString(GameMap->WaveNR - 1));
    gamelib::DrawTextAt(text, static_cast<float>(320 - gamelib::MeasureTextWidth(text)), 500);
    gamelib::SetDrawScale(1, 1);
}

} // namespace

void SetupGraphics() {
    // A timer fails only where the window system's events cannot start, and then no window opens
    // either: the library ends the program there, so every pass has its timer.
    FrameTimer = gamelib::TTimer::Create(60.0);
    gamelib::OpenGraphics(640, 640, 0, 60, 0);
    gamelib::SetBlendMode(3);
    MakeTileImages();
}

void SetupGame() {
    GameMap = std::make_shared<TGameMap>();
    GameMap->Init();
    Player = std::make_shared<TPlayer>();
    Player->Init();
}

void StartUp() {
    // Set before the window opens, which takes it as its caption.
    gamelib::ApplicationTitle = "Ruttenfort!";
    SetTowerPrices();
    SetupGraphics();
    SetupGame();
}

bool ExitRequested() {
    if (gamelib::KeyHitCount(gamelib::KeyEscape) != 0) {
        return true;
    }
    return gamelib::AppTerminateRequested() != 0;
}

// The mouse is sampled once, before any update, so every object sees the same input during a
// frame. The map updates before the player, and drawing goes background, map, player, then the
// menu on top.
void PlayingPass() {
    CurMouseX = gamelib::MouseXPos();
    CurMouseY = gamelib::MouseYPos();
    LeftMouseDown = gamelib::IsMouseDown(gamelib::MouseLeft);
    RightMouseHit = gamelib::MouseHitCount(gamelib::MouseRight);
    GameMap->Update();
    Player->Update();
    gamelib::DrawImageAt(BackgroundImage, 0, 0, 0);
    GameMap->Render();
    Player->Render();
    if (BuildMenuState == 1) {
        DrawBuildMenu();
    }
}

// The map and the player are neither updated nor drawn once the game is lost.
void GameOverPass() {
    gamelib::SetDrawColor(255, 0, 0);
    gamelib::DrawFilledRect(0, 0, 640, 640);
    gamelib::SetDrawColor(255, 255, 255);
    DrawLostText();
    DrawLastWaveCleared();
}

void Pass() {
    if (GameOver == 0) {
        PlayingPass();
    } else {
        GameOverPass();
    }
}

// The timer wait paces the loop at 60 passes per second, and clearing after the flip gives each
// pass an empty buffer.
void PresentPass() {
    FrameTimer->Wait();
    gamelib::FlipBuffers(0);
    gamelib::ClearScreen();
}

void Main() {
    StartUp();
    // The exit test runs before each pass, so a request ends the loop before anything more is
    // drawn.
    while (!ExitRequested()) {
        Pass();
        PresentPass();
    }
    gamelib::EndProgram();
}

} // namespace ruttenfort
