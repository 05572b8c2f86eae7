/*
 * Pins the random generator to a known sequence. The fixture reseeds with 0 before each test, and
 * the tests show that this gives the same state as an unseeded generator, so fixed draws can be
 * compared with known values. RandomRange draws doubles and RandomInt draws from an inclusive
 * integer range, and both take their bounds in either order. A death test runs in a fresh process
 * so that the unseeded state is seen before any other draw.
 */
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "gamelib/random.h"

namespace gamelib {
namespace {

// The range the tower-defence game draws its tile alphas from.
constexpr double AlphaLow = 0.8999999761581421;

// Rounds to the given number of decimal places so draws compare at four digits: for example,
// 0.94187 at 4 places gives round(9418.7) / 10000 = 0.9419.
double Rounded(double value, double places) {
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

class RandomTest : public ::testing::Test {
  protected:
    void SetUp() override { SeedRandom(0); }
};

TEST_F(RandomTest, AlphaDrawsFromTheDefaultState) {
    // Indexed from 1 so that draws[n] is the nth draw; element 0 stays unused.
    double draws[81] = {};
    for (int i = 1; i <= 80; ++i) {
        draws[i] = RandomRange(AlphaLow, 1.0);
    }
    EXPECT_EQ(Rounded(draws[1], 4), 0.9419);
    EXPECT_EQ(Rounded(draws[2], 4), 0.9213);
    EXPECT_EQ(Rounded(draws[3], 4), 0.9694);
    EXPECT_EQ(Rounded(draws[17], 4), 0.9633);
    EXPECT_EQ(Rounded(draws[48], 4), 0.9798);
    EXPECT_EQ(Rounded(draws[49], 4), 0.9306);
    // draws[80] goes through float, back to double for the subtraction, and to float again before
    // it is rounded.
    const auto topExitRow = static_cast<float>(static_cast<double>(static_cast<float>(draws[80])) -
                                               31 * 0.02631578966975212);
    EXPECT_EQ(Rounded(topExitRow, 4), 0.0906);
}

TEST_F(RandomTest, ThirdDrawFromTheDefaultStateIsTheHarvestFactor) {
    // These two draws only advance the state to the third.
    RandomRange(0.5, 1.5);
    RandomRange(0.5, 1.5);
    // Exact: keeping the low bits that a draw drops would move it by less than 10^-8.
    EXPECT_EQ(RandomRange(0.5, 1.5), 1.1942847133975238);
}

TEST_F(RandomTest, BoundsMayComeInEitherOrder) {
    const double forward = RandomRange(2.0, 4.0);
    // Reseeding restores the state, so the reversed bounds receive the very same draw and must
    // give the same value.
    SeedRandom(0);
    EXPECT_EQ(RandomRange(4.0, 2.0), forward);
    SeedRandom(0);
    const int32_t ascending = RandomInt(-3, 9);
    SeedRandom(0);
    EXPECT_EQ(RandomInt(9, -3), ascending);
}

TEST_F(RandomTest, RandomIntReachesBothEndsAndNothingOutside) {
    int counts[4] = {};
    // 4000 draws over four values average 1000 each; a floor of 800 for each value requires every
    // value to be reached, without demanding exact uniformity.
    for (int i = 0; i < 4000; ++i) {
        const int32_t value = RandomInt(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 3);
        ++counts[value];
    }
    for (int count : counts) {
        EXPECT_GT(count, 800);
    }
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 1000; ++i) {
        const int32_t value = RandomInt(-3, 0);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 0);
        sawLow = sawLow || value == -3;
        sawHigh = sawHigh || value == 0;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // Equal bounds leave a single possible value.
    EXPECT_EQ(RandomInt(5, 5), 5);
}

TEST_F(RandomTest, ExtremeBoundsStayInsideWithoutOverflow) {
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        // The span from INT32_MIN to INT32_MAX holds 2^32 values, more than an int32 can count,
        // yet the draws must still land on both sides of zero.
        const int32_t value = RandomInt(INT32_MIN, INT32_MAX);
        sawNegative = sawNegative || value < 0;
        sawPositive = sawPositive || value > 0;
        const int32_t high = RandomInt(INT32_MAX - 1, INT32_MAX);
        ASSERT_TRUE(high == INT32_MAX - 1 || high == INT32_MAX) << high;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST_F(RandomTest, SeedsThatGiveTheDefaultState) {
    const double first = RandomRange(AlphaLow, 1.0);
    // 0 and the modulus are the generator's fixed points; bit 31 is dropped before the test.
    for (int32_t seed : {0, 2147483647, 4660, INT32_MIN, static_cast<int32_t>(0x80001234)}) {
        SeedRandom(seed);
        EXPECT_EQ(RandomRange(AlphaLow, 1.0), first) << seed;
    }
    // 4661 lies next to 4660, which gives the default state, yet its first draw must differ.
    SeedRandom(4661);
    EXPECT_NE(RandomRange(AlphaLow, 1.0), first);
}

TEST(RandomDeathTest, UnseededGeneratorStartsFromTheDefaultState) {
    // A fresh process, so that no other test has drawn before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            for (int i = 0; i < 3; ++i) {
                // Each draw prints as a space and four decimals; the anchored pattern must match
                // the child's whole stderr.
                std::fprintf(stderr, " %.4f", RandomRange(AlphaLow, 1.0));
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^ 0\\.9419 0\\.9213 0\\.9694$");
}

} // namespace
} // namespace gamelib
