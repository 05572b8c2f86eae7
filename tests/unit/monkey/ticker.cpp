/*
 * Starts a thread on construction that pushes a timer tick every 200 microseconds until the
 * jthread's destruction requests a stop.
 */
#include "ticker.h"

#include <chrono>

#include "gamelib/testing.h"

namespace monkey {

Ticker::Ticker()
    : thread_([](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              gamelib::testing::PushTimerTick();
              std::this_thread::sleep_for(std::chrono::microseconds(200));
          }
      }) {}

} // namespace monkey
