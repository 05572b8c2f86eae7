/*
 * Builds the text that "check" prints for each report word from the farm's fields, turning weather
 * and soil into fixed phrases. Only "morningwood" draws from the random generator; every other
 * report leaves it untouched.
 */
#include "reports.h"

#include "day.h"
#include "gamelib/random.h"

namespace furrowdale {

using gamelib::IntToString;
using gamelib::String;

namespace {

String WeatherReport(const GameState& state) {
    switch (state.Weather) {
    case 1:
        return "It's sunny outside.";
    case 2:
        return "The sky is cloudy.";
    default:
        // Weather 3 and any other value land here; a temperature of exactly 0 counts as snow.
        return state.Temperature > 0 ? "It rains outside." : "It snows outside.";
    }
}

// The first bound passed decides: 12 reads as dry, and exactly 20 is still only dry.
String HumidityReport(float dryness) {
    if (dryness > 20.0f) {
        return "The dirt is very dry.";
    }
    if (dryness > 10.0f) {
        return "The dirt is dry.";
    }
    if (dryness > 5.0f) {
        return "The dirt is a bit wet.";
    }
    if (dryness > 2.0f) {
        return "The dirt is wet.";
    }
    return "The dirt is soaked with water.";
}

} // namespace

String Report(const GameState& state, const String& word) {
    if (word == "crops") {
        // With nothing planted this reads "nothing 0 days ago", since CropAge is 0 whenever
        // Planted is 0.
        return "You have planted " + CropNames[state.Planted] + " " + IntToString(state.CropAge) +
               " days ago.";
    }
    if (word == "calendar") {
        // MonthNames[Month - 1] needs Month from 1 to 12.
        return "Today is the " + IntToString(state.Day) + OrdinalSuffix(state.Day) + " of " +
               MonthNames[state.Month - 1] + " in the year " + IntToString(state.Year);
    }
    if (word == "weather") {
        return WeatherReport(state);
    }
    if (word == "temperature") {
        return "The thermometer shows " + IntToString(state.Temperature) + "\u00b0C.";
    }
    if (word == "humidity") {
        return HumidityReport(state.Dryness);
    }
    if (word == "morningwood") {
        return gamelib::RandomInt(0, 3) == 0 ? "Ready for combat." : "Limp. :c";
    }
    if (word == "water") {
        return "You have " + IntToString(state.Water) + "hl of water left.";
    }
    if (word == "seeds") {
        return "You have: Salad: " + IntToString(state.Seeds[0]) +
               ", Carrots: " + IntToString(state.Seeds[1]) +
               ", Tomatos: " + IntToString(state.Seeds[2]);
    }
    if (word == "money") {
        return "You currently have $" + IntToString(state.Money) + ".";
    }
    return "Check what?";
}

String OrdinalSuffix(int32_t day) {
    // Only days 1, 2 and 3 take st, nd and rd; every other day, 21 to 23 included, takes th.
    switch (day) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

} // namespace furrowdale
