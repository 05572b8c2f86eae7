// The pace of the frame timer: passes a second of a loop that only waits, and of one whose work
// overruns the tick. The games' speed is their pass rate, at most 62.5 a second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "gamelib/graphics.h"
#include "gamelib/timing.h"

namespace {

void ReportPassRate(benchmark::State& state) {
    state.counters["passes_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TimerPasses(benchmark::State& state) {
    gamelib::OpenGraphics(64, 48, 0, 60, 0);
    const auto timer = gamelib::TTimer::Create(60.0);
    const auto work = std::chrono::milliseconds(state.range(0));
    timer->Wait();
    for (auto _ : state) {
        std::this_thread::sleep_for(work);
        timer->Wait();
    }
    ReportPassRate(state);
}
// No work: one pass a tick. 20 ms of work: the tick at 16 ms is missed, the pass goes on with
// the one at 32 ms.
BENCHMARK(BM_TimerPasses)->Arg(0)->Arg(20)->UseRealTime()->MinTime(5.0);

} // namespace
