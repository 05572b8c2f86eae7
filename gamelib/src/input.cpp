/*
 * Builds keyboard and mouse state from SDL events and answers the games' queries about it.
 * HandleInputEvent sets held flags, adds to hit counts, tracks the pointer and notes close
 * requests. The query functions only read that state, except that reading a hit count or the close
 * request resets it. WaitForKeyPress takes events from the queue itself until a new key press is
 * counted.
 */
#include "gamelib/input.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "input_state.h"
#include "key_codes.h"
#include "screen.h"
#include "sdl_events.h"

namespace gamelib {
namespace detail {
namespace {

constexpr int KeyCount = 256;
constexpr int ButtonCount = 4; // 1 left, 2 right, 3 middle; 0 unused

struct InputState {
    std::array<bool, KeyCount> keyDown{};
    // Presses since KeyHitCount last read the key; releases add nothing.
    std::array<int, KeyCount> keyHits{};
    std::array<bool, ButtonCount> buttonDown{};
    std::array<int, ButtonCount> buttonHits{};
    SDL_Point pointer{0, 0};
    bool terminateRequested = false;
    // Every new key press, also of keys without a virtual-key code.
    uint32_t keyPresses = 0;
};

InputState input;

bool IsKey(int key) {
    return key >= 0 && key < KeyCount;
}
bool IsButton(int button) {
    // Index 0 is never a valid button, so the 0 that ButtonOf gives for other buttons never
    // reaches the queries.
    return button > 0 && button < ButtonCount;
}

int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 3;
    default:
        // Any other SDL button gives 0, which HandleButton ignores apart from taking the pointer
        // position.
        return 0;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    // Auto-repeat is no press, and the key is held already.
    if (event.repeat != 0) {
        return;
    }
    const int key = VirtualKeyOf(event.keysym.sym);
    const bool down = event.type == SDL_KEYDOWN;
    if (down) {
        // Counted before the lookup, so that keys without a virtual-key code also end
        // WaitForKeyPress.
        ++input.keyPresses;
    }
    // 0 marks an unmapped key, so index 0 is never set and IsKeyDown(0) always reads 0.
    if (key != 0) {
        input.keyDown[key] = down;
        input.keyHits[key] += down ? 1 : 0;
    }
}

void HandleButton(const SDL_MouseButtonEvent& event) {
    // A press or release also moves the pointer to where it happened.
    input.pointer = {event.x, event.y};
    const int button = ButtonOf(event.button);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (button != 0) {
        input.buttonDown[button] = down;
        input.buttonHits[button] += down ? 1 : 0;
    }
}

} // namespace

void HandleInputEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        input.pointer = {event.motion.x, event.motion.y};
        break;
    case SDL_QUIT:
        input.terminateRequested = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            input.terminateRequested = true;
        }
        break;
    default:
        break;
    }
}

void ForgetInput() {
    input = InputState{};
}

} // namespace detail

using detail::input;

int IsKeyDown(int key) {
    return detail::IsKey(key) && input.keyDown[key] ? 1 : 0;
}

int KeyHitCount(int key) {
    // Reading resets the count: two presses give 2, then 0 until the next press.
    return detail::IsKey(key) ? std::exchange(input.keyHits[key], 0) : 0;
}

int IsMouseDown(int button) {
    return detail::IsButton(button) && input.buttonDown[button] ? 1 : 0;
}

int MouseHitCount(int button) {
    return detail::IsButton(button) ? std::exchange(input.buttonHits[button], 0) : 0;
}

int MouseXPos() {
    return input.pointer.x;
}

int MouseYPos() {
    return input.pointer.y;
}

void FlushMouseState() {
    // A held button now reads up; only its next press brings it down again.
    input.buttonDown.fill(false);
    input.buttonHits.fill(0);
}

void MoveMousePointer(int x, int y) {
    if (detail::Screen* screen = detail::CurrentScreen()) {
        SDL_WarpMouseInWindow(screen->window, x, y);
    }
    // Stored even with no window open, so that MouseXPos and MouseYPos read the new position at
    // once.
    input.pointer = {x, y};
}

void WaitForKeyPress() {
    // Queued events are taken up first, so that presses already waiting neither end the wait nor
    // leave keys held or counted afterwards.
    detail::HandlePendingEvents();
    input.keyDown.fill(false);
    input.keyHits.fill(0);
    const uint32_t pressesBefore = input.keyPresses;
    SDL_Event event;
    // Events of every kind go through HandleEvent, so window events are still handled during the
    // wait. The loop also ends when waiting for an event fails.
    while (input.keyPresses == pressesBefore && detail::WaitForEvent(event, std::nullopt)) {
        detail::HandleEvent(event);
    }
}

int AppTerminateRequested() {
    // Reading clears the request, so each close is reported once.
    return std::exchange(input.terminateRequested, false) ? 1 : 0;
}

} // namespace gamelib
