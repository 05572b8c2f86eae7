#pragma once
// The map's tile values, row by row from the top, each row from column 0 to column 19.
#include <array>
#include <cstdint>

namespace ruttenfort {

extern const std::array<int32_t, 400> MapData;

} // namespace ruttenfort
