#pragma once
// Monkey play of the paddle game: passes run as the game's own loop runs them, with a new game
// whenever the ball is lost.
#include <cstdint>
#include <string>

#include "monkey_report.h"

namespace monkey {

// The paddle game's invariants, checked after every pass of one game.
class MazorbInvariants {
  public:
    void NewGame() { eatenBefore_ = 0; }
    // The violations found in the game's state now, each on a line; empty when there are none.
    std::string Check();

  private:
    int64_t eatenBefore_ = 0;
};

MonkeyReport RunMazorbMonkey(uint32_t seed, int64_t passes);

} // namespace monkey
