/*
 * Plays the paddle game with a seeded hand: each pass pushes input events, advances the clock, and
 * runs FramePass, which reports whether the ball was lost. MazorbInvariants then checks the grid,
 * score and paddle against the previous pass, and a lost ball starts a new game and clears the
 * invariants' memory.
 */
#include "mazorb_monkey.h"

#include "game.h"
#include "gamelib/keys.h"
#include "gamelib/testing.h"
#include "globals.h"
#include "monkey_hand.h"
#include "ticker.h"

namespace monkey {

namespace {

namespace seams = gamelib::testing;
using namespace mazorb;

constexpr int32_t kStartClock = 5000;
// The column whose dots lie too far right for the ball ever to reach.
constexpr int kOutOfReachColumn = 9;
constexpr int kPaddleTop = 359;

// Plays along for a while, then flails for a while: following the ball keeps it in play long
// enough for fast balls and a well-eaten grid.
class MazorbMonkey {
  public:
    explicit MazorbMonkey(uint32_t seed) : hand_(seed) {}

    void Act() {
        // Following is left with 0.001 a pass and flailing with 0.01, so a spell of following
        // lasts about 1000 passes on average and a spell of flailing about 100.
        if (hand_.Chance(following_ ? 0.001 : 0.01)) {
            following_ = !following_;
        }
        if (following_) {
            Follow();
        }
        hand_.RandomEvents(ScreenWidth, ScreenHeight);
    }

    int32_t ClockStep() { return hand_.ClockStep(); }

  private:
    // Toggles only on a change, so a key already in the wanted state gets no new event.
    void Hold(int key, bool down) {
        if (hand_.IsHeld(key) != down) {
            hand_.ToggleKey(key);
        }
    }

    void Follow() {
        // The ball is chased only when it is more than 8 px from the paddle's middle; inside that
        // band both arrows are let go.
        const float paddleMiddle = static_cast<float>(PaddleX) + PaddleWidth / 2.0f;
        Hold(gamelib::KeyLeft, BallX < paddleMiddle - 8);
        Hold(gamelib::KeyRight, BallX > paddleMiddle + 8);
    }

    MonkeyHand hand_;
    bool following_ = true;
};

} // namespace

std::string MazorbInvariants::Check() {
    std::string problems;
    int64_t eaten = 0;
    for (int c = 0; c < GridSize; ++c) {
        for (int r = 0; r < GridSize; ++r) {
            const int cell = DotGrid(c, r);
            if (cell != 0 && cell != 1) {
                problems += "dot cell [" + std::to_string(c) + ", " + std::to_string(r) +
                            "] holds " + std::to_string(cell) + "\n";
            }
            if (cell == 0 && c == kOutOfReachColumn) {
                problems += "dot of column 9, row " + std::to_string(r) + " eaten\n";
            }
            // Only exactly 0 counts as eaten; a stray value such as 2 is reported above but
            // counted neither way.
            eaten += cell == 0 ? 1 : 0;
        }
    }
    if (Score != DotPoints * eaten) {
        problems +=
            "score " + std::to_string(Score) + " for " + std::to_string(eaten) + " eaten dots\n";
    }
    // Within one game eaten dots never come back; NewGame sets the count back to 0 so a fresh grid
    // is not taken for a fall.
    if (eaten < eatenBefore_) {
        problems += "eaten dots fell from " + std::to_string(eatenBefore_) + " to " +
                    std::to_string(eaten) + "\n";
    }
    eatenBefore_ = eaten;
    if (PaddleY != kPaddleTop) {
        problems += "paddle top at " + std::to_string(PaddleY) + "\n";
    }
    return problems;
}

MonkeyReport RunMazorbMonkey(uint32_t seed, int64_t passes) {
    seams::SetClock(kStartClock);
    seams::ResetInput();
    const auto timer = Startup();
    MazorbMonkey monkey(seed);
    MazorbInvariants invariants;
    MonkeyReport report;
    const Ticker ticker;
    int64_t games = 0;
    for (report.passes = 0; report.passes < passes;) {
        monkey.Act();
        seams::AdvanceClock(monkey.ClockStep());
        const bool lost = FramePass(*timer);
        ++report.passes;
        if (const std::string problems = invariants.Check(); !problems.empty()) {
            report.Fail(problems);
        }
        // Instead of the game-over screen, which waits for a key and ends the process.
        report.Note("score", Score);
        // BallSpeedY is negative while the ball rises, so -2.0 is noted as 200.
        report.Note("vertical speed x100", static_cast<int64_t>(BallSpeedY * -100.0f));
        if (lost) {
            report.Note("games", ++games);
            SetupGame();
            invariants.NewGame();
        }
    }
    return report;
}

} // namespace monkey
