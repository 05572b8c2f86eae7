/*
 * Tests furrowdale's commands by feeding lowercased, space-split lines through RunCommand with
 * standard output captured, then checking the replies and the GameState left behind. Harvest tests
 * reseed the random generator with the same value before each run, so the price factor stays
 * fixed. The sleep test puts a ready answer on standard input, so a question asked there would
 * change the reply.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>

#include "commands.h"
#include "gamelib/random.h"
#include "reports.h"

namespace furrowdale {
namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// Answers one command line, as the command loop does, and returns the replies.
std::string Answer(GameState& state, const gamelib::String& line) {
    // Lowercased before splitting, so upper-case input still matches the commands.
    state.Words = gamelib::SplitString(gamelib::ToLowerCase(line), " ");
    ::testing::internal::CaptureStdout();
    RunCommand(state);
    return ::testing::internal::GetCapturedStdout();
}

// 11, 21, 22 and 23 all take th, so only the numbers 1, 2 and 3 themselves get other suffixes.
TEST(OrdinalSuffix, OnlyTheFirstThreeDaysDiffer) {
    const struct {
        int32_t day;
        const char* suffix;
    } cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"}, {11, "th"},
                 {21, "th"}, {22, "th"}, {23, "th"}, {31, "th"}};
    for (const auto& c : cases) {
        EXPECT_EQ(OrdinalSuffix(c.day), c.suffix) << c.day;
    }
}

// Weather 3 rains at 1 degree and snows at 0, so rain needs a temperature above zero.
TEST(Report, WeatherNamesRainOnlyAboveFreezing) {
    const struct {
        int32_t weather, temperature;
        const char* reply;
    } cases[] = {{1, 0, "It's sunny outside."},
                 {2, 0, "The sky is cloudy."},
                 {3, 1, "It rains outside."},
                 {3, 0, "It snows outside."}};
    for (const auto& c : cases) {
        GameState state;
        state.Weather = c.weather;
        state.Temperature = c.temperature;
        EXPECT_EQ(Report(state, "weather"), c.reply) << c.weather << ", " << c.temperature;
    }
}

// One short of 600 leaves the money and seeds untouched; exactly 600 buys one seed of the first
// kind and leaves nothing.
TEST(Buy, NeedsTheFullPrice) {
    GameState state;
    state.Money = 599;
    EXPECT_EQ(Answer(state, "buy saladseeds"), "You need at least $600.\n");
    EXPECT_EQ(state.Money, 599);
    EXPECT_EQ(state.Seeds[0], 0);
    state.Money = 600;
    EXPECT_EQ(Answer(state, "buy saladseeds"), "Bought Seeds.\n");
    EXPECT_EQ(state.Money, 0);
    EXPECT_EQ(state.Seeds[0], 1);
}

TEST(Plant, WithoutACropWordPlantsNothing) {
    GameState state;
    state.Seeds = {1, 1, 1};
    // The missing crop word shows up as an empty name in the reply.
    EXPECT_EQ(Answer(state, "plant"), "I don't have .\n");
    EXPECT_EQ(state.Planted, 0);
    EXPECT_EQ(state.Seeds, (std::array<int32_t, 3>{1, 1, 1}));
}

TEST(Harvest, OnThePlantingDayPaysAsAOneDayCrop) {
    gamelib::SeedRandom(4660); // the first factor is 0.91898872...
    GameState state;
    Answer(state, "buy saladseeds");
    Answer(state, "plant salad");
    EXPECT_EQ(Answer(state, "harvest"),
              "You harvest the salad.\nYou sell the harvest for $36759.\n");
    EXPECT_EQ(state.Money, 400 + 36759);
    EXPECT_EQ(state.Planted, 0);
    EXPECT_EQ(state.CropAge, 0);
}

TEST(Harvest, PaysThePriceTimesTheWholeDaysQuotient) {
    // Each from the seeded factor 0.91898872...; a fractional quotient would pay more.
    struct Case {
        int32_t kind, age;
        const char* reply;
    };
    // Each payout is the quotient times 1000 for salad or 1500 for carrots times the factor,
    // truncated; 13 × 1000 × 0.918988... = 11946.85 gives 11946.
    const Case cases[] = {
        {1, 3, "You harvest the salad.\nYou sell the harvest for $11946.\n"},   // 40 div 3 = 13
        {1, 14, "You harvest the salad.\nYou sell the harvest for $1837.\n"},   // 40 div 14 = 2
        {1, 21, "You harvest the salad.\nYou sell the harvest for $918.\n"},    // 40 div 21 = 1
        {2, 7, "You harvest the carrots.\nYou sell the harvest for $11027.\n"}, // 60 div 7 = 8
    };
    for (const Case& c : cases) {
        gamelib::SeedRandom(4660);
        GameState state;
        state.Planted = c.kind;
        state.CropAge = c.age;
        EXPECT_EQ(Answer(state, "harvest"), c.reply) << c.kind << " at " << c.age;
    }
}

// Adding 918 to kIntMax - 100 would pass the largest int, so the money stops at kIntMax instead of
// wrapping.
TEST(Harvest, MoneyStopsAtTheLargestInt) {
    gamelib::SeedRandom(4660);
    GameState state;
    state.Money = kIntMax - 100;
    state.Planted = 1;
    state.CropAge = 40;
    EXPECT_EQ(Answer(state, "harvest"), "You harvest the salad.\nYou sell the harvest for $918.\n");
    EXPECT_EQ(state.Money, kIntMax);
}

TEST(Sleep, WithAnythingButWithWifeAsksNothingAndSleepsOneDay) {
    // An answer waits on the console, so that a question asked by mistake shows in the replies.
    char answer[] = "yes\n";
    std::FILE* const console = stdin;
    for (const char* line : {"sleep with pig", "sleep beside wife"}) {
        // The size leaves out the array's terminating NUL, so the stream holds just the answer
        // line.
        stdin = fmemopen(answer, sizeof answer - 1, "r");
        GameState state;
        EXPECT_EQ(Answer(state, line), "You sleep for 1 day(s).\n") << line;
        EXPECT_EQ(state.Day, 2) << line;
        std::fclose(stdin);
    }
    stdin = console;
}

TEST(RepeatDays, RunsExactlyTheCountedDays) {
    // Zero and negative counts run nothing; kIntMax runs all its days, counted in 64 bits.
    const int32_t counts[] = {-2, 0, 1, 3, kIntMax};
    for (int32_t n : counts) {
        int64_t days = 0;
        RepeatDays(n, [&days] { ++days; });
        EXPECT_EQ(days, n > 0 ? n : 0) << n;
    }
}

} // namespace
} // namespace furrowdale
