#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace gamelib {

double SinDeg(double degrees);
double CosDeg(double degrees);
// Degrees from -180 to 180.
double ATan2Deg(double y, double x);
double SquareRoot(double x);
double Power(double x, double y);
// Remainder with the sign of a.
double FloatMod(double a, double b);
double AbsFloat(double x);
double MinFloat(double a, double b);
double MaxFloat(double a, double b);
int32_t AbsInt(int32_t x);
int32_t MinInt(int32_t a, int32_t b);
// Toward zero; values beyond the int range (and NaN) saturate instead of being undefined.
// Inline: the games call it in their innermost loops.
inline int32_t TruncateToInt(double x) {
    constexpr double Above = 2147483648.0;
    if (std::isnan(x)) {
        return 0;
    }
    if (x >= Above) {
        return std::numeric_limits<int32_t>::max();
    }
    if (x <= -Above - 1.0) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(x);
}
int64_t AddLong(int64_t a, int64_t b);
// 32-bit sums and differences that wrap modulo 2^32 instead of overflowing.
int32_t WrapAdd(int32_t a, int32_t b);
int32_t WrapSub(int32_t a, int32_t b);

} // namespace gamelib
