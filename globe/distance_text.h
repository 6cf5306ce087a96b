// The texts of a measurement between two places on the globe: the distance in the chosen unit,
// the time difference of two cities and the flying times. The globe's status line shows the
// distance text alone; the distance dialog shows all three.
#pragma once

#include <string>

#include "globe/city_records.h"
#include "globe/render_context.h"

// The view's "DScale".
enum DistanceUnit : int { kDistanceMiles = 0, kDistanceNauticalMiles = 1, kDistanceKilometres = 2 };

constexpr double kMilesPerKilometre = 0.621371;
constexpr double kNauticalMilesPerKilometre = 0.5399568034557235;

// One end of a measurement: a city of the table, or else the measured map texel.
struct DistanceEnd {
  int city = -1;  // an index outside the table means the texel
  TexturePoint texel{};
};

struct DistanceTexts {
  std::string distance;  // "Distance between ... is ..."
  std::string time;      // empty unless both ends are cities
  std::string flight;    // the jet and supersonic flying times
  double kilometres = 0;
};

// Kilometres in the unit, rounded down to a multiple of 5.
double DistanceInUnit(double kilometres, int unit);
std::string FormatDistanceText(const std::string& first, const std::string& second,
                               double kilometres, int unit);
// minutes: the first place's local time less the second's, in whole minutes.
std::string FormatTimeDifferenceText(const std::string& first, const std::string& second,
                                     int minutes);
std::string FormatFlightText(const std::string& first, const std::string& second,
                             double kilometres);

// "city <name>" for a city, else "point <position>" of the texel (the short position form
// when asked).
std::string DistanceEndLabel(const DistanceEnd& end, int mapWidth, int mapHeight,
                             bool shortPosition);
// The three texts of two ends; the time difference is taken at the UTC moment.
DistanceTexts BuildDistanceTexts(const DistanceEnd& first, const DistanceEnd& second, int unit,
                                 int mapWidth, int mapHeight, bool shortPositions,
                                 const SystemDateTime& utc);
