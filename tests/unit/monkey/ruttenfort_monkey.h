#pragma once
// Monkey play of the tower-defence game: passes run as the game's own loop runs them. The monkey
// is helped to the states worth reaching: it starts waves early, opens the build menu, picks
// kinds, clicks on tiles within the player's reach and is given money now and then. A lost game
// is shown for a while and then started afresh.
#include <cstdint>
#include <string>

#include "monkey_report.h"

namespace monkey {

// The tower-defence game's invariants, checked after every pass of one game.
class RuttenfortInvariants {
  public:
    void NewGame();
    // The violations found in the game's state now, each on a line; empty when there are none.
    // Draws a probe into the back buffer, which the pass has just cleared, and clears it again.
    std::string Check();

  private:
    int32_t hpBefore_ = 0;
};

MonkeyReport RunRuttenfortMonkey(uint32_t seed, int64_t passes);

} // namespace monkey
