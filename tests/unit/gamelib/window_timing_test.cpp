#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <thread>

#include "gamelib/input.h"
#include "gamelib/timing.h"
#include "tick_schedule.h"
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

TEST(TickScheduleTest, TicksComeAtWholePeriodsFromTheStartAndMissedOnesAreSkipped) {
    const gamelib::detail::TickSchedule schedule{milliseconds(1000), milliseconds(16)};
    struct Case {
        nanoseconds now;
        int64_t ticks;
        nanoseconds next;
    };
    const Case cases[] = {
        {milliseconds(990), 0, milliseconds(1016)},
        {milliseconds(1000), 0, milliseconds(1016)},
        {microseconds(1015999), 0, milliseconds(1016)},
        {milliseconds(1016), 1, milliseconds(1032)},
        // Woken late: the next tick keeps to the schedule.
        {microseconds(1016400), 1, milliseconds(1032)},
        // Several periods late: the ticks missed are not made up.
        {milliseconds(1100), 6, milliseconds(1112)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(schedule.TicksBy(c.now), c.ticks) << c.now.count();
        EXPECT_EQ(schedule.NextTickAfter(c.now), c.next) << c.now.count();
    }
}

TEST(SdlTimeoutTest, LeavesAMillisecondForSdlToOverrunAndUnderTwoToSleep) {
    // SDL may end its wait up to a millisecond past the timeout; what the timeout leaves of the
    // wait is slept without taking up events.
    for (nanoseconds left = -2ms; left <= 40ms; left += 37us) {
        const int timeout = gamelib::detail::SdlTimeoutWithin(left);
        if (timeout > 0) {
            EXPECT_LE(milliseconds(timeout) + 1ms, left) << left.count();
        }
        const nanoseconds slept = timeout > 0 ? left - milliseconds(timeout) : left;
        EXPECT_LT(slept, 2ms) << left.count();
    }
}

class ControlledTimingTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        seams::ControlFrameClock(milliseconds(5000));
    }
    static nanoseconds Now() { return seams::FrameClockNow(); }
};

TEST_F(ControlledTimingTest, EachWaitEndsAtTheNextTickAndAnOverrunAtTheOneAfterIt) {
    const auto timer = TTimer::Create(60.0);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Wait(), 1);
    EXPECT_EQ(Now(), milliseconds(5016));
    EXPECT_EQ(timer->Wait(), 1);
    EXPECT_EQ(Now(), milliseconds(5032));
    // A pass of 40 ms overruns the ticks at 5048 and 5064: the wait ends at 5080, not at once,
    // and the next one a whole period later.
    seams::AdvanceFrameClock(milliseconds(40));
    EXPECT_EQ(timer->Wait(), 3);
    EXPECT_EQ(Now(), milliseconds(5080));
    EXPECT_EQ(timer->Wait(), 1);
    EXPECT_EQ(Now(), milliseconds(5096));
}

TEST_F(ControlledTimingTest, ATickQueuedBeforeTheWaitCountsButDoesNotEndIt) {
    const auto timer = TTimer::Create(60.0);
    ASSERT_NE(timer, nullptr);
    seams::PushTimerTick();
    seams::PushKeyDown(37);
    EXPECT_EQ(timer->Wait(), 2);
    EXPECT_EQ(Now(), milliseconds(5016));
    EXPECT_EQ(KeyHitCount(37), 1);
}

TEST_F(TimingTest, AWaitThatHadItsTickEndsWithTheNextNewEvent) {
    // A period of 100 s: no real tick comes in the test.
    const auto timer = TTimer::Create(0.01);
    ASSERT_NE(timer, nullptr);
    seams::PushTimerTick();
    std::thread presser([] {
        std::this_thread::sleep_for(milliseconds(50));
        seams::PushKeyDown(37);
    });
    const int ticks = timer->Wait();
    presser.join();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(IsKeyDown(37), 1);
}

TEST_F(TimingTest, ATickPushedDuringTheWaitEndsIt) {
    const auto timer = TTimer::Create(0.01);
    ASSERT_NE(timer, nullptr);
    std::thread ticker([] {
        std::this_thread::sleep_for(milliseconds(20));
        seams::PushTimerTick();
    });
    const int ticks = timer->Wait();
    ticker.join();
    EXPECT_EQ(ticks, 1);
}

TEST_F(ControlledTimingTest, ScheduledFlipsSleepToTheirSlotAndALateOneStartsTheScheduleAgain) {
    ASSERT_EQ(OpenGraphics(Width, Height, 0, 20, 0), 1);
    FlipBuffers(-1);
    EXPECT_EQ(Now(), milliseconds(5050));
    FlipBuffers(-1);
    EXPECT_EQ(Now(), milliseconds(5100));
    seams::AdvanceFrameClock(milliseconds(130));
    FlipBuffers(-1);
    EXPECT_EQ(Now(), milliseconds(5230));
    FlipBuffers(-1);
    EXPECT_EQ(Now(), milliseconds(5280));
}

TEST_F(ControlledTimingTest, ImmediateFlipsNeverSleep) {
    ASSERT_EQ(OpenGraphics(Width, Height, 0, 20, 0), 1);
    for (int i = 0; i < 3; ++i) {
        FlipBuffers(0);
    }
    EXPECT_EQ(Now(), milliseconds(5000));
    FlipBuffers(-1);
    EXPECT_EQ(Now(), milliseconds(5050));
}
