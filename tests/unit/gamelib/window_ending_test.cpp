// How a program with a window ends: EndProgram, no display to open it on, termination signals.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "gamelib/graphics.h"
#include "gamelib/timing.h"

using namespace gamelib;

class EndingDeathTest : public ::testing::Test {
  protected:
    // With the threadsafe style, gtest re-runs the test binary for each death-test child, so every
    // child opens its window in a fresh process.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(EndingDeathTest, EndProgramClosesTheWindowAndExitsWithZero) {
    // The child must exit with code 0, and the pattern ^$ allows nothing on stderr.
    EXPECT_EXIT(
        {
            OpenGraphics(64, 48, 0, 60, 0);
            EndProgram();
        },
        ::testing::ExitedWithCode(0), "^$");
}

TEST_F(EndingDeathTest, WithoutADisplayTheProgramEndsWithOneLineAndExitCode1) {
    // An existing /dev/dri means a graphics device might give SDL a display even with these
    // variables unset, so the outcome would not be fixed.
    if (access("/dev/dri", F_OK) == 0) {
        GTEST_SKIP() << "a graphics device here may serve as a display";
    }
    // With no driver chosen and both display variables cleared, OpenGraphics must end the process
    // with exit code 1 and exactly this line.
    EXPECT_EXIT(
        {
            unsetenv("SDL_VIDEODRIVER");
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            OpenGraphics(64, 48, 0, 60, 0);
        },
        ::testing::ExitedWithCode(1),
        "^gamelib_window_tests: no display to open a window on \\(DISPLAY and WAYLAND_DISPLAY are "
        "unset\\): start it from a desktop session, or set DISPLAY to a running X server\n$");
}

// An unknown driver must also end with code 1 and be named; the pattern leaves open the reason
// after the colon.
TEST_F(EndingDeathTest, AVideoDriverThatCannotStartIsNamed) {
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "none-such", 1);
            OpenGraphics(64, 48, 0, 60, 0);
        },
        ::testing::ExitedWithCode(1),
        "^gamelib_window_tests: cannot open a window with SDL_VIDEODRIVER=none-such: [^\n]*\n$");
}

TEST_F(EndingDeathTest, InterruptAndTerminationSignalsEndTheProgramAsTheyUsuallyDo) {
    // After a window is open, each signal must still kill the process by that signal; exit(0) runs
    // only if raise returns.
    for (int signal : {SIGINT, SIGTERM}) {
        EXPECT_EXIT(
            {
                OpenGraphics(64, 48, 0, 60, 0);
                std::raise(signal);
                std::exit(0);
            },
            ::testing::KilledBySignal(signal), "")
            << signal;
    }
}
