// Escape and the close request end the game after the pass's frame is shown.
#include "gamelib/input.h"
#include "mazorb_fixture.h"

namespace mazorb {
namespace {

class EndingDeathTest : public MazorbTest {
  protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        MazorbTest::SetUp();
        PlaceBall(200.0f, 200.0f, 0.0f, 0.0f);
    }
};

TEST_F(EndingDeathTest, EscapeEndsThePassWithExitCode0) {
    gamelib::testing::PushKeyDown(27);
    EXPECT_EXIT(Pass(), ::testing::ExitedWithCode(0), "");
}

TEST_F(EndingDeathTest, CloseRequestEndsThePassWithExitCode0) {
    gamelib::testing::PushCloseRequest();
    EXPECT_EXIT(Pass(), ::testing::ExitedWithCode(0), "");
}

TEST_F(EndingDeathTest, OtherKeysDoNotEndThePass) {
    gamelib::testing::PushKeyDown(32);
    EXPECT_FALSE(Pass());
    EXPECT_FALSE(EndRequested());
}

TEST_F(EndingDeathTest, EscapeIsLookedAtOnceAndTheCloseRequestOnlyWithoutIt) {
    gamelib::testing::PushKeyDown(27);
    gamelib::testing::PushCloseRequest();
    gamelib::testing::HandleEvents();
    EXPECT_TRUE(EndRequested());
    EXPECT_EQ(gamelib::AppTerminateRequested(), 1);
    EXPECT_FALSE(EndRequested());
}

} // namespace
} // namespace mazorb
