/*
 * Checks that the globe's settings and the six clock cities survive the user settings file, and
 * what replaces missing or unusable entries. The file's path is a global setting, so the fixture
 * points it into its own test folder before each test and resets it afterwards. The clock-hour
 * test needs no file.
 */
#include "globe/globe_settings.h"

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/test_folder.h"

namespace {

class GlobeSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUserSettingsFile(Path()); }
  void TearDown() override { SetUserSettingsFile(""); }
  std::string Path() const { return folder_.File("user.mli"); }
  TestFolder folder_{"globe_settings"};
};

// The second state starts from its defaults, so the values read into it can only come from the
// file.
TEST_F(GlobeSettingsTest, MissingKeysKeepDefaultsAndEverythingRoundTrips) {
  GlobeViewState state;
  ReadGlobeSettings(&state);
  EXPECT_DOUBLE_EQ(state.f2, kDefaultF2);
  EXPECT_DOUBLE_EQ(state.f4Ofs, 15789168.0);
  EXPECT_EQ(state.dScale, 1) << "the key's default";

  state.f1 = 1.25;
  state.f3 = -0.75;
  state.animate = 0;
  state.cityDisplay = 0;
  state.f5Ofs = 12.5;
  state.mapXOfs = 300;
  state.speed = 42;
  state.dScale = 2;
  WriteGlobeSettings(state);
  GlobeViewState read;
  ReadGlobeSettings(&read);
  EXPECT_DOUBLE_EQ(read.f1, 1.25);
  EXPECT_DOUBLE_EQ(read.f3, -0.75);
  EXPECT_EQ(read.animate, 0);
  EXPECT_EQ(read.cityDisplay, 0);
  EXPECT_DOUBLE_EQ(read.f5Ofs, 12.5);
  EXPECT_EQ(read.mapXOfs, 300);
  EXPECT_EQ(read.speed, 42);
  EXPECT_EQ(read.dScale, 2);
}

// An unusable speed becomes 1 and is not moved to the nearest limit: 101 does not read as 100. The
// 9 set beforehand shows that the old value is not kept either.
TEST_F(GlobeSettingsTest, AStoredSpeedOutsideItsRangeReadsAsOne) {
  for (const char* stored : {"0", "-3", "101"}) {
    WriteProfileText(Path(), "Globe", "Speed", stored);
    GlobeViewState state;
    state.speed = 9;
    ReadGlobeSettings(&state);
    EXPECT_EQ(state.speed, 1) << stored;
  }
}

// Without a stored list the default cities are used and stored. Parsing accepts blanks round the
// numbers but insists on exactly six of them.
TEST_F(GlobeSettingsTest, ClockCities) {
  int cities[kClockCityCount] = {};
  ReadClockCities(cities);
  EXPECT_EQ(cities[0], 517);
  EXPECT_EQ(cities[5], 401);
  EXPECT_EQ(ReadProfileText(Path(), "Globe", "CityList", ""), "517,413,502,176,265,401")
      << "written back at once";

  struct Case {
    const char* text;
    bool six;
  } cases[] = {{"1,2,3,4,5,6", true},    {" 1, 2,3,4,5,6 ", true}, {"1,2,3,4,5", false},
               {"1,2,3,4,5,6,7", false}, {"a,b", false},           {"", false}};
  for (const Case& c : cases) {
    int parsed[kClockCityCount] = {};
    EXPECT_EQ(ParseClockCities(c.text, parsed), c.six) << c.text;
  }

  WriteProfileText(Path(), "Globe", "CityList", "3,900,-1,4,5,6");
  ReadClockCities(cities);
  // With 800 cities the indexes 900 and -1 name none and become 0; the other four stay.
  ValidateClockCities(cities, 800);
  int expected[kClockCityCount] = {3, 0, 0, 4, 5, 6};
  for (int i = 0; i < kClockCityCount; ++i) EXPECT_EQ(cities[i], expected[i]) << i;
}

// Hours run from 0 to 11 in each half, so noon is 0 with flag 2, not 12.
TEST(GlobeClock, TwelveHourForm) {
  struct Case {
    int hour24, hour, flag;
  } cases[] = {{0, 0, 1}, {11, 11, 1}, {12, 0, 2}, {23, 11, 2}};
  for (const Case& c : cases) {
    ClockHour h = GetClockHour(c.hour24);
    EXPECT_EQ(h.hour, c.hour) << c.hour24;
    EXPECT_EQ(h.flag, c.flag) << c.hour24;
  }
}

}  // namespace
