#pragma once
// The monkey's hand: seeded random choices and real key and mouse events pushed into the
// window's queue. It never presses Escape and never asks to close the window: both end the
// process.
#include <cstdint>
#include <random>
#include <set>

namespace monkey {

class MonkeyHand {
  public:
    explicit MonkeyHand(uint32_t seed) : random_(seed) {}

    // Uniform in [low, high].
    int Roll(int low, int high);
    bool Chance(double probability);

    void PressKey(int key);
    void ReleaseKey(int key);
    void TapKey(int key);
    // Down when it is up, up when it is down.
    void ToggleKey(int key);
    bool IsHeld(int key) const { return heldKeys_.contains(key); }

    void MoveMouse(int x, int y);
    void PressButton(int button);
    void ReleaseButton(int button);
    void Click(int button);

    // A few events of any kind: keys from every mapped key but Escape, pointer moves a little
    // beyond the window's edges too, and buttons.
    void RandomEvents(int width, int height);
    // 16 ms as a rule, now and then a long stall that lets waits and cooldowns run out.
    int32_t ClockStep();

  private:
    std::mt19937 random_;
    std::set<int> heldKeys_;
    std::set<int> heldButtons_;
};

} // namespace monkey
