#pragma once
// The share of the 16 ms frame tick that one iteration takes.
#include <benchmark/benchmark.h>

namespace bench {

constexpr double kTickSeconds = 0.016;

// Reported as the counter "tick_fraction": seconds per iteration / 16 ms. The benchmark must use
// real time, which is what a tick is measured in.
inline void ReportTickFraction(benchmark::State& state) {
    // The counter's value times iterations, over the seconds taken, inverted.
    state.counters["tick_fraction"] = benchmark::Counter(
        kTickSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace bench
