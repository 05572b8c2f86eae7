/*
 * Degree-based trigonometry and small float and integer helpers for the games. Sine and cosine
 * return exact values at multiples of 90 degrees. The integer sums wrap around through unsigned
 * arithmetic instead of overflowing.
 */
#include "gamelib/maths.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace gamelib {
namespace {

double ToRadians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Quarter turns 0 to 3 when degrees is an exact multiple of 90, else -1: the games draw circles
// from these angles and need 0, 1 and -1 exactly there.
int QuarterTurns(double degrees) {
    const double reduced = std::fmod(degrees, 360.0);
    // NaN and infinities fail this test as well, since fmod gives NaN for them, so they go to
    // std::sin and std::cos.
    if (std::fmod(reduced, 90.0) != 0.0) {
        return -1;
    }
    // reduced keeps the sign of degrees: -90 gives quarters -1, and the final modulo turns that
    // into 3, so SinDeg(-90) is exactly -1.
    const int quarters = static_cast<int>(reduced / 90.0);
    return (quarters % 4 + 4) % 4;
}

} // namespace

double SinDeg(double degrees) {
    static constexpr double Exact[] = {0.0, 1.0, 0.0, -1.0};
    const int quarters = QuarterTurns(degrees);
    return quarters < 0 ? std::sin(ToRadians(degrees)) : Exact[quarters];
}

double CosDeg(double degrees) {
    static constexpr double Exact[] = {1.0, 0.0, -1.0, 0.0};
    const int quarters = QuarterTurns(degrees);
    return quarters < 0 ? std::cos(ToRadians(degrees)) : Exact[quarters];
}

double ATan2Deg(double y, double x) {
    // The result lies between -180 and 180 degrees.
    return std::atan2(y, x) * 180.0 / std::numbers::pi;
}

double SquareRoot(double x) {
    return std::sqrt(x);
}

double Power(double x, double y) {
    return std::pow(x, y);
}

double FloatMod(double a, double b) {
    return std::fmod(a, b);
}

double AbsFloat(double x) {
    return std::fabs(x);
}

double MinFloat(double a, double b) {
    // When either argument is NaN the comparison fails and b is returned.
    return a < b ? a : b;
}

double MaxFloat(double a, double b) {
    return a > b ? a : b;
}

int32_t AbsInt(int32_t x) {
    // Through unsigned, so that the smallest int stays itself instead of overflowing.
    return x < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(x)) : x;
}

int32_t MinInt(int32_t a, int32_t b) {
    return a < b ? a : b;
}

int64_t AddLong(int64_t a, int64_t b) {
    // Wraps modulo 2^64 instead of overflowing; from C++20 on, the conversion back to a signed
    // type is modular.
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

int32_t WrapAdd(int32_t a, int32_t b) {
    // E.g. WrapAdd(2147483647, 1) gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

} // namespace gamelib
