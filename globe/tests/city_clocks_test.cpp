#include "globe/city_clocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "globe/city_web_address.h"
#include "platform/profile.h"
#include "shell/common/regional_format.h"
#include "testsupport/test_folder.h"

namespace {

TEST(CityClocks, TheMainClockSitsOverTheGlobeAndTheSideClocksShareTheRightThird) {
  CityClockEntry clocks[kClockCityCount] = {};
  LayOutCityClocks(0, 0, 900, 520, clocks);
  const CityClockEntry& main = clocks[kMainClock];
  EXPECT_EQ(main.left, 20);
  EXPECT_EQ(main.top, 0);
  EXPECT_EQ(main.right, 610) << "two thirds of 900, plus 10";
  EXPECT_EQ(main.bottom, 78);
  for (int i = 1; i < kClockCityCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(clocks[i].left, 610);
    EXPECT_EQ(clocks[i].right, 890);
    EXPECT_EQ(clocks[i].top, 20 + (i - 1) * 100);
    EXPECT_EQ(clocks[i].bottom, clocks[i].top + 100);
  }

  // A work area too low for any side clock leaves them without a place (the stale places of
  // the larger size are not kept).
  LayOutCityClocks(0, 0, 900, 22, clocks);
  for (int i = 1; i < kClockCityCount; ++i) EXPECT_EQ(clocks[i].right, clocks[i].left) << i;
}

TEST(CityClocks, TheMainClockNamesTheCityUpToItsFirstComma) {
  struct Case {
    const char* name;
    std::size_t size;
    const char* shown;
  } cases[] = {{"Paris, France", 64, "Paris"},
               {"Washington, D.C., USA", 64, "Washington"},
               {"Cairo", 64, "Cairo"},
               {"Rio de Janeiro, Brazil", 4, "Rio"}};
  for (const Case& c : cases) {
    char buffer[64];
    CopyShortCityName(c.name, buffer, c.size);
    EXPECT_STREQ(buffer, c.shown) << c.name;
  }
}

// The clock texts follow WIN.INI [intl] "iTime" (0 the 12-hour clock).
class ClockTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSystemIniPath(folder_.File("win.ini"));
    old_ = ReadSystemIniString("intl", "iTime", "");
  }
  void TearDown() override {
    WriteSystemIniString("intl", "iTime", old_);
    ReadRegionalFormat();
  }
  void UseClock(const char* iTime) {
    WriteSystemIniString("intl", "iTime", iTime);
    ReadRegionalFormat();
    SetDayPeriodWords("am", "pm");
  }
  TestFolder folder_{"clock_text"};
  std::string old_;
};

TEST_F(ClockTextTest, NoonAndMidnightHalfHoursReadAsAfternoonAndMorning) {
  struct Case {
    const char* iTime;
    int hour, minute;
    const char* text;
  } cases[] = {{"0", 12, 30, "12:30 pm"}, {"0", 0, 30, "12:30 am"}, {"0", 23, 5, "11:05 pm"},
               {"0", 11, 59, "11:59 am"}, {"1", 0, 30, "00:30"},    {"1", 12, 30, "12:30"},
               {"1", 23, 5, "23:05"}};
  for (const Case& c : cases) {
    UseClock(c.iTime);
    EXPECT_EQ(CityClockTimeText(c.hour, c.minute), c.text)
        << c.hour << ":" << c.minute << " iTime " << c.iTime;
  }
}

TEST(CityClocks, TheHandsPointWhereTheTimeSays) {
  const ClockPoint centre = {100, 100};
  // 3:00: the minute hand straight up, the hour hand straight right (y grows downwards).
  ClockFace three = GetClockFace(centre, 15, 3, 0);
  EXPECT_EQ(three.minuteHand.x, 100);
  EXPECT_LT(three.minuteHand.y, 100);
  EXPECT_GT(three.hourHand.x, 100);
  EXPECT_EQ(three.hourHand.y, 100);
  // The minute hand is the longer one, and each shadow ends two pixels right and below.
  EXPECT_GT(100 - three.minuteHand.y, three.hourHand.x - 100);
  EXPECT_EQ(three.minuteShadow.x, 102);
  // 9:30: the minute hand down, the hour hand half way from 9 to 10 (left and up).
  ClockFace half = GetClockFace(centre, 15, 9, 30);
  EXPECT_GT(half.minuteHand.y, 100);
  EXPECT_LT(half.hourHand.x, 100);
  EXPECT_LT(half.hourHand.y, 100);
  // Hour marks run round the face at 0.95 r; mark 0 at three o'clock, mark 3 at six.
  EXPECT_EQ(three.marks[0].x, 114);
  EXPECT_EQ(three.marks[3].y, 114);
  EXPECT_EQ(three.marks[3].x, 100);
}

TEST(CityWebAddress, OnlyAWebAddressInTheFieldIsOffered) {
  struct Case {
    const char* field;
    const char* found;  // null: none
  } cases[] = {{" ", nullptr},
               {"", nullptr},
               {"http://www.london.gov.uk", "http://www.london.gov.uk"},
               {"see www.paris.fr for more", "www.paris.fr"},
               {"C:\\Windows\\System32\\calc.exe", nullptr},
               {"file://server/share/run.bat", nullptr},
               {"mailto:someone@example.com", nullptr}};
  for (const Case& c : cases) {
    CityRecord city{};
    std::snprintf(city.webAddress, sizeof city.webAddress, "%s", c.field);
    char buffer[261];
    bool found = FindCityWebAddress(city, buffer, sizeof buffer);
    EXPECT_EQ(found, c.found != nullptr) << c.field;
    if (c.found) {
      EXPECT_STREQ(buffer, c.found) << c.field;
    } else {
      EXPECT_STREQ(buffer, "") << c.field;
    }
  }
  // A field filled to its end without a terminator (from a damaged file) is read within it.
  CityRecord full{};
  std::memcpy(full.webAddress, "www.", 4);
  std::memset(full.webAddress + 4, 'a', sizeof full.webAddress - 4);
  std::memset(full.reserved, 'b', sizeof full.reserved);
  char buffer[261];
  EXPECT_TRUE(FindCityWebAddress(full, buffer, sizeof buffer));
  EXPECT_EQ(std::strlen(buffer), sizeof full.webAddress);
}

}  // namespace
