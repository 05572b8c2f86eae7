#pragma once
#include <array>
#include <cstdint>

#include "game_state.h"
#include "gamelib/text.h"

namespace furrowdale {

// Greets the player and answers command lines until one begins with "quit".
int Main();
// Reads and answers command lines until one begins with "quit".
void CommandLoop(GameState& state);
// Reads one command line after the prompt and answers it.
void AnswerNextLine(GameState& state);
// Answers the command line held in state.Words; unknown commands get no reply.
void RunCommand(GameState& state);
// Uses a seed of the kind, if one is in stock, and says so; tells whether it did.
bool PlantCrop(std::array<int32_t, 3>& seeds, int32_t kind);

// Runs passDay n times, none for n of 0 or less. Counts down so that the largest count ends.
template <class DayFn> void RepeatDays(int32_t n, DayFn passDay) {
    for (int32_t left = n; left > 0; --left) {
        passDay();
    }
}

} // namespace furrowdale
