#pragma once
// Keeps timer ticks coming about every 0.2 ms while it lives, so that the games' frame waits end
// at once instead of after the real 16 ms period. A wait always waits for one more event, even
// when the input queries of the pass have already taken up a tick, so a tick pushed before the
// pass would not do. Nothing in the games' state depends on how many ticks came.
#include <thread>

namespace monkey {

class Ticker {
  public:
    Ticker();

  private:
    std::jthread thread_;
};

} // namespace monkey
