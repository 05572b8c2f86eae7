/*
 * Tests PassDay and its helpers on a fresh or hand-set GameState. The cases cover the day's drying
 * from temperature and weather, leap years, the calendar's roll-over, seeded weather and
 * temperature draws, and the limits on year and temperature. They also cover soaking by rain or
 * snow, withering, growth and the empty field. Tests that print run through PassDayPrinting, so
 * their output is checked as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "day.h"
#include "gamelib/random.h"

namespace furrowdale {
namespace {

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// Runs one day and returns what it printed.
std::string PassDayPrinting(GameState& state) {
    ::testing::internal::CaptureStdout();
    PassDay(state);
    return ::testing::internal::GetCapturedStdout();
}

TEST(DailyDrying, FollowsTemperatureAndWeather) {
    struct Case {
        int32_t temperature, weather;
        double drying;
    };
    // At or below 0 degrees the drying is 1.0 for either weather; the 10-degree case checks an
    // unrounded fraction.
    const Case cases[] = {{0, 1, 1.0},
                          {0, 2, 1.0},
                          {-5, 1, 1.0},
                          {12, 1, 1.6},
                          {24, 2, 2.2},
                          {30, 1, 4.75},
                          {10, 1, 1.4166666666666667}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(DailyDrying(c.temperature, c.weather), c.drying)
            << c.temperature << ", " << c.weather;
    }
}

TEST(DailyDrying, SumIsStoredInSinglePrecision) {
    GameState state;
    state.Temperature = 10;
    PassDay(state);
    // Dryness is a float, so the day's drying is compared only after rounding to single precision.
    EXPECT_EQ(state.Dryness, 1.41666663f);
}

TEST(IsLeapYear, EveryFourthYearCenturiesIncluded) {
    EXPECT_EQ(IsLeapYear(2012), 1);
    EXPECT_EQ(IsLeapYear(2013), 0);
    EXPECT_EQ(IsLeapYear(2100), 1);
}

TEST(PassDay, MovesTheCalendar) {
    struct Date {
        int32_t day, month, year;
    };
    struct Case {
        Date before, after;
    };
    // Covers each kind of month end, February in leap and plain years, the year's end, and a year
    // already at kIntMax.
    const Case cases[] = {
        {{1, 1, 2012}, {2, 1, 2012}},         {{31, 1, 2012}, {1, 2, 2012}},
        {{28, 2, 2012}, {29, 2, 2012}},       {{29, 2, 2012}, {1, 3, 2012}},
        {{28, 2, 2013}, {1, 3, 2013}},        {{30, 4, 2012}, {1, 5, 2012}},
        {{31, 12, 2012}, {1, 1, 2013}},       {{28, 2, 2100}, {29, 2, 2100}},
        {{31, 12, kIntMax}, {1, 1, kIntMax}}, // the year stops at the largest int
    };
    for (const Case& c : cases) {
        GameState state;
        state.Day = c.before.day;
        state.Month = c.before.month;
        state.Year = c.before.year;
        PassDay(state);
        EXPECT_EQ(state.Day, c.after.day) << c.before.day << "." << c.before.month;
        EXPECT_EQ(state.Month, c.after.month) << c.before.day << "." << c.before.month;
        EXPECT_EQ(state.Year, c.after.year) << c.before.day << "." << c.before.month;
    }
}

TEST(PassDay, DrawsWeatherAndTemperatureFromTheFixedStart) {
    gamelib::SeedRandom(4660);
    GameState state;
    const int32_t temperatures[] = {-1, -2, -3, -3, -2, -2, -2, -2, -2, -1};
    for (int day = 1; day <= 10; ++day) {
        EXPECT_EQ(PassDayPrinting(state), "") << "day " << day;
        EXPECT_EQ(state.Temperature, temperatures[day - 1]) << "day " << day;
        EXPECT_EQ(state.Weather, day <= 5 ? 1 : 2) << "day " << day;
    }
    // Every temperature here is at or below 0, so each day adds 1.0 and ten days give 10.
    EXPECT_EQ(state.Dryness, 10.0f);
}

TEST(PassDay, TemperatureStopsAtTheSmallestInt) {
    // The first five days change the temperature by -1, -1, -1, 0 and +1.
    gamelib::SeedRandom(4660);
    GameState state;
    state.Temperature = kIntMin + 1;
    for (int day = 1; day <= 5; ++day) {
        PassDay(state);
    }
    // Starting at kIntMin + 1, the three drops stop at kIntMin, 0 keeps it there and +1 returns it
    // to kIntMin + 1; a wrap would end elsewhere.
    EXPECT_EQ(state.Temperature, kIntMin + 1);
}

// Weather 3 sets Dryness to 0 even at 30 degrees and 50 dryness, and the crop still ages by one.
TEST(PassDay, RainOrSnowSoaksTheSoilSoNothingWithers) {
    GameState state;
    state.Weather = 3;
    state.Temperature = 30;
    state.Dryness = 50.0f;
    state.Planted = 1;
    state.CropAge = 5;
    EXPECT_EQ(PassDayPrinting(state), "");
    EXPECT_EQ(state.Dryness, 0.0f);
    EXPECT_EQ(state.Planted, 1);
    EXPECT_EQ(state.CropAge, 6);
}

TEST(PassDay, CropWithersOnlyAboveItsDryness) {
    struct Case {
        int32_t kind;
        float dryness; // before a day that adds exactly 1
        bool withers;
    };
    // With exactly 1 added, salad withers only above 12, carrots only above 22 and kind 3 only
    // above 17; 11 + 1 = 12 survives, while 11.5 + 1 = 12.5 withers.
    const Case cases[] = {{1, 11.0f, false}, {1, 11.5f, true},  {2, 21.0f, false},
                          {2, 21.5f, true},  {3, 16.0f, false}, {3, 16.5f, true}};
    for (const Case& c : cases) {
        GameState state;
        state.Temperature = -1;
        state.Dryness = c.dryness;
        state.Planted = c.kind;
        state.CropAge = 3;
        EXPECT_EQ(PassDayPrinting(state), c.withers ? "Your crops have withered.\n" : "")
            << c.kind << " at " << c.dryness;
        EXPECT_EQ(state.Planted, c.withers ? 0 : c.kind);
        EXPECT_EQ(state.CropAge, c.withers ? 0 : 4);
    }
}

TEST(PassDay, FullyGrownCropSaysSoEveryDay) {
    GameState state;
    state.Planted = 2;
    state.CropAge = 59;
    for (int day = 1; day <= 3; ++day) {
        // Dryness is cleared each day, so withering cannot end the run.
        state.Dryness = 0.0f;
        EXPECT_EQ(PassDayPrinting(state), "Your crops are fully grown!\n") << "day " << day;
        // Carrots stop at age 60, and the message repeats on every day after.
        EXPECT_EQ(state.CropAge, 60);
    }
}

TEST(PassDay, EmptyFieldStaysAtAgeZero) {
    GameState state;
    state.Dryness = 100.0f;
    EXPECT_EQ(PassDayPrinting(state), "");
    EXPECT_EQ(state.CropAge, 0);
}

} // namespace
} // namespace furrowdale
