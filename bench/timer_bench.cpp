// The pace of the frame timer: how late a wait wakes after its tick, and passes a second of a
// loop that only waits, of loops whose work nearly fills the tick, and of one whose work overruns
// it. The games' speed is their pass rate, at most 62.5 a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "gamelib/graphics.h"
#include "gamelib/timing.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

void ReportPassRate(benchmark::State& state) {
    state.counters["passes_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The sample at the given share of the way up the sorted samples.
double Percentile(const std::vector<double>& sorted, double share) {
    return sorted[static_cast<size_t>(share * static_cast<double>(sorted.size() - 1))];
}

void ReportLateness(benchmark::State& state, std::vector<double> lateMs) {
    std::sort(lateMs.begin(), lateMs.end());
    state.counters["late_median_ms"] = Percentile(lateMs, 0.5);
    state.counters["late_p99_ms"] = Percentile(lateMs, 0.99);
}

void BM_TimerWakeLateness(benchmark::State& state) {
    gamelib::OpenGraphics(64, 48, 0, 60, 0);
    // The timer's ticks count from its creation, which these two readings enclose closely.
    const Clock::time_point before = Clock::now();
    const auto timer = gamelib::TTimer::Create(60.0);
    const Clock::time_point start = before + (Clock::now() - before) / 2;
    const auto period = std::chrono::milliseconds(timer->PeriodMs());
    std::vector<double> lateMs;
    for (auto _ : state) {
        timer->Wait();
        // A wait without work ends after one tick: the wake lies that far past a whole period.
        lateMs.push_back(Milliseconds((Clock::now() - start) % period).count());
    }
    ReportLateness(state, std::move(lateMs));
}
BENCHMARK(BM_TimerWakeLateness)->UseRealTime()->MinTime(10.0);

// A pass's work, computed rather than slept: a sleep would add the system's wake latency to it.
void Work(std::chrono::microseconds work) {
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < work) {
    }
}

void BM_TimerPasses(benchmark::State& state) {
    gamelib::OpenGraphics(64, 48, 0, 60, 0);
    const auto timer = gamelib::TTimer::Create(60.0);
    const auto work = std::chrono::microseconds(state.range(0));
    timer->Wait();
    for (auto _ : state) {
        Work(work);
        timer->Wait();
    }
    ReportPassRate(state);
}
// No work: one pass a tick. 15 and 15.5 ms of work: one pass a tick as long as the wait wakes
// in time for the work to end before the next tick. 20 ms: the tick at 16 ms is missed, the pass
// goes on with the one at 32 ms.
BENCHMARK(BM_TimerPasses)
    ->ArgName("work_us")
    ->Arg(0)
    ->Arg(15000)
    ->Arg(15500)
    ->Arg(20000)
    ->UseRealTime()
    ->MinTime(5.0);

} // namespace
