/*
 * Turns two measured ends into sentences about distance, time difference and flying time. Each end
 * is first reduced to a label and to fractions of the map, whether it is a city or a texel, and
 * the great-circle distance of those fractions feeds both the distance and the flight text. City
 * positions come from the working coordinates, so the cities must have been normalised before
 * anything is measured.
 */
#include "globe/distance_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "globe/city_tables.h"
#include "globe/globe_geometry.h"
#include "globe/world_time.h"

namespace {

struct MapFractions {
  double u, v;
};

const CityRecord* EndCity(const DistanceEnd& end) {
  return GetCity(end.city);
}

// A city is converted to a whole map pixel before the division, so it is measured on the same grid
// as a texel. The casts to double keep the fraction; integer division would give 0 for nearly
// every place.
MapFractions EndFractions(const DistanceEnd& end, int mapWidth, int mapHeight) {
  if (const CityRecord* city = EndCity(end)) {
    MapPixel pixel =
        LatLongToMapPixel(mapWidth, mapHeight, city->workLongitude, city->workLatitude);
    return {static_cast<double>(pixel.x) / mapWidth, static_cast<double>(pixel.y) / mapHeight};
  }
  return {static_cast<double>(end.texel.column) / mapWidth,
          static_cast<double>(end.texel.row) / mapHeight};
}

// The attribute has the compiler check the arguments against the format. It stands on a separate
// declaration because GCC does not accept it in this place on a definition.
std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printed(const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  // A text longer than 1023 characters is cut, not overrun.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Whole hours and the minutes left of a time in hours, the minutes rounded (never 60).
void SplitHours(double hours, int* whole, int* minutes) {
  // Rounding comes before the split: 1.995 hours is 119.7 minutes, rounded to 120, and gives 2
  // hours 0 minutes. Rounding the minutes after the split would give 1 hour 60.
  long total = std::lround(hours * 60);
  *whole = static_cast<int>(total / 60);
  *minutes = static_cast<int>(total % 60);
}

}  // namespace

// For example, 1003 km is 623.2 miles and gives 620. A unit that is neither miles nor nautical
// miles leaves the value in kilometres, as FormatDistanceText does with its wording.
double DistanceInUnit(double kilometres, int unit) {
  double value = kilometres;
  if (unit == kDistanceMiles) value = kilometres * kMilesPerKilometre;
  if (unit == kDistanceNauticalMiles) value = kilometres * kNauticalMilesPerKilometre;
  return std::floor(value / 5) * 5;
}

std::string FormatDistanceText(const std::string& first, const std::string& second,
                               double kilometres, int unit) {
  const char* format = unit == kDistanceMiles ? "Distance between %s and %s is %5.0f miles"
                       : unit == kDistanceNauticalMiles
                           ? "Distance between %s and %s is %5.0f nautical miles"
                           : "Distance between %s and %s is %5.0f km";
  return Printed(format, first.c_str(), second.c_str(), DistanceInUnit(kilometres, unit));
}

std::string FormatTimeDifferenceText(const std::string& first, const std::string& second,
                                     int minutes) {
  if (minutes == 0) {
    return Printed("The %s and the %s are in the same time zone", first.c_str(), second.c_str());
  }
  // The sign only picks the word and the size is split separately: -330 gives 5 hours 30 minutes
  // "earlier", since the first place's clock is behind.
  const char* way = minutes < 0 ? "earlier" : "later";
  int m = std::abs(minutes);
  int hours = m / 60, rest = m % 60;
  const char* hourWord = hours == 1 ? "hour" : "hours";
  if (rest == 0) {
    return Printed("Time in the %s is %2d %s %s than time in the %s", first.c_str(), hours,
                   hourWord, way, second.c_str());
  }
  return Printed("Time in the %s is %2d %s %2d %s %s than time in the %s", first.c_str(), hours,
                 hourWord, rest, rest == 1 ? "minute" : "minutes", way, second.c_str());
}

std::string FormatFlightText(const std::string& first, const std::string& second,
                             double kilometres) {
  double jet = 0, supersonic = 0;
  // Up to 5 km both times stay 0, so the fixed parts of 0.5 and 0.3 hours are not charged. For
  // 1840 km the jet takes 2 + 0.5 hours, or 2:30, and the faster one 0.92 + 0.3 hours, or 1:13.
  if (kilometres > 5) {
    jet = kilometres * 0.0010869565217391304 + 0.5;
    supersonic = kilometres * 0.0005 + 0.3;
  }
  int jetHours, jetMinutes, fastHours, fastMinutes;
  SplitHours(jet, &jetHours, &jetMinutes);
  SplitHours(supersonic, &fastHours, &fastMinutes);
  return Printed(
      "Approximate time for flying between %s and %s by Jet airplane is %2d Hour(s) %2d "
      "Minute(s), by Concorde is %2d Hour(s) %2d Minute(s)",
      first.c_str(), second.c_str(), jetHours, jetMinutes, fastHours, fastMinutes);
}

std::string DistanceEndLabel(const DistanceEnd& end, int mapWidth, int mapHeight,
                             bool shortPosition) {
  if (const CityRecord* city = EndCity(end)) {
    return "city " + std::string(city->name, strnlen(city->name, sizeof city->name));
  }
  return "point " +
         FormatPosition(end.texel.column, end.texel.row, mapWidth, mapHeight, shortPosition);
}

DistanceTexts BuildDistanceTexts(const DistanceEnd& first, const DistanceEnd& second, int unit,
                                 int mapWidth, int mapHeight, bool shortPositions,
                                 const SystemDateTime& utc) {
  DistanceTexts texts;
  // Both sizes are divisors further on, so a map without a size yields empty texts and 0 km.
  if (mapWidth <= 0 || mapHeight <= 0) return texts;
  std::string a = DistanceEndLabel(first, mapWidth, mapHeight, shortPositions);
  std::string b = DistanceEndLabel(second, mapWidth, mapHeight, shortPositions);
  MapFractions p = EndFractions(first, mapWidth, mapHeight);
  MapFractions q = EndFractions(second, mapWidth, mapHeight);
  texts.kilometres = GetGreatCircleDistance(p.u, p.v, q.u, q.v);
  texts.distance = FormatDistanceText(a, b, texts.kilometres, unit);
  if (EndCity(first) && EndCity(second)) {
    // Both local times are taken at the same UTC moment, so the difference holds the zones and any
    // daylight saving in force then. Its sign follows the order of the ends.
    double seconds = GetTimeSeconds(CityLocalTimeAt(*EndCity(first), utc)) -
                     GetTimeSeconds(CityLocalTimeAt(*EndCity(second), utc));
    texts.time = FormatTimeDifferenceText(a, b, static_cast<int>(seconds / 60));
  }
  texts.flight = FormatFlightText(a, b, texts.kilometres);
  return texts;
}
