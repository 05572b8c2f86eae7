#pragma once
// Keyboard and mouse polling. Keys are Windows virtual-key codes (Escape 27, Enter 13, Space 32,
// Left 37, Right 39, Delete 46, digits 48-57, letters 65-90, left Shift 160); mouse buttons are
// 1 (left), 2 (right) and 3 (middle). The queries read the state that the window events left as
// they were taken up where the program last waited (TTimer::Wait, WaitForKeyPress).

namespace gamelib {

int IsKeyDown(int key);
// Presses since the previous call with the same key; auto-repeat does not count.
int KeyHitCount(int key);
int IsMouseDown(int button);
int MouseHitCount(int button);
// Client pixels; while a button is held the pointer may lie outside the window.
int MouseXPos();
int MouseYPos();
// No button down or pressed; a held button reads up until it is pressed again.
void FlushMouseState();
void MoveMousePointer(int x, int y);
// Forgets keys pressed or held before, then blocks until a key is pressed.
void WaitForKeyPress();
// 1 if closing the window was asked for since the previous call.
int AppTerminateRequested();

} // namespace gamelib
