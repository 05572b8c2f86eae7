// Opens a window, draws and waits on timers of 1 ms for a few passes and ends through
// EndProgram right after a wait, while ticks are under way.
#include <memory>
#include <vector>

#include "gamelib/graphics.h"
#include "gamelib/timing.h"

int main() {
    gamelib::ApplicationTitle = "exit race";
    gamelib::OpenGraphics(64, 48, 0, 60, 0);
    std::vector<std::unique_ptr<gamelib::TTimer>> timers;
    for (int i = 0; i < 4; ++i) {
        timers.push_back(gamelib::TTimer::Create(1000.0));
    }
    for (int pass = 0; pass < 20; ++pass) {
        gamelib::ClearScreen();
        gamelib::DrawFilledRect(static_cast<float>(pass), 0, 8, 8);
        gamelib::FlipBuffers(0);
        timers[pass % timers.size()]->Wait();
    }
    gamelib::EndProgram();
}
