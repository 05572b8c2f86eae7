/*
 * Feeds input into the window's event queue, as raw SDL key events or through the seams helpers,
 * and checks what the input queries report once seams::HandleEvents has taken the events in.
 * WindowTest calls ResetInput in SetUp, so each test starts with no input. Keys read as
 * virtual-key codes, and key and mouse hits are counted per press and cleared when read. A close
 * request is reported once. FlushMouseState, ResetInput and WaitForKeyPress each drop state or
 * pending events in their own way.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>
#include <vector>

#include "gamelib/input.h"
#include "window_fixture.h"

using namespace gamelib;

using InputTest = WindowTest;

// A key as the window system delivers it, and the virtual-key code it must read as.
struct KeyCase {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    int virtualKey;
};

// Prints the key's SDL name and its expected code in failure messages.
std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
    return out << SDL_GetKeyName(c.sym) << " as " << c.virtualKey;
}

class KeyCodeTest : public WindowTest, public ::testing::WithParamInterface<KeyCase> {
  protected:
    // Builds a key event as SDL delivers one, with the state matching the type, and queues it; a
    // failed push aborts only this helper, since ASSERT returns from the function it is in.
    static void PushKey(Uint32 type, const KeyCase& c) {
        SDL_Event event{};
        event.key.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = c.sym;
        event.key.keysym.scancode = c.scancode;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    // The codes that read down, among all that a byte can hold.
    static std::vector<int> KeysDown() {
        std::vector<int> down;
        // Every code from 0 to 255 is queried, so a key that also set some other code would show
        // up as a second entry.
        for (int key = 0; key < 256; ++key) {
            if (IsKeyDown(key) == 1) {
                down.push_back(key);
            }
        }
        return down;
    }
};

// Letters map to the codes of their upper-case ASCII letters, digits to their ASCII codes, the
// arrows to 37 to 40, and left and right shift to 160 and 161.
INSTANTIATE_TEST_SUITE_P(
    VirtualKeys, KeyCodeTest,
    ::testing::Values(
        KeyCase{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        KeyCase{SDLK_RETURN, SDL_SCANCODE_RETURN, 13}, KeyCase{SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        KeyCase{SDLK_LEFT, SDL_SCANCODE_LEFT, 37}, KeyCase{SDLK_UP, SDL_SCANCODE_UP, 38},
        KeyCase{SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39}, KeyCase{SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        KeyCase{SDLK_DELETE, SDL_SCANCODE_DELETE, 46}, KeyCase{SDLK_0, SDL_SCANCODE_0, 48},
        KeyCase{SDLK_1, SDL_SCANCODE_1, 49}, KeyCase{SDLK_2, SDL_SCANCODE_2, 50},
        KeyCase{SDLK_3, SDL_SCANCODE_3, 51}, KeyCase{SDLK_4, SDL_SCANCODE_4, 52},
        KeyCase{SDLK_5, SDL_SCANCODE_5, 53}, KeyCase{SDLK_6, SDL_SCANCODE_6, 54},
        KeyCase{SDLK_9, SDL_SCANCODE_9, 57}, KeyCase{SDLK_a, SDL_SCANCODE_A, 65},
        KeyCase{SDLK_d, SDL_SCANCODE_D, 68}, KeyCase{SDLK_w, SDL_SCANCODE_W, 87},
        KeyCase{SDLK_z, SDL_SCANCODE_Z, 90}, KeyCase{SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 160},
        KeyCase{SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 161}));

TEST_P(KeyCodeTest, KeyReadsAsItsVirtualKeyCodeAlone) {
    const KeyCase& c = GetParam();
    PushKey(SDL_KEYDOWN, c);
    seams::HandleEvents();
    // Only the expected code reads down, and the press counts as exactly one hit; after the
    // release, nothing reads down.
    EXPECT_EQ(KeysDown(), std::vector<int>{c.virtualKey});
    EXPECT_EQ(KeyHitCount(c.virtualKey), 1);
    PushKey(SDL_KEYUP, c);
    seams::HandleEvents();
    EXPECT_EQ(KeysDown(), std::vector<int>{});
}

// The queries read what the last wait left; only a wait takes up what came since.
TEST_F(InputTest, QueriesReadTheStateLeftByTheLastWait) {
    seams::PushKeyDown(65);
    seams::PushMouseMove(10, 12);
    seams::PushMouseDown(1);
    seams::PushCloseRequest();
    // Until HandleEvents runs, nothing queued has been taken in, so every query still reads zero.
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
    // The second argument marks auto-repeat, and those two events add no hits; the press after the
    // release does, which gives 2, and reading the count resets it to 0.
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
    // Codes such as -1 and 100000, and buttons 0 and 4, read as up with no hits.
    EXPECT_EQ(IsKeyDown(-1), 0);
    EXPECT_EQ(KeyHitCount(100000), 0);
    EXPECT_EQ(IsMouseDown(0), 0);
    EXPECT_EQ(MouseHitCount(4), 0);
}

TEST_F(InputTest, MouseHitsAreCountedPerButton) {
    // Buttons 1, 2 and 3 are pressed 3, 1 and 1 times, and the extra press of 2 below makes its
    // count 2 and leaves it down.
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
    // After the flush, the held button reads up with no hits; a move does not change that, and
    // only a release followed by a new press counts again.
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
    // While the button is held, the position follows the pointer beyond the 64 x 48 window,
    // negative coordinates included.
    seams::PushMouseMove(-20, 700);
    seams::HandleEvents();
    EXPECT_EQ(IsMouseDown(1), 1);
    EXPECT_EQ(MouseXPos(), -20);
    EXPECT_EQ(MouseYPos(), 700);
}

TEST_F(InputTest, MovedPointerReadsAtOnce) {
    // The new position is readable at once, without HandleEvents.
    MoveMousePointer(30, 20);
    EXPECT_EQ(MouseXPos(), 30);
    EXPECT_EQ(MouseYPos(), 20);
}

TEST_F(InputTest, CloseRequestIsReportedOnce) {
    EXPECT_EQ(AppTerminateRequested(), 0);
    seams::PushCloseRequest();
    seams::HandleEvents();
    EXPECT_EQ(AppTerminateRequested(), 1);
    // Reading the request clears it, so the second call gives 0.
    EXPECT_EQ(AppTerminateRequested(), 0);
}

TEST_F(InputTest, ResetForgetsPendingEventsAndState) {
    seams::PushKeyDown(32);
    seams::HandleEvents();
    EXPECT_EQ(IsKeyDown(32), 1);
    seams::PushKeyDown(65);
    seams::PushCloseRequest();
    // Drops the queued press and close request as well as the state already taken in, so key 32
    // reads up again.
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
    // After 30 ms the thread pushes an auto-repeat and a mouse press, neither of which may end the
    // wait, then after 50 ms more a fresh press of key 66 that does.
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
    // At least 30 + 50 = 80 ms must pass before the new press can end the wait.
    EXPECT_GE(waited, milliseconds(80));
    // The press of 65 from before the wait is gone, down state included, while the mouse press
    // made during the wait stays counted as a hit.
    EXPECT_EQ(IsKeyDown(65), 0);
    EXPECT_EQ(KeyHitCount(65), 0);
    EXPECT_EQ(KeyHitCount(66), 1);
    EXPECT_EQ(MouseHitCount(1), 1);
}
