// The globe's settings in section [Globe] of the database's "user.mli": the view's angles,
// sun offsets, map offset, speed and distance unit, and the six clock cities.
#pragma once

#include <string>

#include "globe/globe_view_state.h"

constexpr int kClockCityCount = 6;
// London, New York, Paris, Cairo, Los Angeles and Beijing in the built-in city list.
constexpr int kDefaultClockCities[kClockCityCount] = {517, 413, 502, 176, 265, 401};

// Reads the view's keys over the state; a missing key keeps the state's value, and a stored
// speed outside 1..100 reads as 1.
void ReadGlobeSettings(GlobeViewState* state);
void WriteGlobeSettings(const GlobeViewState& state);

// "CityList": six indexes "%d,%d,%d,%d,%d,%d". When the key is missing or holds anything
// else, the six default cities are taken and written back at once.
void ReadClockCities(int cities[kClockCityCount]);
void WriteClockCities(const int cities[kClockCityCount]);
// True when the text holds six numbers separated by commas.
bool ParseClockCities(const std::string& text, int cities[kClockCityCount]);
// An index outside the city table becomes 0.
void ValidateClockCities(int cities[kClockCityCount], int cityCount);

// The hour of the 12-hour clock face text: 0 to 11 in the morning, 12 to 23 as the hour less
// 12 in the afternoon. The flag is the one of FormatClockTime (1 morning, 2 afternoon).
struct ClockHour {
  int hour, flag;
};
ClockHour GetClockHour(int hour24);
