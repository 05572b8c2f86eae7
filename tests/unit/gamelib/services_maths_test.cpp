/*
 * Checks the degree-based trigonometry, float and integer helpers, truncation and wrapping
 * arithmetic against exact expected values. Most tests loop over a table of cases and stream the
 * input into the failure message.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "gamelib/maths.h"

namespace gamelib {
namespace {

struct Angle {
    double degrees;
    double sine;
    double cosine;
};

TEST(Trigonometry, ExactAtEveryMultipleOfNinetyDegrees) {
    // EXPECT_EQ allows no residue at all, for positive, negative and large angles alike; 1e6 + 170
    // is 2778 whole turns plus 90 degrees, so sine 1 and cosine 0.
    const Angle cases[] = {
        {0, 0, 1},    {90, 1, 0},    {180, 0, -1}, {270, -1, 0},      {360, 0, 1},
        {450, 1, 0},  {720, 0, 1},   {-90, -1, 0}, {-180, 0, -1},     {-270, 1, 0},
        {-360, 0, 1}, {-450, -1, 0}, {3600, 0, 1}, {1e6 + 170, 1, 0},
    };
    for (const Angle& a : cases) {
        EXPECT_EQ(SinDeg(a.degrees), a.sine) << a.degrees;
        EXPECT_EQ(CosDeg(a.degrees), a.cosine) << a.degrees;
    }
}

TEST(Trigonometry, OtherAnglesInDegrees) {
    EXPECT_DOUBLE_EQ(SinDeg(30), 0.5);
    EXPECT_DOUBLE_EQ(CosDeg(60), 0.5);
    EXPECT_DOUBLE_EQ(SinDeg(-45), -std::sqrt(0.5));
    EXPECT_NEAR(CosDeg(405), std::sqrt(0.5), 1e-15);
    // sin(90.5°) equals cos(0.5°), so the expected value comes straight from std::cos in radians.
    EXPECT_DOUBLE_EQ(SinDeg(90.5), std::cos(0.5 * M_PI / 180));
}

TEST(Trigonometry, ArcTangentFromMinus180To180) {
    EXPECT_EQ(ATan2Deg(1, 0), 90.0);
    EXPECT_EQ(ATan2Deg(-1, 0), -90.0);
    EXPECT_EQ(ATan2Deg(0, -1), 180.0);
    // With x = -1, the sign of a zero y chooses the side: -0.0 gives -180 and +0 gives 180.
    EXPECT_EQ(ATan2Deg(-0.0, -1), -180.0);
    EXPECT_EQ(ATan2Deg(0, 1), 0.0);
    EXPECT_DOUBLE_EQ(ATan2Deg(1, 1), 45.0);
    EXPECT_DOUBLE_EQ(ATan2Deg(-1, -1), -135.0);
}

TEST(FloatMaths, RootPowerModuloAndBounds) {
    EXPECT_EQ(SquareRoot(2.25), 1.5);
    EXPECT_EQ(Power(12, 2), 144.0);
    EXPECT_EQ(Power(2, -1), 0.5);
    EXPECT_EQ(FloatMod(7.5, 2), 1.5);
    // The result keeps the dividend's sign: -7.5 mod 2 is -1.5, while 7.5 mod -2 is 1.5.
    EXPECT_EQ(FloatMod(-7.5, 2), -1.5);
    EXPECT_EQ(FloatMod(7.5, -2), 1.5);
    EXPECT_EQ(AbsFloat(-2.5), 2.5);
    EXPECT_EQ(MinFloat(-1, 2), -1.0);
    EXPECT_EQ(MaxFloat(-1, 2), 2.0);
    EXPECT_EQ(AbsInt(-7), 7);
    EXPECT_EQ(AbsInt(7), 7);
    EXPECT_EQ(MinInt(3, -4), -4);
}

TEST(IntegerMaths, SmallestIntHasNoLargerAbsoluteValue) {
    // Negating INT32_MIN has no 32-bit result, so AbsInt gives it back unchanged.
    EXPECT_EQ(AbsInt(INT32_MIN), INT32_MIN);
}

struct Truncation {
    double value;
    int32_t truncated;
};

TEST(TruncateToInt, TowardZeroAndSaturatingOutsideTheIntRange) {
    // The fraction is dropped toward zero, so -2.7 gives -2 and -0.5 gives 0. 180 - 6 x 31.0 is
    // exactly -6. Values past either int32 end, infinity included, clamp to that end, and NaN
    // gives 0.
    const Truncation cases[] = {
        {359.99999, 359},
        {-2.7, -2},
        {2.7, 2},
        {-0.5, 0},
        {180 - 6 * 31.0, -6},
        {2147483647.9, INT32_MAX},
        {-2147483648.9, INT32_MIN},
        {2147483648.0, INT32_MAX},
        {1e300, INT32_MAX},
        {-2147483649.0, INT32_MIN},
        {-std::numeric_limits<double>::infinity(), INT32_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Truncation& t : cases) {
        EXPECT_EQ(TruncateToInt(t.value), t.truncated) << t.value;
    }
}

TEST(WrappingArithmetic, SumsAndDifferencesWrapInsteadOfOverflowing) {
    EXPECT_EQ(AddLong(40, 2), 42);
    EXPECT_EQ(AddLong(INT64_MAX, 1), INT64_MIN);
    // WrapAdd and WrapSub wrap at 32 bits in both directions, as AddLong does at 64.
    EXPECT_EQ(WrapAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(WrapAdd(-5, 3), -2);
    EXPECT_EQ(WrapSub(INT32_MIN, 1), INT32_MAX);
    EXPECT_EQ(WrapSub(5, 8), -3);
    // A clock reading after the wrap still lies 16 ms past one taken before it.
    EXPECT_EQ(WrapSub(WrapAdd(INT32_MAX, 10), INT32_MAX - 6), 16);
}

} // namespace
} // namespace gamelib
