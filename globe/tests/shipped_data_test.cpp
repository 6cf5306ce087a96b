// The readable files the program's built-in city file and world map are made from.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "globe/city_file.h"
#include "globe/city_table_text.h"
#include "globe/city_tables.h"
#include "globe/city_web_address.h"
#include "globe/world_map.h"
#include "testsupport/test_folder.h"

namespace {

// The city tables are shared by the whole program, so they are emptied before and after each test,
// and the table file is read anew. A failed read stops the test before its body runs.
class ShippedCities : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearCityTables();
    std::string error;
    ASSERT_TRUE(ParseCityTable(ReadWholeFile(ORVANE_CITY_TABLE), &error)) << error;
  }
  void TearDown() override { ClearCityTables(); }
};

// The numbers are checked as well as the names: 517 must be London and 502 Paris, so a count of
// 518 is the least that works. Cities added to the table must leave these indexes alone.
TEST_F(ShippedCities, HoldTheDefaultClocksAndTheShownCities) {
  EXPECT_GE(GetCityCount(), 518);
  EXPECT_STREQ(GetCountryName(0), "Afghanistan");
  struct Case {
    int index;
    const char* name;
  };
  const Case defaults[] = {{517, "London, UK"},           {413, "New York, NY, USA"},
                           {502, "Paris, France"},        {176, "Cairo, Egypt"},
                           {265, "Los Angeles, CA, USA"}, {401, "Beijing, China"}};
  for (const Case& c : defaults) EXPECT_STREQ(GetCity(c.index)->name, c.name) << c.index;
  std::vector<std::string> shown;
  for (int i = 0; i < GetCityCount(); ++i) {
    const CityRecord* city = GetCity(i);
    if (city->shown) shown.push_back(city->name);
    ASSERT_GE(city->countryIndex, 0) << city->name;
    ASSERT_NE(city->webAddress[0], '\0') << "a blank when there is none: " << city->name;
    ASSERT_EQ(city->markX, -1);
  }
  EXPECT_EQ(shown.size(), 7u);
  const CityRecord* paris = GetCity(502);
  EXPECT_STREQ(GetCityCountryName(502), "France");
  // The bias is local time minus UTC in minutes, 60 for Paris and -300 for New York, the opposite
  // sign of the Windows field of that name.
  EXPECT_EQ(paris->timeZone.bias, 60);
  EXPECT_EQ(paris->ruleKind, kDayInMonthRule);
  EXPECT_EQ(paris->timeZone.daylightDate.month, 3);
  EXPECT_EQ(paris->timeZone.daylightDate.day, 5) << "the last Sunday";
  EXPECT_EQ(paris->timeZone.daylightDate.dayOfWeek, 0);
  EXPECT_EQ(paris->timeZone.standardDate.month, 10);
  EXPECT_NEAR(paris->latitude, 48.87, 0.1);
  EXPECT_NEAR(paris->longitude, 2.33, 0.1);
  EXPECT_EQ(GetCity(401)->ruleKind, kNoDaylightSaving);
  EXPECT_EQ(GetCity(413)->timeZone.bias, -300);
}

// Every city that ships with a web address offers it whole ("Go to Web...", "URL of Cities"),
// whatever its scheme.
TEST_F(ShippedCities, OfferEveryShippedWebAddressWhole) {
  int withAddress = 0;
  for (int i = 0; i < GetCityCount(); ++i) {
    const CityRecord* city = GetCity(i);
    // The length is bounded by the array, so an address that fills it without a closing zero is
    // still read within its field.
    std::string field(city->webAddress, strnlen(city->webAddress, sizeof city->webAddress));
    // The tables store one blank for a city without an address, so such a city is passed over and
    // not counted.
    if (field == " ") continue;
    ++withAddress;
    char found[261];
    ASSERT_TRUE(FindCityWebAddress(*city, found, sizeof found)) << city->name;
    EXPECT_EQ(std::string(found), field) << city->name;
  }
  EXPECT_EQ(withAddress, 7);
}

