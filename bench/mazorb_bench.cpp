// One pass of play in the window's drawing, without the wait for the timer.
#include <benchmark/benchmark.h>

#include "game.h"
#include "gamelib/graphics.h"
#include "globals.h"
#include "tick.h"

namespace {

// The ball is put back at its start before every pass, where it eats no dot and misses the
// paddle: every pass draws the full grid of dots and does the same work.
void BM_MazorbPass(benchmark::State& state) {
    const auto timer = mazorb::Startup();
    const float startX = mazorb::BallX;
    const float startY = mazorb::BallY;
    const float speedX = mazorb::BallSpeedX;
    const float speedY = mazorb::BallSpeedY;
    for (auto _ : state) {
        mazorb::BallX = startX;
        mazorb::BallY = startY;
        mazorb::BallSpeedX = speedX;
        mazorb::BallSpeedY = speedY;
        benchmark::DoNotOptimize(mazorb::PlayPass());
        gamelib::FlipBuffers(0);
    }
    if (mazorb::Score != 0) {
        state.SkipWithError("the ball ate a dot: the passes were not all alike");
    }
    bench::ReportTickFraction(state);
}
BENCHMARK(BM_MazorbPass)->UseRealTime();

} // namespace
