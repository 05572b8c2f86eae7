#pragma once
// A started game, headless, on a controlled clock; places the ball and reads the back buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game.h"
#include "gamelib/testing.h"
#include "globals.h"

namespace mazorb {

constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Yellow = 0xFFFF00;
constexpr uint32_t Black = 0x000000;

class MazorbTest : public ::testing::Test {
  protected:
    // A multiple of 1000: the bite is closed.
    static constexpr int32_t StartClock = 5000;

    void SetUp() override {
        gamelib::testing::SetClock(StartClock);
        gamelib::testing::ResetInput();
        timer_ = Startup();
    }

    static void PlaceBall(float x, float y, float speedX, float speedY) {
        BallX = x;
        BallY = y;
        BallSpeedX = speedX;
        BallSpeedY = speedY;
    }

    // Events pushed before the pass are taken up first, as the previous pass's wait would.
    bool Pass() {
        gamelib::testing::HandleEvents();
        return FramePass(*timer_);
    }

    // The back buffer's pixels in the box from (x, y), w wide and h high, row by row.
    static std::vector<uint32_t> ReadBox(int x, int y, int w, int h) {
        std::vector<uint32_t> pixels;
        for (int row = y; row < y + h; ++row) {
            for (int column = x; column < x + w; ++column) {
                pixels.push_back(gamelib::testing::ReadPixel(column, row));
            }
        }
        return pixels;
    }

    std::unique_ptr<gamelib::TTimer> timer_;
};

} // namespace mazorb
