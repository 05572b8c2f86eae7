#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <thread>

#include "gamelib/input.h"
#include "gamelib/timing.h"
#include "window_fixture.h"

using namespace gamelib;
using namespace std::chrono;

using TimingTest = WindowTest;

TEST_F(TimingTest, ControlledClockReadsWhatItIsSetToAndWraps) {
    seams::SetClock(5000);
    EXPECT_EQ(MillisecondsNow(), 5000);
    seams::AdvanceClock(16);
    EXPECT_EQ(MillisecondsNow(), 5016);
    seams::SetClock(INT32_MAX);
    seams::AdvanceClock(1);
    EXPECT_EQ(MillisecondsNow(), INT32_MIN);
}

TEST_F(TimingTest, RealClockStartsFarFromZeroAndRunsOn) {
    const int32_t first = MillisecondsNow();
    std::this_thread::sleep_for(milliseconds(20));
    const int32_t second = MillisecondsNow();
    // At least 12 days of play left before the 32-bit reading turns negative.
    EXPECT_GE(first, 1'000'000);
    EXPECT_LE(first, INT32_MAX - 12 * 24 * 3'600'000);
    EXPECT_GE(second - first, 20);
}

struct PeriodCase {
    double hertz;
    int periodMs;
};

std::ostream& operator<<(std::ostream& out, const PeriodCase& c) {
    return out << c.hertz << " Hz";
}

class TimerPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

INSTANTIATE_TEST_SUITE_P(Rates, TimerPeriodTest,
                         ::testing::Values(PeriodCase{60.0, 16}, PeriodCase{30.0, 33},
                                           PeriodCase{1000.0, 1}, PeriodCase{0.5, 2000}));

TEST_P(TimerPeriodTest, PeriodIsTruncatedMilliseconds) {
    const auto timer = TTimer::Create(GetParam().hertz);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->PeriodMs(), GetParam().periodMs);
}

TEST(TimerCreateTest, NoTimerAtRatesThatCannotTick) {
    for (double hertz : {0.0, -60.0, 2000.0}) {
        EXPECT_EQ(TTimer::Create(hertz), nullptr) << hertz;
    }
}

TEST_F(TimingTest, EachWaitTakesAtLeastOnePeriod) {
    const auto timer = TTimer::Create(30.0);
    ASSERT_NE(timer, nullptr);
    timer->Wait();
    const auto start = steady_clock::now();
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(timer->Wait(), 1);
    }
    // The first of the four may end on a tick that came just before the clock was read, so the
    // four cover at least three whole periods of 33 ms (taken at whole milliseconds).
    EXPECT_GE(steady_clock::now() - start, milliseconds(3 * 32));
}

TEST_F(TimingTest, MissedTicksAreNotCaughtUp) {
    const auto timer = TTimer::Create(60.0);
    ASSERT_NE(timer, nullptr);
    timer->Wait();
    std::this_thread::sleep_for(milliseconds(100));
    EXPECT_GE(timer->Wait(), 2);
    // The ticks queued during the stall made up that one wait; each further wait needs a new
    // tick, and ticks come at least 15 ms apart. The first may end on a tick that came just
    // before the clock was read; catching up would end all three at once.
    const auto start = steady_clock::now();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(timer->Wait(), 1);
    }
    EXPECT_GE(steady_clock::now() - start, milliseconds(15));
}

TEST_F(TimingTest, TicksTakenUpByInputQueriesStillEndTheNextWait) {
    const auto timer = TTimer::Create(60.0);
    ASSERT_NE(timer, nullptr);
    timer->Wait();
    std::this_thread::sleep_for(milliseconds(40));
    IsKeyDown(27);
    EXPECT_GE(timer->Wait(), 2);
}

TEST_F(TimingTest, WaitHandlesTheEventsThatCome) {
    const auto timer = TTimer::Create(60.0);
    ASSERT_NE(timer, nullptr);
    seams::PushKeyDown(37);
    timer->Wait();
    seams::PushCloseRequest();
    timer->Wait();
    EXPECT_EQ(KeyHitCount(37), 1);
    EXPECT_EQ(AppTerminateRequested(), 1);
}

TEST_F(TimingTest, PushedTicksEndTheWaitAndAllCount) {
    // A period of 2 s: no real tick comes in the test.
    const auto timer = TTimer::Create(0.5);
    ASSERT_NE(timer, nullptr);
    seams::PushTimerTick();
    seams::PushTimerTick();
    EXPECT_EQ(timer->Wait(), 2);
    seams::PushTimerTick();
    EXPECT_EQ(timer->Wait(), 1);
}

TEST_F(TimingTest, ScheduledFlipsComeOnePeriodApart) {
    ASSERT_EQ(OpenGraphics(Width, Height, 0, 20, 0), 1);
    const auto opened = steady_clock::now();
    FlipBuffers(-1);
    const auto first = steady_clock::now();
    FlipBuffers(-1);
    const auto second = steady_clock::now();
    // Slots at 50 and 100 ms after opening, however long presenting takes.
    EXPECT_GE(first - opened, milliseconds(45));
    EXPECT_GE(second - opened, milliseconds(95));
}

TEST(EndProgramTest, ClosesTheWindowAndExitsWithZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            OpenGraphics(64, 48, 0, 60, 0);
            EndProgram();
        },
        ::testing::ExitedWithCode(0), "");
}
