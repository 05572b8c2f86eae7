#pragma once
// Seams for tests: a controlled clock, real window events pushed into the queue, pixels read
// back, and a catchable end of console input. Games never call these.
#include <chrono>
#include <cstdint>

#include "gamelib/graphics.h"

namespace gamelib::testing {

// From now on MillisecondsNow reads the given value until changed.
void SetClock(int32_t ms);
void AdvanceClock(int32_t ms);
// Back to the real clock.
void UseRealClock();

// From now on the frame timing (the ticks of TTimer, the schedule of FlipBuffers(-1)) runs on a
// controlled clock that reads the given time and stands still, except that a wait that finds no
// event waiting moves it on at once to the moment that ends the wait.
void ControlFrameClock(std::chrono::nanoseconds now = {});
std::chrono::nanoseconds FrameClockNow();
void AdvanceFrameClock(std::chrono::nanoseconds by);
// Back to the real frame clock.
void UseRealFrameClock();

// Each pushes a real window event; the library takes it up at its next event handling.
void PushKeyDown(int key, bool repeat = false);
void PushKeyUp(int key);
void PushMouseMove(int x, int y);
void PushMouseDown(int button);
void PushMouseUp(int button);
void PushCloseRequest();
// Pushes one timer tick. A TTimer::Wait that is waiting when it comes ends without waiting for
// the real period; one pushed before the wait counts for it, but the wait still waits for a new
// event.
void PushTimerTick();
// Resizes the window as a window manager may, whatever size the game opened it at; the library
// takes the size change up at its next event handling.
void ResizeWindow(int width, int height);
// Handles every event waiting in the queue now.
void HandleEvents();
// Forgets every key, button, hit count, pointer position and close request.
void ResetInput();

// From now on the end of console input calls the handler in place of the read-error message and
// the exit; the handler must not return (it may throw). nullptr restores the exit.
void SetInputEndHandler(void (*handler)());

// 0xRRGGBB of a back-buffer pixel.
uint32_t ReadPixel(int x, int y);
// From now on each presentation keeps a copy of the whole window, for ReadPresentedPixel.
void KeepPresentedFrames();
// 0xRRGGBB of a pixel of the window as last presented since KeepPresentedFrames; black outside
// it.
uint32_t ReadPresentedPixel(int x, int y);
// 0xAARRGGBB of an image pixel.
uint32_t ReadImagePixel(const ImageRef& image, int x, int y);

} // namespace gamelib::testing
