/*
 * Checks that dates and times are written in the order and clock chosen by two [intl] entries,
 * sShortDate and iTime. A test sets both through UseIntl, which writes the profile and then has it
 * read again, and compares the formatted text with literals. The settings and the day period words
 * outlive a single call, so whatever a test changes has to be put back before the next one runs.
 */
#include "shell/common/regional_format.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/profile.h"
#include "testsupport/test_folder.h"

namespace {

// Writes WIN.INI [intl] for the test and puts the old values back afterwards (a new Wine
// prefix has none; the POSIX build reads a file of the test's own).
class RegionalFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path must be switched before the first read, so that the saved values and all later
    // writes concern the file in the test's own folder.
    SetSystemIniPath(folder_.File("win.ini"));
    oldDate_ = ReadSystemIniString("intl", "sShortDate", "");
    oldTime_ = ReadSystemIniString("intl", "iTime", "");
  }
  // Runs before the members are destroyed, so the folder still exists for these writes. The final
  // read brings the formatter's settings back in line with the restored entries. An entry that was
  // missing is written back as an empty string.
  void TearDown() override {
    WriteSystemIniString("intl", "sShortDate", oldDate_);
    WriteSystemIniString("intl", "iTime", oldTime_);
    ReadRegionalFormat();
  }
  void UseIntl(const std::string& shortDate, const std::string& time) {
    WriteSystemIniString("intl", "sShortDate", shortDate);
    WriteSystemIniString("intl", "iTime", time);
    // Without this read the formatters would go on using the settings read before.
    ReadRegionalFormat();
  }

  TestFolder folder_;
  std::string oldDate_;
  std::string oldTime_;
};

// Fits only formatters that take three plain numbers, which covers the short, dotted and padded
// dates. The text is copied into the returned string before the buffer goes away.
std::string Text(void (*format)(char*, std::size_t, int, int, int), int a, int b, int c) {
  char buffer[64];
  format(buffer, sizeof buffer, a, b, c);
  return buffer;
}

TEST_F(RegionalFormatTest, ReadsOrderAndClockFromIntl) {
  UseIntl("dd.MM.yyyy", "1");
  EXPECT_EQ(GetDateOrder(), kDayFirst);
  // The answer is one of two named values, so compare it with those names and do not rely on its
  // truth value.
  EXPECT_EQ(IsTwelveHourClock(), kTwentyFourHourClock);
  UseIntl("M/d/yy", "0");
  EXPECT_EQ(GetDateOrder(), kMonthFirst);
  EXPECT_EQ(IsTwelveHourClock(), kTwelveHourClock);
  // A lower-case m counts as the month too, and the separator has no influence on the order.
  UseIntl("mm-dd", "");
  EXPECT_EQ(GetDateOrder(), kMonthFirst);
  EXPECT_EQ(IsTwelveHourClock(), kTwentyFourHourClock) << "a missing iTime is the default";
  UseIntl("", "");
  EXPECT_EQ(GetDateOrder(), kDayFirst);
}

