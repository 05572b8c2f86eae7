#include <gtest/gtest.h>

#include "window_fixture.h"

using namespace gamelib;

// A window manager may give the window any size: the frame keeps the size the window was opened
// at, in its top-left corner, and the rest of the window is dark.
class ResizeTest : public WindowTest {
  protected:
    // White all over, with a green square across the bottom-right corner: what lies beyond the
    // opened size must never show.
    static void DrawFrame() {
        SetClearColor(255, 255, 255);
        ClearScreen();
        SetDrawColor(0, 255, 0);
        DrawFilledRect(Width - 4, Height - 4, 40, 40);
        SetDrawColor(255, 255, 255);
    }

    static void Resize(int width, int height) {
        seams::ResizeWindow(width, height);
        seams::HandleEvents();
    }

    // In a window of at least the opened size.
    static void ExpectFrameShown(int windowWidth, int windowHeight) {
        EXPECT_EQ(seams::ReadPresentedPixel(0, 0), White);
        EXPECT_EQ(seams::ReadPresentedPixel(Width - 5, Height - 5), White);
        EXPECT_EQ(seams::ReadPresentedPixel(Width - 1, Height - 1), Green);
        EXPECT_EQ(seams::ReadPresentedPixel(Width, Height - 1), Black);
        EXPECT_EQ(seams::ReadPresentedPixel(Width - 1, Height), Black);
        if (windowWidth > Width && windowHeight > Height) {
            EXPECT_EQ(seams::ReadPresentedPixel(windowWidth - 1, windowHeight - 1), Black);
        }
    }
};

TEST_F(ResizeTest, AnEnlargedWindowShowsTheFrameLastShownAndDarkBeyondIt) {
    DrawFrame();
    FlipBuffers(0);
    Resize(Width + 36, Height + 32);
    ExpectFrameShown(Width + 36, Height + 32);
}

TEST_F(ResizeTest, AFrameShownOnceSurvivesShrinkingAndEnlargingAgain) {
    DrawFrame();
    FlipBuffers(0);
    Resize(Width / 2, Height / 2);
    EXPECT_EQ(seams::ReadPresentedPixel(Width / 2 - 1, Height / 2 - 1), White);
    EXPECT_EQ(seams::ReadPresentedPixel(Width / 2, Height / 2 - 1), Black);
    Resize(Width + 10, Height + 10);
    ExpectFrameShown(Width + 10, Height + 10);
    Resize(Width, Height);
    ExpectFrameShown(Width, Height);
}

TEST_F(ResizeTest, AFrameDrawnButNotYetShownIsKeptForItsPresentation) {
    FlipBuffers(0);
    DrawFrame();
    Resize(Width + 20, Height + 20);
    EXPECT_EQ(seams::ReadPresentedPixel(0, 0), Black);
    Resize(Width / 2, Height / 2);
    EXPECT_EQ(seams::ReadPixel(Width - 1, Height - 1), Green);
    FlipBuffers(0);
    EXPECT_EQ(seams::ReadPresentedPixel(Width / 2 - 1, 0), White);
    Resize(Width + 20, Height + 20);
    ExpectFrameShown(Width + 20, Height + 20);
}

TEST_F(ResizeTest, DrawingAfterAResizeGoesOnInTheSameFrame) {
    FlipBuffers(0);
    Resize(Width + 20, Height + 20);
    DrawFrame();
    FlipBuffers(0);
    ExpectFrameShown(Width + 20, Height + 20);
    Resize(Width / 2, Height / 2);
    DrawFrame();
    FlipBuffers(0);
    EXPECT_EQ(seams::ReadPixel(Width - 1, Height - 1), Green);
    EXPECT_EQ(seams::ReadPresentedPixel(Width / 2 - 1, Height / 2 - 1), White);
}
