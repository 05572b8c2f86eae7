#pragma once
// Names for the Windows virtual-key codes and mouse buttons that the games poll.

namespace gamelib {

constexpr int KeyEnter = 13;
constexpr int KeyEscape = 27;
constexpr int KeySpace = 32;
constexpr int KeyLeft = 37;
constexpr int KeyRight = 39;
constexpr int KeyDelete = 46;
// The digits 0 to 9 run on from here.
constexpr int KeyDigit0 = 48;
constexpr int KeyA = 65;
constexpr int KeyD = 68;
constexpr int KeyW = 87;
constexpr int KeyLeftShift = 160;

constexpr int MouseLeft = 1;
constexpr int MouseRight = 2;

} // namespace gamelib
