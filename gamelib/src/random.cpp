#include "gamelib/random.h"

#include <algorithm>

namespace gamelib {
namespace {

constexpr int32_t DefaultState = 4660;
constexpr int32_t Modulus = 2147483647;
constexpr int32_t Multiplier = 48271;
// Schrage's decomposition of the modulus: Modulus = Multiplier * Quotient + Remainder, which
// keeps every product of a step inside 32 bits.
constexpr int32_t Quotient = 44488;
constexpr int32_t Remainder = 3399;

int32_t state = DefaultState;

int32_t Step() {
    state = Multiplier * (state % Quotient) - Remainder * (state / Quotient);
    if (state < 0) {
        state += Modulus;
    }
    return state;
}

// A draw in [0, 1) from two steps: bits 2 to 28 of the first and bits 3 to 28 of the second.
double Draw() {
    const int32_t high = Step() & 0x1FFFFFFC;
    const int32_t low = Step() & 0x1FFFFFF8;
    return (high + low / 134217728.0) / 536870912.0;
}

} // namespace

void SeedRandom(int32_t seed) {
    state = seed & 0x7FFFFFFF;
    if (state == 0 || state == Modulus) {
        state = DefaultState;
    }
}

double RandomRange(double a, double b) {
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    return lo + Draw() * (hi - lo);
}

int32_t RandomInt(int32_t a, int32_t b) {
    const int64_t lo = std::min(a, b);
    const int64_t hi = std::max(a, b);
    // The count of values and the offset can exceed the int range for extreme bounds; the sum
    // never exceeds hi.
    const auto offset = static_cast<int64_t>(Draw() * static_cast<double>(hi - lo + 1));
    return static_cast<int32_t>(lo + offset);
}

} // namespace gamelib
