// The six city clocks of the Globe section: where each sits in the work area, what its time
// text shows and where the hands and hour marks of its analogue face go. The window (globe/ui)
// paints what these give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "globe/globe_settings.h"

#pragma pack(push, 1)
// One clock: its city, the city's local time when the clocks were last updated, and its place.
struct CityClockEntry {
  std::int32_t city;
  std::int32_t hour;  // 0..23
  std::int32_t minute;
  std::int32_t month;
  std::int32_t year;
  std::int32_t day;
  std::int32_t left, top, right, bottom;
};
#pragma pack(pop)
static_assert(sizeof(CityClockEntry) == 40);
static_assert(offsetof(CityClockEntry, left) == 24);

constexpr int kMainClock = 0;  // entries 1 to 5 are the side clocks
constexpr int kSideClockTop = 20;
constexpr int kMainClockBottom = 78;

// Places the clocks in a work area of client rectangle (l, t, r, b): the main clock over the
// globe, the five side clocks stacked in the right third. A side clock that would start at or
// below the bottom gets an empty rectangle.
void LayOutCityClocks(int l, int t, int r, int b, CityClockEntry clocks[kClockCityCount]);

// The city name as the main clock shows it: up to the first comma ("Paris, France" is "Paris").
void CopyShortCityName(const char* name, char* buffer, std::size_t size);

struct ClockPoint {
  int x, y;
};
// A clock's time in the user's clock form: hours 0 to 11 in the morning form, 12 to 23 as the
// hour less 12 in the afternoon form ("12:30 pm" at 12:30, "12:30 am" at 00:30).
std::string CityClockTimeText(int hour24, int minute);

// The analogue face in a box of side 2 r at centre c: the twelve hour marks, the ends of the
// hands' shadows (drawn from c + (1, 0)) and of the hands themselves (drawn from c).
struct ClockFace {
  ClockPoint marks[12];
  ClockPoint minuteShadow, hourShadow;
  ClockPoint minuteHand, hourHand;
};
ClockFace GetClockFace(ClockPoint centre, int radius, int hour, int minute);