TEST_F(RegionalFormatTest, DatesFollowTheOrder) {
  char buffer[80];
  UseIntl("d/M/yyyy", "1");
  EXPECT_EQ(Text(FormatShortDate, 5, 3, 2004), "5/3/2004");
  EXPECT_EQ(Text(FormatDottedDate, 5, 3, 2004), "5.3.2004");
  EXPECT_EQ(Text(FormatPaddedDate, 5, 3, 2004), "05/03/2004\t");
  FormatDayMonthNumbers(buffer, sizeof buffer, 5, 3);
  EXPECT_STREQ(buffer, "5/3");
  FormatPaddedDayMonth(buffer, sizeof buffer, 5, 3);
  EXPECT_STREQ(buffer, "05/03\t");
  FormatDayMonth(buffer, sizeof buffer, 5, "March");
  EXPECT_STREQ(buffer, "5 March");
  FormatWeekdayDate(buffer, sizeof buffer, 5, "March", 2004, "Friday");
  EXPECT_STREQ(buffer, "5 March 2004 Friday");
  FormatDateRange(buffer, sizeof buffer, 5, "March", 2004, 1, "April", 2005);
  EXPECT_STREQ(buffer, "5 March, 2004 - 1 April, 2005");
  // The pattern only sees three numbers; the order setting decides whether day or month fills the
  // first place. Callers pass day, month, year in both cases.
  FormatDateByPattern(buffer, sizeof buffer, "%d-%d-%d", 5, 3, 2004);
  EXPECT_STREQ(buffer, "5-3-2004");

  UseIntl("MM/dd/yy", "1");
  // Only the order is taken from the entry: "MM/dd/yy" still gives an unpadded month and a
  // four-digit year.
  EXPECT_EQ(Text(FormatShortDate, 5, 3, 2004), "3/5/2004");
  EXPECT_EQ(Text(FormatDottedDate, 5, 3, 2004), "3.5.2004");
  EXPECT_EQ(Text(FormatPaddedDate, 5, 3, 2004), "03/05/2004\t");
  FormatDayMonthNumbers(buffer, sizeof buffer, 5, 3);
  EXPECT_STREQ(buffer, "3/5");
  FormatDayMonth(buffer, sizeof buffer, 5, "March");
  EXPECT_STREQ(buffer, "March 5");
  FormatWeekdayDate(buffer, sizeof buffer, 5, "March", 2004, "Friday");
  EXPECT_STREQ(buffer, "Friday, March 5, 2004");
  FormatDateRange(buffer, sizeof buffer, 5, "March", 2004, 1, "April", 2005);
  EXPECT_STREQ(buffer, "March 5, 2004 - April 1, 2005");
  FormatDateByPattern(buffer, sizeof buffer, "%d-%d-%d", 5, 3, 2004);
  EXPECT_STREQ(buffer, "3-5-2004");
  // Size 4 leaves room for three characters and the terminator, so "3/5/2004" ends after "3/5".
  FormatShortDate(buffer, 4, 5, 3, 2004);
  EXPECT_STREQ(buffer, "3/5") << "cut to the buffer";
}

TEST_F(RegionalFormatTest, TimesFollowTheClock) {
  struct Case {
    void (*format)(char*, std::size_t, int, int, int);
    int hour;
    int minute;
    int flag;
    const char* twelve;
    const char* twentyFour;
  };
  // Hours come as 0 to 11 with flag 1 for am and 2 for pm. For 24 hours only flag 2 adds 12, and
  // hour 0 then gives 12. On the twelve-hour clock FormatTime keeps 0 am as "00", while
  // FormatClockTime turns it into "12".
  const Case cases[] = {
      {FormatTime, 9, 5, 1, "09:05 am", "09:05"},
      {FormatTime, 0, 30, 2, "12:30 pm", "12:30"},
      {FormatTime, 0, 5, 1, "00:05 am", "00:05"},
      {FormatTime, 11, 59, 2, "11:59 pm", "23:59"},
      {FormatClockTime, 0, 5, 1, "12:05 am", "00:05"},
      {FormatClockTime, 9, 5, 2, "09:05 pm", "21:05"},
      {FormatShortTime, 9, 5, 1, "09:05a", "09:05"},
      {FormatShortTime, 0, 0, 2, "12:00p", "12:00"},
      // Flag 0 (an empty day-list slot) is not AM.
      {FormatTime, 7, 0, 0, "07:00 pm", "07:00"},
      {FormatShortTime, 7, 0, 0, "07:00p", "07:00"},
      {FormatClockTime, 0, 0, 0, "00:00 pm", "00:00"},
  };
  for (const char* time : {"0", "1"}) {
    UseIntl("d/M/yyyy", time);
    bool twelve = time[0] == '0';
    for (const Case& c : cases) {
      char buffer[32];
      c.format(buffer, sizeof buffer, c.hour, c.minute, c.flag);
      EXPECT_STREQ(buffer, twelve ? c.twelve : c.twentyFour) << c.hour << ":" << c.minute;
    }
  }
}

TEST_F(RegionalFormatTest, TimeTextAndDayPeriodWords) {
  char buffer[32];
  UseIntl("d/M/yyyy", "0");
  // The text carries a 24-hour time and needs no padding: 14 becomes 2 pm and the minute 7 becomes
  // "07".
  FormatTimeText("14:7", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "02:07 pm");
  FormatTimeText("9:30", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "09:30 am");
  FormatTimeText("12:00", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "12:00 pm");
  SetDayPeriodWords("vorm.", "nachm.");
  FormatTime(buffer, sizeof buffer, 9, 5, 2);
  EXPECT_STREQ(buffer, "09:05 nachm.");
  // TearDown does not restore these words, so the test has to do it itself or later tests would
  // see "nachm.".
  SetDayPeriodWords("am", "pm");
  UseIntl("d/M/yyyy", "1");
  FormatTimeText("14:7", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "14:07");
}

}  // namespace
