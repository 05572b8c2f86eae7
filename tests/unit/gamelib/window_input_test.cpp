#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "gamelib/input.h"
#include "window_fixture.h"

using namespace gamelib;

using InputTest = WindowTest;

class KeyCodeTest : public WindowTest, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(VirtualKeys, KeyCodeTest,
                         ::testing::Values(27, 13, 32, 37, 38, 39, 40, 46, 48, 49, 54, 57, 65, 68,
                                           87, 90, 160, 161));

TEST_P(KeyCodeTest, KeyComesBackWithItsVirtualKeyCode) {
    seams::PushKeyDown(GetParam());
    seams::HandleEvents();
    EXPECT_EQ(IsKeyDown(GetParam()), 1);
    EXPECT_EQ(KeyHitCount(GetParam()), 1);
    seams::PushKeyUp(GetParam());
    seams::HandleEvents();
    EXPECT_EQ(IsKeyDown(GetParam()), 0);
}

// The queries read what the last wait left; only a wait takes up what came since.
TEST_F(InputTest, QueriesReadTheStateLeftByTheLastWait) {
    seams::PushKeyDown(65);
    seams::PushMouseMove(10, 12);
    seams::PushMouseDown(1);
    seams::PushCloseRequest();
    EXPECT_EQ(IsKeyDown(65), 0);
    EXPECT_EQ(KeyHitCount(65), 0);
    EXPECT_EQ(MouseXPos(), 0);
    EXPECT_EQ(IsMouseDown(1), 0);
    EXPECT_EQ(MouseHitCount(1), 0);
    EXPECT_EQ(AppTerminateRequested(), 0);
    seams::HandleEvents();
    EXPECT_EQ(IsKeyDown(65), 1);
    EXPECT_EQ(KeyHitCount(65), 1);
    EXPECT_EQ(MouseXPos(), 10);
    EXPECT_EQ(IsMouseDown(1), 1);
    EXPECT_EQ(MouseHitCount(1), 1);
    EXPECT_EQ(AppTerminateRequested(), 1);
}

TEST_F(InputTest, KeyHitsCountPressesButNotAutoRepeat) {
    seams::PushKeyDown(65);
    seams::PushKeyDown(65, true);
    seams::PushKeyDown(65, true);
    seams::PushKeyUp(65);
    seams::PushKeyDown(65);
    seams::HandleEvents();
    EXPECT_EQ(KeyHitCount(65), 2);
    EXPECT_EQ(KeyHitCount(65), 0);
    EXPECT_EQ(KeyHitCount(68), 0);
    EXPECT_EQ(IsKeyDown(65), 1);
}

TEST_F(InputTest, KeysOutOfRangeReadUp) {
    EXPECT_EQ(IsKeyDown(-1), 0);
    EXPECT_EQ(KeyHitCount(100000), 0);
    EXPECT_EQ(IsMouseDown(0), 0);
    EXPECT_EQ(MouseHitCount(4), 0);
}

TEST_F(InputTest, MouseHitsAreCountedPerButton) {
    for (int button : {1, 2, 1, 3, 1}) {
        seams::PushMouseDown(button);
        seams::PushMouseUp(button);
    }
    seams::PushMouseDown(2);
    seams::HandleEvents();
    EXPECT_EQ(MouseHitCount(1), 3);
    EXPECT_EQ(MouseHitCount(2), 2);
    EXPECT_EQ(MouseHitCount(3), 1);
    EXPECT_EQ(MouseHitCount(2), 0);
    EXPECT_EQ(IsMouseDown(1), 0);
    EXPECT_EQ(IsMouseDown(2), 1);
}

TEST_F(InputTest, FlushedButtonReadsUpUntilPressedAgain) {
    seams::PushMouseDown(1);
    seams::HandleEvents();
    FlushMouseState();
    EXPECT_EQ(IsMouseDown(1), 0);
    EXPECT_EQ(MouseHitCount(1), 0);
    seams::PushMouseMove(5, 5);
    seams::HandleEvents();
    EXPECT_EQ(IsMouseDown(1), 0);
    seams::PushMouseUp(1);
    seams::PushMouseDown(1);
    seams::HandleEvents();
    EXPECT_EQ(IsMouseDown(1), 1);
    EXPECT_EQ(MouseHitCount(1), 1);
}

TEST_F(InputTest, PointerMayLieOutsideTheWindowWhileAButtonIsHeld) {
    seams::PushMouseMove(10, 12);
    seams::HandleEvents();
    EXPECT_EQ(MouseXPos(), 10);
    EXPECT_EQ(MouseYPos(), 12);
    seams::PushMouseDown(1);
    seams::PushMouseMove(-20, 700);
    seams::HandleEvents();
    EXPECT_EQ(IsMouseDown(1), 1);
    EXPECT_EQ(MouseXPos(), -20);
    EXPECT_EQ(MouseYPos(), 700);
}

TEST_F(InputTest, MovedPointerReadsAtOnce) {
    MoveMousePointer(30, 20);
    EXPECT_EQ(MouseXPos(), 30);
    EXPECT_EQ(MouseYPos(), 20);
}

TEST_F(InputTest, CloseRequestIsReportedOnce) {
    EXPECT_EQ(AppTerminateRequested(), 0);
    seams::PushCloseRequest();
    seams::HandleEvents();
    EXPECT_EQ(AppTerminateRequested(), 1);
    EXPECT_EQ(AppTerminateRequested(), 0);
}

TEST_F(InputTest, ResetForgetsPendingEventsAndState) {
    seams::PushKeyDown(32);
    seams::HandleEvents();
    EXPECT_EQ(IsKeyDown(32), 1);
    seams::PushKeyDown(65);
    seams::PushCloseRequest();
    seams::ResetInput();
    seams::HandleEvents();
    EXPECT_EQ(IsKeyDown(32), 0);
    EXPECT_EQ(KeyHitCount(32), 0);
    EXPECT_EQ(KeyHitCount(65), 0);
    EXPECT_EQ(AppTerminateRequested(), 0);
}

TEST_F(InputTest, WaitForKeyPressWaitsForANewPressOnly) {
    using namespace std::chrono;
    seams::PushKeyDown(65); // pressed before the wait: forgotten
    const auto start = steady_clock::now();
    std::thread presser([] {
        std::this_thread::sleep_for(milliseconds(30));
        seams::PushKeyDown(65, true); // auto-repeat of the held key: no press
        seams::PushMouseDown(1);
        std::this_thread::sleep_for(milliseconds(50));
        seams::PushKeyDown(66);
    });
    WaitForKeyPress();
    const auto waited = steady_clock::now() - start;
    presser.join();
    EXPECT_GE(waited, milliseconds(80));
    EXPECT_EQ(IsKeyDown(65), 0);
    EXPECT_EQ(KeyHitCount(65), 0);
    EXPECT_EQ(KeyHitCount(66), 1);
    EXPECT_EQ(MouseHitCount(1), 1);
}
