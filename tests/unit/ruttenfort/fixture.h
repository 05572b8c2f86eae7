#pragma once
// A started game, headless, on a controlled clock: what every game test begins from.
#include <cstdint>

#include <gtest/gtest.h>

#include "game.h"
#include "gamelib/graphics.h"
#include "gamelib/random.h"
#include "gamelib/testing.h"
#include "globals.h"

namespace ruttenfort {

class GameTest : public ::testing::Test {
  protected:
    // Any positive reading will do; a round one keeps expected times readable.
    static constexpr int32_t kStartClock = 100000;
    // The generator's state before the program seeds it (it never does).
    static constexpr int32_t kDefaultSeed = 4660;

    void SetUp() override {
        ResetGlobals();
        gamelib::SeedRandom(kDefaultSeed);
        gamelib::testing::SetClock(kStartClock);
        gamelib::testing::ResetInput();
        StartUp();
    }

    // One pass as Main runs it between two exit tests, without waiting for the timer or
    // presenting: the back buffer keeps the frame for Pixel() until the next Pass(). Events
    // pushed before it are taken up first, as the wait before the pass would.
    static void Pass() {
        gamelib::testing::HandleEvents();
        gamelib::ClearScreen();
        ruttenfort::Pass();
    }
    static void Advance(int32_t ms) { gamelib::testing::AdvanceClock(ms); }
    // 0xRRGGBB of a back-buffer pixel.
    static uint32_t Pixel(int x, int y) { return gamelib::testing::ReadPixel(x, y); }
    // True when some pixel of the box from (x0, y0) to (x1, y1), both included, is white.
    static bool AnyWhite(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (Pixel(x, y) == 0xFFFFFFu) {
                    return true;
                }
            }
        }
        return false;
    }
};

} // namespace ruttenfort