TEST_F(ShippedCities, SurviveTheirOwnFile) {
  TestFolder folder("shipped");
  std::vector<std::uint8_t> image = BuildCityImage();
  int cities = GetCityCount();
  // Loading must replace the tables with what the image holds; if it added to them, the count
  // would double.
  ASSERT_EQ(LoadCityFile(folder.File("city.dat"), image), CityLoadResult::kLoaded);
  EXPECT_EQ(GetCityCount(), cities);
  EXPECT_EQ(BuildCityImage().size(), image.size());
}

TEST(CityTableText, RefusesLinesThatDoNotFit) {
  const char* head = "country France\n";
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"Paris | Spain | 1 | 2 | no | 60 | none", "line 2: cannot read the country"},
      {"Paris | France | 91 | 2 | no | 60 | none", "line 2: cannot read the latitude"},
      {"Paris | France | 1 | 2 | maybe | 60 | none", "line 2: cannot read the shown (yes or no)"},
      {"Paris | France | 1 | 2 | no | 60 | Mar last Sun 25:00 - Oct last Sun 02:00",
       "line 2: cannot read the daylight saving"},
      {"Paris | France | 1 | 2 | no | 60 | none | 1 | 2 | 3 | 4 | 5 | 6 | 7",
       "line 2: more fields than a city has"},
      {"country France", "line 2: country twice"},
  };
  for (const Case& c : cases) {
    ClearCityTables();
    std::string error;
    EXPECT_FALSE(ParseCityTable(std::string(head) + c.line + "\n", &error)) << c.line;
    EXPECT_EQ(error, c.error);
  }
  ClearCityTables();
  std::string error;
  // Seventy characters are too long for a name, and the line is refused rather than the name cut
  // short. The other fields are valid, so the error can only come from the name.
  ASSERT_TRUE(ParseCityTable(std::string(head) + std::string(70, 'x') +
                                 " | France | 1 | 2 | no"
                                 " | 0 | none\n",
                             &error) == false);
  EXPECT_EQ(error, "line 2: cannot read the city name");
  ClearCityTables();
}

TEST(WorldMap, ContinentsLieWhereTheyBelong) {
  std::vector<CoastRing> rings;
  std::string error;
  ASSERT_TRUE(ParseCoastline(ReadWholeFile(ORVANE_COASTLINE), &rings, &error)) << error;
  Dib map;
  DrawWorldMap(rings, &map);
  ASSERT_EQ(map.GetDibWidth(), 640);
  ASSERT_EQ(map.GetDibHeight(), 320);
  // The map is linear in both directions with row 0 at the south pole: longitude 10, latitude 23
  // gives column 190 * 640 / 360 = 337 and row 113 * 320 / 180 = 200. Land is coloured by
  // latitude, so the comparison needs the colour for that latitude.
  auto isLand = [&](double longitude, double latitude) {
    int column = static_cast<int>((longitude + 180) * 640 / 360);
    int row = static_cast<int>((latitude + 90) * 320 / 180);
    return *map.GetDibPixelAddress(column, row) == LandColorIndex(latitude);
  };
  struct Place {
    const char* name;
    double longitude, latitude;
    bool land;
  };
  const Place places[] = {
      {"Sahara", 10, 23, true},
      {"Paris", 2.3, 48.9, true},
      {"Kansas", -98, 38, true},
      {"Amazon", -60, -5, true},
      {"Central Australia", 134, -24, true},
      {"Siberia", 100, 62, true},
      {"Antarctica", 0, -85, true},
      {"India", 78, 22, true},
      {"Mid-Atlantic", -35, 20, false},
      {"Central Pacific", -150, 0, false},
      {"Indian Ocean", 80, -20, false},
      {"Caspian Sea", 51, 42, false},
      {"Gulf of Mexico", -90, 25, false},
      {"Mediterranean", 18, 35, false},
  };
  for (const Place& p : places) EXPECT_EQ(isLand(p.longitude, p.latitude), p.land) << p.name;
  for (int row = 0; row < 320; ++row) {
    for (int column = 0; column < 640; ++column)
      ASSERT_LT(*map.GetDibPixelAddress(column, row), kWorldMapColors);
  }
  EXPECT_FALSE(ParseCoastline("ring\n10 20\nnorth\n", &rings, &error));
  EXPECT_EQ(error, "line 3: expected \"ring\" or a longitude and a latitude");
}

}  // namespace
