/*
 * Moves the globe's settings between memory and the user settings file in two stored forms: the
 * raw bytes of an int or double for the angles and the two display switches, and text for the
 * rest. A key must be read in the form it was written. The clock cities are only parsed here, not
 * checked against the city table; ValidateClockCities does that once the number of cities is
 * known.
 */
#include "globe/globe_settings.h"

#include <cstdio>

#include "platform/profile.h"
#include "store/engine/user_settings_file.h"

namespace {

const char kSection[] = "Globe";

void ReadDouble(const char* key, double* value) {
  // Reads into a local first, so that a failed read leaves the caller's value alone.
  double stored;
  if (ReadProfileStruct(GetUserSettingsFile(), kSection, key, &stored, sizeof stored))
    *value = stored;
}

void ReadInt(const char* key, int* value) {
  int stored;
  if (ReadProfileStruct(GetUserSettingsFile(), kSection, key, &stored, sizeof stored))
    *value = stored;
}

void ReadTextDouble(const char* key, const char* fallback, double* value) {
  std::string text = ReadProfileText(GetUserSettingsFile(), kSection, key, fallback);
  // Text that does not start with a number converts nothing, and the value stays as it was.
  std::sscanf(text.c_str(), " %lf", value);
}

void ReadTextInt(const char* key, const char* fallback, int* value) {
  std::string text = ReadProfileText(GetUserSettingsFile(), kSection, key, fallback);
  std::sscanf(text.c_str(), " %d", value);
}

void WriteTextDouble(const char* key, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%lf", value);
  WriteProfileText(GetUserSettingsFile(), kSection, key, text);
}

void WriteTextInt(const char* key, int value) {
  WriteProfileText(GetUserSettingsFile(), kSection, key, std::to_string(value));
}

}  // namespace

void ReadGlobeSettings(GlobeViewState* state) {
  ReadDouble("F1", &state->f1);
  ReadDouble("F2", &state->f2);
  ReadDouble("F3", &state->f3);
  ReadInt("Animate", &state->animate);
  ReadInt("CityDisplay", &state->cityDisplay);
  ReadTextDouble("f4Ofs", "15789168.0", &state->f4Ofs);
  ReadTextDouble("f5Ofs", "15778368.0", &state->f5Ofs);
  ReadTextInt("MapXOfs", "320", &state->mapXOfs);
  int speed = 1;
  ReadTextInt("Speed", "1", &speed);
  // A stored speed out of range becomes 1 and not the nearest limit: 250 reads as 1, where
  // ClampGlobeSpeed would give 100.
  state->speed = speed >= 1 && speed <= 100 ? speed : 1;
  ReadTextInt("DScale", "1", &state->dScale);
}

void WriteGlobeSettings(const GlobeViewState& state) {
  const std::string& file = GetUserSettingsFile();
  WriteProfileStruct(file, kSection, "F1", &state.f1, sizeof state.f1);
  WriteProfileStruct(file, kSection, "F2", &state.f2, sizeof state.f2);
  WriteProfileStruct(file, kSection, "F3", &state.f3, sizeof state.f3);
  WriteProfileStruct(file, kSection, "Animate", &state.animate, sizeof state.animate);
  WriteProfileStruct(file, kSection, "CityDisplay", &state.cityDisplay, sizeof state.cityDisplay);
  WriteTextDouble("f4Ofs", state.f4Ofs);
  WriteTextDouble("f5Ofs", state.f5Ofs);
  WriteTextInt("MapXOfs", state.mapXOfs);
  WriteTextInt("Speed", state.speed);
  WriteTextInt("DScale", state.dScale);
}

bool ParseClockCities(const std::string& text, int cities[kClockCityCount]) {
  int read[kClockCityCount];
  char rest;
  // The trailing %c catches anything but white space after the sixth number: "1,2,3,4,5,6 x"
  // converts seven items and "1,2,3" three, and both are refused. The caller's array is written
  // only after this check.
  if (std::sscanf(text.c_str(), "%d,%d,%d,%d,%d,%d %c", &read[0], &read[1], &read[2], &read[3],
                  &read[4], &read[5], &rest) != kClockCityCount)
    return false;
  for (int i = 0; i < kClockCityCount; ++i) cities[i] = read[i];
  return true;
}

void WriteClockCities(const int cities[kClockCityCount]) {
  // Six ints of at most 11 characters, five commas and the terminator need 72 bytes.
  char text[96];
  std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d", cities[0], cities[1], cities[2], cities[3],
                cities[4], cities[5]);
  WriteProfileText(GetUserSettingsFile(), kSection, "CityList", text);
}

void ReadClockCities(int cities[kClockCityCount]) {
  std::string text = ReadProfileText(GetUserSettingsFile(), kSection, "CityList", "");
  if (ParseClockCities(text, cities)) return;
  for (int i = 0; i < kClockCityCount; ++i) cities[i] = kDefaultClockCities[i];
  WriteClockCities(cities);
}

void ValidateClockCities(int cities[kClockCityCount], int cityCount) {
  for (int i = 0; i < kClockCityCount; ++i)
    if (cities[i] < 0 || cities[i] >= cityCount) cities[i] = 0;
}

ClockHour GetClockHour(int hour24) {
  // Noon and midnight both give hour 0 and differ only in the flag: 0 gives {0, 1}, 12 gives {0,
  // 2} and 15 gives {3, 2}.
  if (hour24 >= 12) return {hour24 - 12, 2};
  return {hour24, 1};
}
