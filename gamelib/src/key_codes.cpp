/*
 * Translates between SDL key codes and virtual-key codes through one table of runs, searched in
 * order in either direction. A run maps count consecutive SDL codes onto consecutive virtual-key
 * codes, so the digits, the letters and the function keys need only one entry each.
 */
#include "key_codes.h"

namespace gamelib::detail {
namespace {

// count keys whose SDL codes and virtual-key codes both run on from the first.
struct KeyRun {
    SDL_Keycode sdl;
    int virtualKey;
    int count;
};

// SDLK_RETURN and SDLK_KP_ENTER share one virtual-key code. Keypad 0 and keypad 1 to 9 are
// separate runs although their virtual-key codes follow on.
constexpr KeyRun KeyTable[] = {
    {SDLK_BACKSPACE, 8, 1},
    {SDLK_TAB, 9, 1},
    {SDLK_RETURN, 13, 1},
    {SDLK_KP_ENTER, 13, 1},
    {SDLK_PAUSE, 19, 1},
    {SDLK_CAPSLOCK, 20, 1},
    {SDLK_ESCAPE, 27, 1},
    {SDLK_SPACE, 32, 1},
    {SDLK_PAGEUP, 33, 1},
    {SDLK_PAGEDOWN, 34, 1},
    {SDLK_END, 35, 1},
    {SDLK_HOME, 36, 1},
    {SDLK_LEFT, 37, 1},
    {SDLK_UP, 38, 1},
    {SDLK_RIGHT, 39, 1},
    {SDLK_DOWN, 40, 1},
    {SDLK_PRINTSCREEN, 44, 1},
    {SDLK_INSERT, 45, 1},
    {SDLK_DELETE, 46, 1},
    {SDLK_0, 48, 10},
    {SDLK_a, 65, 26},
    {SDLK_LGUI, 91, 1},
    {SDLK_RGUI, 92, 1},
    {SDLK_KP_0, 96, 1},
    {SDLK_KP_1, 97, 9},
    {SDLK_KP_MULTIPLY, 106, 1},
    {SDLK_KP_PLUS, 107, 1},
    {SDLK_KP_MINUS, 109, 1},
    {SDLK_KP_PERIOD, 110, 1},
    {SDLK_KP_DIVIDE, 111, 1},
    {SDLK_F1, 112, 12},
    {SDLK_NUMLOCKCLEAR, 144, 1},
    {SDLK_SCROLLLOCK, 145, 1},
    {SDLK_LSHIFT, 160, 1},
    {SDLK_RSHIFT, 161, 1},
    {SDLK_LCTRL, 162, 1},
    {SDLK_RCTRL, 163, 1},
    {SDLK_LALT, 164, 1},
    {SDLK_RALT, 165, 1},
    {SDLK_SEMICOLON, 186, 1},
    {SDLK_EQUALS, 187, 1},
    {SDLK_COMMA, 188, 1},
    {SDLK_MINUS, 189, 1},
    {SDLK_PERIOD, 190, 1},
    {SDLK_SLASH, 191, 1},
    {SDLK_BACKQUOTE, 192, 1},
    {SDLK_LEFTBRACKET, 219, 1},
    {SDLK_BACKSLASH, 220, 1},
    {SDLK_RIGHTBRACKET, 221, 1},
    {SDLK_QUOTE, 222, 1},
};

} // namespace

int VirtualKeyOf(SDL_Keycode key) {
    for (const KeyRun& run : KeyTable) {
        if (key >= run.sdl && key < run.sdl + run.count) {
            // E.g. the letter run starts at SDLK_a with 65, so SDLK_a + 2 gives 67.
            return run.virtualKey + (key - run.sdl);
        }
    }
    return 0;
}

SDL_Keycode SdlKeyOf(int virtualKey) {
    for (const KeyRun& run : KeyTable) {
        if (virtualKey >= run.virtualKey && virtualKey < run.virtualKey + run.count) {
            // Where two runs share a virtual-key code the first one wins, so 13 gives SDLK_RETURN
            // and never SDLK_KP_ENTER.
            return run.sdl + (virtualKey - run.virtualKey);
        }
    }
    return SDLK_UNKNOWN;
}

} // namespace gamelib::detail
