/*
 * Checks the sentences about distance, flying time and time difference between two places. The
 * first tests hand plain numbers to the single formatters; the last goes through
 * BuildDistanceTexts, which takes its ends from the city tables. Those tables are shared by the
 * whole program, so that test clears them before filling them and again at its end.
 */
#include "globe/distance_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "globe/city_tables.h"
#include "globe/globe_geometry.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The value is converted first and rounded down afterwards: 10004 km are 5401.7 nautical miles,
// shown as 5400. The number is padded to five characters, hence the runs of blanks.
TEST(DistanceTextTest, DistancesAreRoundedDownToFiveInTheChosenUnit) {
  struct Case {
    double km;
    int unit;
    const char* shown;
  } cases[] = {
      {4, kDistanceKilometres, "is     0 km"},
      {1003, kDistanceKilometres, "is  1000 km"},
      {10004, kDistanceNauticalMiles, "is  5400 nautical miles"},
      {8000, kDistanceMiles, "is  4970 miles"},  // 0.621371 miles a kilometre
      {3, kDistanceMiles, "is     0 miles"},
  };
  for (const Case& c : cases) {
    std::string text = FormatDistanceText("city A", "point B", c.km, c.unit);
    EXPECT_TRUE(Has(text, "Distance between city A and point B " + std::string(c.shown))) << text;
  }
}

// Minutes must carry into hours: 0.995 of an hour is 59.7 minutes, which would round to 60.
TEST(DistanceTextTest, FlyingTimesOfJetAndSupersonic) {
  struct Case {
    double km;
    const char* jet;
    const char* supersonic;
  } cases[] = {
      {1000, " 1 Hour(s) 35 Minute(s)", " 0 Hour(s) 48 Minute(s)"},
      {3, " 0 Hour(s)  0 Minute(s)", " 0 Hour(s)  0 Minute(s)"},
      // 10.995 jet hours are 11 hours, not 10 hours and "60" minutes
      {9655.4, "11 Hour(s)  0 Minute(s)", " 5 Hour(s)  8 Minute(s)"},
  };
  for (const Case& c : cases) {
    std::string text = FormatFlightText("A", "B", c.km);
    SCOPED_TRACE(text);
    EXPECT_TRUE(Has(text, "Approximate time for flying between A and B by Jet airplane is " +
                              std::string(c.jet) + ", by Concorde is"));
    EXPECT_TRUE(Has(text, std::string("by Concorde is ") + c.supersonic));
  }
}

// The sign picks "later" or "earlier" and the size is split by 60, so 61 gives 1 hour 1 minute.
// Zero minutes are left out, but zero hours are written.
TEST(DistanceTextTest, TimeDifferenceNamesBothPlaces) {
  struct Case {
    int minutes;
    const char* text;
  } cases[] = {
      {150, "Time in the A is  2 hours 30 minutes later than time in the B"},
      {-60, "Time in the A is  1 hour earlier than time in the B"},
      {61, "Time in the A is  1 hour  1 minute later than time in the B"},
      {-30, "Time in the A is  0 hours 30 minutes earlier than time in the B"},
      {0, "The A and the B are in the same time zone"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatTimeDifferenceText("A", "B", c.minutes), c.text);
}

CityRecord City(const char* name, double longitude, double latitude, int bias) {
  CityRecord city = {};
  // The record starts zeroed and the last byte is never written, so even a cut name stays
  // terminated.
  std::strncpy(city.name, name, sizeof city.name - 1);
  city.longitude = longitude;
  city.latitude = latitude;
  city.timeZone.bias = bias;
  city.ruleKind = kNoDaylightSaving;
  return city;
}

TEST(DistanceTextTest, CitiesGiveAllThreeTextsAndAPointNoTimeDifference) {
  ClearCityTables();
  AddCountryName("Somewhere");
  AddCity(City("Eastville, Somewhere", 37.5, 0, 150));  // two and a half hours ahead
  AddCity(City("Westville, Somewhere", 0, 0, 0));
  NormalizeCitiesForYear(2026);
  // The third field is the day of the week: 21 July 2026 is a Tuesday, 2.
  SystemDateTime utc = {2026, 7, 2, 21, 11, 30, 0, 0};
  DistanceTexts both =
      BuildDistanceTexts({0, {}}, {1, {}}, kDistanceKilometres, 640, 320, false, utc);
  // Measured between the cities' map texels (0.5625 degrees a column).
  EXPECT_NEAR(both.kilometres, 37.5 * kPi / 180 * kEarthRadiusKm, 63);
  EXPECT_TRUE(Has(both.distance, "between city Eastville, Somewhere and city Westville"))
      << both.distance;
  EXPECT_EQ(both.time,
            "Time in the city Eastville, Somewhere is  2 hours 30 minutes later than time in the "
            "city Westville, Somewhere");
  EXPECT_TRUE(Has(both.flight, "between city Eastville, Somewhere and city Westville"));

  // The second end a texel (the city index -1): "point" with its position, no time text.
  DistanceTexts point =
      BuildDistanceTexts({0, {}}, {-1, {320, 160}}, kDistanceKilometres, 640, 320, true, utc);
  // The true passed before utc selects the short form of the position, so the expected text is
  // built with it too.
  EXPECT_TRUE(Has(point.distance, "and point " + FormatPosition(320, 160, 640, 320, true) + " is"))
      << point.distance;
  EXPECT_EQ(point.time, "");
  ClearCityTables();
}

}  // namespace
