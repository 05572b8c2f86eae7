/*
 * Turns one seeded mt19937 into key and mouse events pushed through the testing seams, while sets
 * of held keys and buttons keep presses and releases paired. Every choice draws from the same
 * engine, so the same seed gives the same events, and adding or reordering a draw changes all
 * later play.
 */
#include "monkey_hand.h"

#include <array>
#include <vector>

#include "gamelib/testing.h"

namespace monkey {

namespace {

namespace seams = gamelib::testing;

// Every virtual key the library maps, without Escape (27).
const std::vector<int>& AnyKeys() {
    // Built once, on the first call, and shared after.
    static const std::vector<int> keys = [] {
        std::vector<int> list = {8,   9,   13,  19,  20,  32,  33,  34,  35,  36,  37,
                                 38,  39,  40,  44,  45,  46,  91,  92,  96,  106, 107,
                                 109, 110, 111, 144, 145, 160, 161, 162, 163, 164, 165,
                                 186, 187, 188, 189, 190, 191, 192, 219};
        for (int key = 48; key <= 57; ++key) {
            list.push_back(key);
        }
        for (int key = 65; key <= 90; ++key) {
            list.push_back(key);
        }
        for (int key = 97; key <= 105; ++key) {
            list.push_back(key);
        }
        for (int key = 112; key <= 123; ++key) {
            list.push_back(key);
        }
        return list;
    }();
    return keys;
}

constexpr int kEdge = 40;

} // namespace

int MonkeyHand::Roll(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool MonkeyHand::Chance(double probability) {
    return std::bernoulli_distribution(probability)(random_);
}

void MonkeyHand::PressKey(int key) {
    // The second argument tells whether the key was held before this press; the set is updated
    // only after it is read.
    seams::PushKeyDown(key, heldKeys_.contains(key));
    heldKeys_.insert(key);
}

void MonkeyHand::ReleaseKey(int key) {
    seams::PushKeyUp(key);
    heldKeys_.erase(key);
}

void MonkeyHand::TapKey(int key) {
    PressKey(key);
    ReleaseKey(key);
}

void MonkeyHand::ToggleKey(int key) {
    if (IsHeld(key)) {
        ReleaseKey(key);
    } else {
        PressKey(key);
    }
}

void MonkeyHand::MoveMouse(int x, int y) {
    seams::PushMouseMove(x, y);
}

void MonkeyHand::PressButton(int button) {
    seams::PushMouseDown(button);
    heldButtons_.insert(button);
}

void MonkeyHand::ReleaseButton(int button) {
    seams::PushMouseUp(button);
    heldButtons_.erase(button);
}

void MonkeyHand::Click(int button) {
    PressButton(button);
    ReleaseButton(button);
}

void MonkeyHand::RandomEvents(int width, int height) {
    // Zero to three events a call; Roll(0, 5) gives a third each to keys, pointer moves and
    // buttons.
    const int count = Roll(0, 3);
    for (int i = 0; i < count; ++i) {
        switch (Roll(0, 5)) {
        case 0:
        case 1: {
            const auto& keys = AnyKeys();
            const int key =
                keys[static_cast<std::size_t>(Roll(0, static_cast<int>(keys.size()) - 1))];
            // A tap with chance 1/3, a toggle otherwise.
            Roll(0, 2) == 0 ? TapKey(key) : ToggleKey(key);
            break;
        }
        case 2:
        case 3:
            // With a width of 640, x falls in [-40, 680].
            MoveMouse(Roll(-kEdge, width + kEdge), Roll(-kEdge, height + kEdge));
            break;
        default: {
            const int button = Roll(1, 3);
            // A held button is always released; a free one is pressed and kept or clicked, half
            // each.
            if (heldButtons_.contains(button)) {
                ReleaseButton(button);
            } else if (Chance(0.5)) {
                PressButton(button);
            } else {
                Click(button);
            }
            break;
        }
        }
    }
}

int32_t MonkeyHand::ClockStep() {
    if (Chance(0.01)) {
        // One pass in a hundred jumps 17 to 3000 ms.
        return Roll(17, 3000);
    }
    return 16;
}

} // namespace monkey
