#pragma once
#include <array>
#include <cstdint>

#include "game_state.h"
#include "gamelib/text.h"

namespace furrowdale {

// Indexed by month - 1.
inline const std::array<gamelib::String, 12> MonthNames = {
    "January", "Febuary", "March",     "April",   "May",      "June",
    "Juli",    "August",  "September", "October", "November", "December"};
inline constexpr std::array<int32_t, 12> MonthDays = {31, 28, 31, 30, 31, 30,
                                                      31, 31, 30, 31, 30, 31};

// Moves the calendar, the weather, the soil and the crop on by one day.
void PassDay(GameState& state);
// Every fourth year, centuries included.
int32_t IsLeapYear(int32_t year);
// The dryness the soil gains in one day.
double DailyDrying(int32_t temperature, int32_t weather);

} // namespace furrowdale
