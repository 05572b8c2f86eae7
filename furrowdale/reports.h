#pragma once
#include <cstdint>

#include "game_state.h"
#include "gamelib/text.h"

namespace furrowdale {

// The reply of "check" to the report word; "Check what?" for a word that names none.
gamelib::String Report(const GameState& state, const gamelib::String& word);
gamelib::String OrdinalSuffix(int32_t day);

} // namespace furrowdale
