#include <chrono>
#include <optional>
#include <random>

#include "gamelib/testing.h"
#include "gamelib/timing.h"

namespace gamelib {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Readings start at a random point between about 17 minutes and 11.6 days, so that they differ
// from run to run and, with at most 2^31 - 1, stay positive for more than 12 days of play.
constexpr int32_t LowestStart = 1'000'000;
constexpr int32_t HighestStart = 1'000'000'000;

int32_t RandomStart() {
    std::random_device entropy;
    return std::uniform_int_distribution<int32_t>(LowestStart, HighestStart)(entropy);
}

struct RealClock {
    SteadyClock::time_point start = SteadyClock::now();
    int32_t offset = RandomStart();
};

const RealClock& Real() {
    static const RealClock clock;
    return clock;
}

std::optional<int32_t> controlled;

// 32-bit reading of any 64-bit count, wrapping as the clock does.
int32_t Wrapped(int64_t ms) {
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

} // namespace

int32_t MillisecondsNow() {
    if (controlled) {
        return *controlled;
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - Real().start);
    return Wrapped(Real().offset + elapsed.count());
}

namespace testing {

void SetClock(int32_t ms) {
    controlled = ms;
}

void AdvanceClock(int32_t ms) {
    controlled = Wrapped(int64_t{MillisecondsNow()} + ms);
}

void UseRealClock() {
    controlled.reset();
}

} // namespace testing
} // namespace gamelib
