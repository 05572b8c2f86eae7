/*
 * Lets tests drive the library without a user: it builds SDL keyboard, mouse, window-close and
 * timer-tick events, addresses them to the current window's id and puts them on SDL's event queue.
 * It also wraps the frame clock, window size and pixel reads. Pointer moves record their position
 * in pushedPointer, so later button events happen there and the next move's relative motion is
 * measured from it. Pushed events wait on the queue until HandleEvents, or anything else that
 * handles pending events, takes them. ResetInput empties the queue, forgets input state and puts
 * the pointer back at 0,0.
 */
#include "gamelib/testing.h"

#include "frame_clock.h"
#include "input_state.h"
#include "key_codes.h"
#include "screen.h"
#include "sdl_events.h"
#include "timage.h"

namespace gamelib::testing {
namespace {

// Where pushed button events happen: the last pushed pointer move.
SDL_Point pushedPointer{0, 0};

// With no window open, the events carry window id 0.
Uint32 WindowId() {
    detail::Screen* screen = detail::CurrentScreen();
    return screen != nullptr ? SDL_GetWindowID(screen->window) : 0;
}

void Push(SDL_Event& event) {
    // When StartSdl reports failure, the event is dropped without notice.
    if (detail::StartSdl(SDL_INIT_EVENTS)) {
        SDL_PushEvent(&event);
    }
}

void PushKey(Uint32 type, int key, bool repeat) {
    SDL_Event event{};
    event.key.type = type;
    event.key.windowID = WindowId();
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = detail::SdlKeyOf(key);
    // The scancode is looked up from the key code, so handlers that read either field see matching
    // values.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    Push(event);
}

// Maps the library's button numbers to SDL's: 2 is right and 3 is middle, unlike SDL's own order,
// where 2 is middle. Any other number gives 0, which matches no SDL button.
Uint8 SdlButtonOf(int button) {
    switch (button) {
    case 1:
        return SDL_BUTTON_LEFT;
    case 2:
        return SDL_BUTTON_RIGHT;
    case 3:
        return SDL_BUTTON_MIDDLE;
    default:
        return 0;
    }
}

void PushButton(Uint32 type, int button) {
    SDL_Event event{};
    event.button.type = type;
    event.button.windowID = WindowId();
    event.button.button = SdlButtonOf(button);
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    // Each press reads as a single click.
    event.button.clicks = 1;
    event.button.x = pushedPointer.x;
    event.button.y = pushedPointer.y;
    Push(event);
}

} // namespace

void PushKeyDown(int key, bool repeat) {
    PushKey(SDL_KEYDOWN, key, repeat);
}

void PushKeyUp(int key) {
    PushKey(SDL_KEYUP, key, false);
}

void PushMouseMove(int x, int y) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.windowID = WindowId();
    event.motion.x = x;
    event.motion.y = y;
    // Relative motion is measured from the last pushed position: moving to (10, 5) and then to (4,
    // 5) gives an xrel of -6 on the second event.
    event.motion.xrel = x - pushedPointer.x;
    event.motion.yrel = y - pushedPointer.y;
    pushedPointer = {x, y};
    Push(event);
}

void PushMouseDown(int button) {
    PushButton(SDL_MOUSEBUTTONDOWN, button);
}

void PushMouseUp(int button) {
    PushButton(SDL_MOUSEBUTTONUP, button);
}

void PushCloseRequest() {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.windowID = WindowId();
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    Push(event);
}

void PushTimerTick() {
    SDL_Event event{};
    event.type = detail::TimerTickEventType();
    Push(event);
}

void ControlFrameClock(std::chrono::nanoseconds now) {
    detail::ControlFrameClock(now);
}

std::chrono::nanoseconds FrameClockNow() {
    return detail::FrameClockNow();
}

void AdvanceFrameClock(std::chrono::nanoseconds by) {
    // Reads the clock and sets it to that reading plus by, so repeated calls add up: two calls
    // with 8 ms move it 16 ms.
    detail::ControlFrameClock(detail::FrameClockNow() + by);
}

void UseRealFrameClock() {
    detail::UseRealFrameClock();
}

void ResizeWindow(int width, int height) {
    if (detail::Screen* screen = detail::CurrentScreen()) {
        SDL_SetWindowSize(screen->window, width, height);
    }
}

void HandleEvents() {
    detail::HandlePendingEvents();
}

void ResetInput() {
    if (detail::StartSdl(SDL_INIT_EVENTS)) {
        // Flushing drops events that were pushed but not yet handled, so input from an earlier
        // test cannot reach the next one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    detail::ForgetInput();
    pushedPointer = {0, 0};
}

uint32_t ReadPixel(int x, int y) {
    // Reads a 1x1 area. The mask drops the alpha byte and leaves 0xRRGGBB. A point off the screen,
    // or no window at all, reads 0.
    return detail::ReadBackBuffer({x, y, 1, 1})[0] & 0xFFFFFF;
}

void KeepPresentedFrames() {
    detail::KeepShownFrames();
}

uint32_t ReadPresentedPixel(int x, int y) {
    return detail::ReadShownPixel(x, y);
}

uint32_t ReadImagePixel(const ImageRef& image, int x, int y) {
    // A null image reads as 0, as does a point outside the image.
    return image != nullptr ? image->Pixel(x, y) : 0;
}

} // namespace gamelib::testing
