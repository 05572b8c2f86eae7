#pragma once
#include <cstdint>

namespace gamelib {

// One Park-Miller generator per process (multiplier 48271), state 4660 until seeded.
void SeedRandom(int32_t seed);
// lo + u * (hi - lo) with lo, hi the smaller and larger bound and u in [0, 1).
double RandomRange(double a, double b);
// Both bounds included.
int32_t RandomInt(int32_t a, int32_t b);

} // namespace gamelib
