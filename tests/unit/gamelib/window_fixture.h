#pragma once
// A freshly opened window with no input pending, and pictures of back-buffer areas.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "gamelib/graphics.h"
#include "gamelib/testing.h"

namespace seams = gamelib::testing;

class WindowTest : public ::testing::Test {
  protected:
    static constexpr int Width = 64;
    static constexpr int Height = 48;
    static constexpr uint32_t Black = 0x000000;
    static constexpr uint32_t Red = 0xFF0000;
    static constexpr uint32_t Green = 0x00FF00;
    static constexpr uint32_t Blue = 0x0000FF;
    static constexpr uint32_t White = 0xFFFFFF;

    void SetUp() override {
        seams::UseRealFrameClock();
        seams::KeepPresentedFrames();
        ASSERT_EQ(gamelib::OpenGraphics(Width, Height, 0, 60, 0), 1);
        seams::ResetInput();
        seams::UseRealClock();
    }

    // One line per pixel row: '#' where the pixel is ink, '.' where it is paper, '?' elsewhere.
    static std::string Picture(int x, int y, int w, int h, uint32_t ink, uint32_t paper = Black) {
        std::string picture;
        for (int row = y; row < y + h; ++row) {
            for (int column = x; column < x + w; ++column) {
                const uint32_t pixel = seams::ReadPixel(column, row);
                picture += pixel == ink ? '#' : (pixel == paper ? '.' : '?');
            }
            picture += '\n';
        }
        return picture;
    }
};
