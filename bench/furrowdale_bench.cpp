// The day procedure: how many days the farm passes in a second.
#include <benchmark/benchmark.h>

#include "day.h"
#include "game_state.h"
#include "gamelib/random.h"

namespace {

// An empty field: no day prints anything, so the console costs nothing here.
void BM_FurrowdalePassDay(benchmark::State& state) {
    gamelib::SeedRandom(1);
    furrowdale::GameState farm;
    for (auto _ : state) {
        furrowdale::PassDay(farm);
        benchmark::DoNotOptimize(farm);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items_per_second = days per second");
}
BENCHMARK(BM_FurrowdalePassDay);

} // namespace
