// Feeds arbitrary bytes to furrowdale's commands as its console input, from a fresh farm and the
// generator's default state, and checks the farm's invariants after every command.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "commands.h"
#include "game_state.h"
#include "gamelib/random.h"
#include "gamelib/testing.h"

namespace {

using furrowdale::GameState;

// Every day slept runs the whole day procedure, and one "sleep" may ask for 2^31 days. Inputs
// that would sleep more than this many days in all are skipped so that each run stays short.
constexpr int64_t MaxDaysSlept = 100000;

struct InputEnded {};

[[noreturn]] void ThrowInputEnded() {
    throw InputEnded{};
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The days a line asks for when it is a "sleep" with exactly one more word, else 0. Lower-casing
// beyond ASCII cannot make "sleep" or a count, so the raw bytes give the game's own reading.
int64_t DaysAsked(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const std::size_t blank = line.find(' ');
    if (blank != 5 || line.find(' ', blank + 1) != std::string_view::npos) {
        return 0;
    }
    for (std::size_t i = 0; i < blank; ++i) {
        if (LowerAscii(line[i]) != "sleep"[i]) {
            return 0;
        }
    }
    const int32_t days = gamelib::StringToInt(gamelib::String(line.substr(blank + 1)));
    return days > 0 ? days : 0;
}

// Counts every line, answers to the wife question included, so it never counts too few.
int64_t DaysSlept(std::string_view input) {
    int64_t total = 0;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        total += DaysAsked(input.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        input.remove_prefix(end + 1);
    }
    return total;
}

void Expect(bool holds, const char* invariant) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

// The calendar's rule, kept apart from the game's tables so that a wrong table shows too.
int32_t MonthLength(int32_t month, int32_t year) {
    constexpr int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && year % 4 == 0 ? 29 : lengths[month - 1];
}

void CheckInvariants(const GameState& state, int32_t yearBefore) {
    Expect(state.Planted >= 0 && state.Planted <= 3, "Planted is 0 to 3");
    Expect(state.CropAge >= 0 && state.CropAge <= furrowdale::GrowDays[state.Planted],
           "CropAge is 0 to GrowDays[Planted]");
    Expect(state.Weather >= 1 && state.Weather <= 3, "Weather is 1 to 3");
    Expect(state.Dryness >= 0.0f, "Dryness is not negative");
    Expect(state.Seeds[0] >= 0 && state.Seeds[1] >= 0 && state.Seeds[2] >= 0,
           "Seeds are not negative");
    Expect(state.Water >= 0, "Water is not negative");
    Expect(state.Money >= 0, "Money is not negative");
    Expect(!state.Words.empty(), "Words holds a word");
    Expect(state.Month >= 1 && state.Month <= 12, "Month is 1 to 12");
    Expect(state.Day >= 1 && state.Day <= MonthLength(state.Month, state.Year),
           "Day lies within its month");
    Expect(state.Year >= yearBefore, "Year never falls");
}

// The command loop, with the farm checked after every command: a state that one command breaks
// and the next mends would pass a check at the end.
void RunCommands(GameState& state) {
    while (state.Words[0] != "quit") {
        const int32_t year = state.Year;
        furrowdale::AnswerNextLine(state);
        CheckInvariants(state, year);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        std::abort();
    }
    gamelib::testing::SetInputEndHandler(ThrowInputEnded);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // An empty stream cannot be opened; it ends at the first prompt like any line without a LF.
    if (size == 0 || DaysSlept(bytes) > MaxDaysSlept) {
        return -1;
    }
    std::FILE* input = fmemopen(const_cast<char*>(bytes.data()), size, "r");
    if (input == nullptr) {
        std::abort();
    }
    std::FILE* const console = stdin;
    stdin = input;
    gamelib::SeedRandom(0);
    GameState state;
    try {
        RunCommands(state);
    } catch (const InputEnded&) {
    }
    stdin = console;
    std::fclose(input);
    return 0;
}
