/*
 * Moves the farm on by one day in a fixed order: the calendar, then the soil dried by the weather
 * left from the day before, then new weather, then the crop, which withers on the dryness just
 * reached.
 */
#include "day.h"

#include "gamelib/console.h"
#include "gamelib/maths.h"
#include "gamelib/random.h"

namespace furrowdale {

using gamelib::PrintLine;
using gamelib::RandomInt;

namespace {

void AdvanceCalendar(GameState& state) {
    state.Day++;
    int32_t monthLength = MonthDays[state.Month - 1];
    if (state.Month == 2 && IsLeapYear(state.Year) == 1) {
        monthLength++;
    }
    // The 29th of February 2012 becomes the 30th, past that leap month's 29 days, so the date
    // turns to the 1st of March.
    if (state.Day > monthLength) {
        state.Day = 1;
        state.Month++;
    }
    if (state.Month > 12) {
        state.Month = 1;
        state.Year = SaturatingAdd(state.Year, 1);
    }
}

// Dries by yesterday's weather; rain or snow soaks the soil whatever the gain.
void DrySoil(GameState& state) {
    state.Dryness =
        static_cast<float>(state.Dryness + DailyDrying(state.Temperature, state.Weather));
    if (state.Weather == 3) {
        state.Dryness = 0.0f;
    }
}

void ChangeWeather(GameState& state) {
    if (RandomInt(0, 5) == 5) {
        state.Weather = RandomInt(1, 3);
    }
    state.Temperature =
        SaturatingAdd(state.Temperature, RandomInt(-state.Weather, 3 - state.Weather));
}

void GrowCrop(GameState& state) {
    if (state.Planted > 0 && state.Dryness > static_cast<float>(WitherDryness[state.Planted])) {
        PrintLine("Your crops have withered.");
        state.Planted = 0;
        state.CropAge = 0;
    }
    // After withering, Planted is 0 and GrowDays[0] is 0, so the age stays 0; a grown crop keeps
    // its full age and the message repeats each day.
    if (state.CropAge < GrowDays[state.Planted]) {
        state.CropAge++;
    }
    if (state.Planted > 0 && state.CropAge == GrowDays[state.Planted]) {
        PrintLine("Your crops are fully grown!");
    }
}

} // namespace

void PassDay(GameState& state) {
    AdvanceCalendar(state);
    DrySoil(state);
    ChangeWeather(state);
    GrowCrop(state);
}

int32_t IsLeapYear(int32_t year) {
    return year % 4 == 0 ? 1 : 0;
}

double DailyDrying(int32_t temperature, int32_t weather) {
    if (temperature < 0) {
        return 1.0;
    }
    // Weather 3 makes the second term zero, a gain of exactly 1, which DrySoil then discards.
    return gamelib::Power(temperature, 2) * (3 - weather) / 480.0 + 1;
}

} // namespace furrowdale
