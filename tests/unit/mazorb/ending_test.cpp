// How the game ends: Escape or a close request after a pass.
#include "gamelib/input.h"
#include "mazorb_fixture.h"

namespace mazorb {
namespace {

class MazorbEndingDeathTest : public MazorbTest {
  protected:
    // The threadsafe style runs each death test's child as a fresh run of the test binary, so this
    // setup is repeated in the child before Pass is called there.
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        MazorbTest::SetUp();
        PlaceBall(200.0f, 200.0f, 0.0f, 0.0f);
    }
};

TEST_F(MazorbEndingDeathTest, EscapeEndsThePassWithExitCode0) {
    gamelib::testing::PushKeyDown(27);
    EXPECT_EXIT(Pass(), ::testing::ExitedWithCode(0), "");
}

TEST_F(MazorbEndingDeathTest, CloseRequestEndsThePassWithExitCode0) {
    gamelib::testing::PushCloseRequest();
    EXPECT_EXIT(Pass(), ::testing::ExitedWithCode(0), "");
}

TEST_F(MazorbEndingDeathTest, OtherKeysDoNotEndThePass) {
    gamelib::testing::PushKeyDown(32);
    EXPECT_FALSE(Pass());
    EXPECT_FALSE(EndRequested());
}

TEST_F(MazorbEndingDeathTest, EscapeIsLookedAtOnceAndTheCloseRequestOnlyWithoutIt) {
    gamelib::testing::PushKeyDown(27);
    gamelib::testing::PushCloseRequest();
    // With both queued, the first EndRequested is answered by Escape, the close request is still
    // reported by AppTerminateRequested, and after that nothing ends a pass.
    gamelib::testing::HandleEvents();
    EXPECT_TRUE(EndRequested());
    EXPECT_EQ(gamelib::AppTerminateRequested(), 1);
    EXPECT_FALSE(EndRequested());
}

} // namespace
} // namespace mazorb
