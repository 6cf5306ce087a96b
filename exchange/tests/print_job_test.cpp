// The print dialog's periods and presets, the card template's font text and the report
// program's arguments.
#include <gtest/gtest.h>

#include "exchange/print_job.h"
#include "store/engine/section_codes.h"

TEST(PrintJob, PeriodsAroundADate) {
  struct Case {
    int period;
    PrintDate date, from, to;
  };
  // The expected week end is the start Monday plus seven days, so 1 January 2004, a Thursday, goes
  // back to 29 December 2003 and on to 5 January, across the year's end. Month ends follow the
  // calendar: February 2004 has 29 days.
  const Case cases[] = {
      {kPeriodDay, {15, 4, 2003}, {15, 4, 2003}, {15, 4, 2003}},
      // A Sunday: from the Monday six days before to the Monday after, eight days.
      {kPeriodWeek, {20, 4, 2003}, {14, 4, 2003}, {21, 4, 2003}},
      {kPeriodWeek, {14, 4, 2003}, {14, 4, 2003}, {21, 4, 2003}},
      {kPeriodWeek, {1, 1, 2004}, {29, 12, 2003}, {5, 1, 2004}},
      {kPeriodMonth, {15, 2, 2004}, {1, 2, 2004}, {29, 2, 2004}},
      {kPeriodYear, {15, 4, 2003}, {1, 1, 2003}, {31, 12, 2003}},
  };
  for (const Case& c : cases) {
    PrintDate from, to;
    // The assertion ends the test on a refused date, so the comparisons below read ends that the
    // call has reported as filled.
    ASSERT_TRUE(PrintPeriodRange(c.period, c.date, &from, &to));
    EXPECT_EQ(from.day, c.from.day) << c.period << " " << c.date.day;
    EXPECT_EQ(from.month, c.from.month);
    EXPECT_EQ(from.year, c.from.year);
    EXPECT_EQ(to.day, c.to.day) << c.period << " " << c.date.day;
    EXPECT_EQ(to.month, c.to.month);
    EXPECT_EQ(to.year, c.to.year);
  }
  PrintDate from, to;
  // 31 February is refused and not carried over into March.
  EXPECT_FALSE(PrintPeriodRange(kPeriodDay, {31, 2, 2003}, &from, &to));
}

// Home and to-do share the calendar's preset; the other sections here map to themselves.
TEST(PrintJob, SectionPresets) {
  EXPECT_EQ(PrintSectionFor(kSectionHome), kSectionCalendar);
  EXPECT_EQ(PrintSectionFor(kSectionTodo), kSectionCalendar);
  EXPECT_EQ(PrintSectionFor(kSectionCalendar), kSectionCalendar);
  EXPECT_EQ(PrintSectionFor(kSectionPlanner), kSectionPlanner);
  EXPECT_EQ(PrintSectionFor(kSectionAnniversary), kSectionAnniversary);
  EXPECT_EQ(PrintSectionFor(kSectionAddressBook), kSectionAddressBook);
}

TEST(PrintJob, FontSpecText) {
  EXPECT_EQ(FontSpecText(MakeFontSpec(130)), "130 0 0 0 400 0 0 0 0 3 2 1 12 \"Arial\"");
  // The second argument lands in the fifth field, which is 400 when it is left out.
  EXPECT_EQ(FontSpecText(MakeFontSpec(40, 700)), "40 0 0 0 700 0 0 0 0 3 2 1 12 \"Arial\"");
}

TEST(PrintJob, ReportProgramArgumentsNeverSplit) {
  std::vector<std::string> arguments;
  EXPECT_TRUE(MakeReportProgramArguments({"C:\\TEMP\\PRW1.TMP", "C:\\TEMP\\PRW2.TMP"}, &arguments));
  EXPECT_EQ(arguments, (std::vector<std::string>{"C:\\TEMP\\PRW1.TMP", "C:\\TEMP\\PRW2.TMP"}));
  // One path with a space fails the whole call and empties the list, so the two paths from the
  // earlier success do not linger.
  EXPECT_FALSE(MakeReportProgramArguments({"C:\\My Temp\\prw1.tmp"}, &arguments));
  EXPECT_TRUE(arguments.empty());
  // An empty path is refused, while an empty list is accepted.
  EXPECT_FALSE(MakeReportProgramArguments({""}, &arguments));
  EXPECT_TRUE(MakeReportProgramArguments({}, &arguments));  // empty templates: no argument
}
