/*
 * Works out rectangles, hand ends and texts for the city clocks as plain numbers, with no drawing.
 * The layout fills the caller's array, while a face is computed afresh from a centre, a radius and
 * a time. Angles start at the right and, as y grows downwards, run clockwise.
 */
#include "globe/city_clocks.h"

#include <cmath>
#include <cstring>

#include "globe/globe_geometry.h"
#include "shell/common/regional_format.h"

void LayOutCityClocks(int l, int t, int r, int b, CityClockEntry clocks[kClockCityCount]) {
  (void)t;
  // The division comes first: a width of 640 gives 213 * 2 + 10 = 436.
  int x = (r - l) / 3 * 2 + 10;
  CityClockEntry& main = clocks[kMainClock];
  main.left = 20;
  main.top = 0;
  main.right = x;
  main.bottom = kMainClockBottom;
  // With b = 420 each side clock is 80 high and the tops are 20, 100, 180, 260 and 340. Below b =
  // 25 the height is no longer positive and the side clocks are emptied.
  int height = (b - kSideClockTop) / 5;
  int y = kSideClockTop;
  for (int i = 1; i < kClockCityCount; ++i, y += height) {
    CityClockEntry& clock = clocks[i];
    if (y < b && height > 0) {
      clock.left = x;
      clock.top = y;
      clock.right = r - 10;
      clock.bottom = y + height;
    } else {
      clock.left = clock.top = clock.right = clock.bottom = 0;
    }
  }
}

void CopyShortCityName(const char* name, char* buffer, std::size_t size) {
  if (size == 0) return;
  std::size_t length = std::strcspn(name, ",");
  if (length >= size) length = size - 1;
  std::memcpy(buffer, name, length);
  buffer[length] = '\0';
}

namespace {

ClockPoint PointAt(ClockPoint from, double angle, double length) {
  return {from.x + static_cast<int>(std::cos(angle) * length),
          from.y + static_cast<int>(std::sin(angle) * length)};
}

}  // namespace

ClockFace GetClockFace(ClockPoint centre, int radius, int hour, int minute) {
  ClockFace face;
  // Mark 0 lies at three o'clock, as no quarter turn is taken off here.
  for (int i = 0; i < 12; ++i) face.marks[i] = PointAt(centre, i * kPi / 6, 0.95 * radius);
  double inner = radius - 5;
  double minuteAngle = minute * kPi / 30 - kPi / 2;
  // Taking off a quarter turn puts zero at the top. The hour hand also moves half a degree a
  // minute: 3:30 gives 90 - 90 + 15, so 15 degrees below the horizontal.
  double hourAngle = hour * kPi / 6 - kPi / 2 + minute * kPi / 360;
  face.minuteShadow = PointAt(centre, minuteAngle, 0.8 * inner);
  face.hourShadow = PointAt(centre, hourAngle, 0.5 * inner);
  for (ClockPoint* end : {&face.minuteShadow, &face.hourShadow}) {
    end->x += 2;
    end->y += 2;
  }
  double hands = 1.3 * inner;
  face.minuteHand = PointAt(centre, minuteAngle, 0.8 * hands);
  face.hourHand = PointAt(centre, hourAngle, 0.5 * hands);
  return face;
}

std::string CityClockTimeText(int hour24, int minute) {
  ClockHour clock = GetClockHour(hour24);
  char text[32];
  FormatClockTime(text, sizeof text, clock.hour, minute, clock.flag);
  return text;
}
