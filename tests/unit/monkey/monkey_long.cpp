// monkey_long GAME PASSES [SEED]: monkey play of "mazorb" or "ruttenfort" for PASSES passes;
// prints the passes run and the number of failures, and exits with 1 when there were any.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "mazorb_monkey.h"
#include "monkey_report.h"
#include "ruttenfort_monkey.h"

namespace {

constexpr uint32_t kDefaultSeed = 20240607;

int Usage() {
    std::fprintf(stderr, "usage: monkey_long mazorb|ruttenfort PASSES [SEED]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        return Usage();
    }
    const std::string game = argv[1];
    const int64_t passes = std::strtoll(argv[2], nullptr, 10);
    const auto seed =
        argc == 4 ? static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)) : kDefaultSeed;
    if (passes < 0) {
        return Usage();
    }
    monkey::MonkeyReport report;
    if (game == "mazorb") {
        report = monkey::RunMazorbMonkey(seed, passes);
    } else if (game == "ruttenfort") {
        report = monkey::RunRuttenfortMonkey(seed, passes);
    } else {
        return Usage();
    }
    std::printf("%s %s", game.c_str(), report.Summary().c_str());
    return report.failures == 0 ? 0 : 1;
}
