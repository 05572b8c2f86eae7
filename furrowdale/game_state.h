#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "gamelib/text.h"

namespace furrowdale {

// Indexed by crop kind: 0 nothing, 1 salad, 2 carrots, 3 tomatoes.
inline const std::array<gamelib::String, 4> CropNames = {"nothing", "salad", "carrots", "tomatos"};
inline constexpr std::array<int32_t, 4> CropPrices = {0, 1000, 1500, 700};
inline constexpr std::array<int32_t, 4> GrowDays = {0, 40, 60, 40};
inline constexpr std::array<int32_t, 4> WitherDryness = {0, 12, 22, 17};

// The farm, from the first line to the last.
struct GameState {
    std::array<int32_t, 3> Seeds = {0, 0, 0};
    int32_t Water = 10;
    int32_t Planted = 0;
    int32_t CropAge = 0;
    float Dryness = 0.0f;
    int32_t Money = 1000;
    int32_t Temperature = 0;
    int32_t Weather = 1;
    int32_t Day = 1;
    int32_t Month = 1;
    int32_t Year = 2012;
    std::vector<gamelib::String> Words = {""};
};

// Counts and amounts stay within the int range instead of overflowing.
inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (sum < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(sum);
}

} // namespace furrowdale
