#pragma once
// Seams for tests: a controlled clock, real window events pushed into the queue, pixels read
// back, and a catchable end of console input. Games never call these.
#include <cstdint>

#include "gamelib/graphics.h"

namespace gamelib::testing {

// From now on MillisecondsNow reads the given value until changed.
void SetClock(int32_t ms);
void AdvanceClock(int32_t ms);
// Back to the real clock.
void UseRealClock();

// Each pushes a real window event; the library takes it up at its next event handling.
void PushKeyDown(int key, bool repeat = false);
void PushKeyUp(int key);
void PushMouseMove(int x, int y);
void PushMouseDown(int button);
void PushMouseUp(int button);
void PushCloseRequest();
// Pushes one timer tick, as a running timer posts it: the next TTimer::Wait returns without
// waiting for the real period.
void PushTimerTick();
// Handles every event waiting in the queue now.
void HandleEvents();
// Forgets every key, button, hit count, pointer position and close request.
void ResetInput();

// From now on the end of console input calls the handler in place of the read-error message and
// the exit; the handler must not return (it may throw). nullptr restores the exit.
void SetInputEndHandler(void (*handler)());

// 0xRRGGBB of a back-buffer pixel.
uint32_t ReadPixel(int x, int y);
// 0xRRGGBB of a pixel of the frame that the window shows.
uint32_t ReadPresentedPixel(int x, int y);
// 0xAARRGGBB of an image pixel.
uint32_t ReadImagePixel(const ImageRef& image, int x, int y);

} // namespace gamelib::testing
