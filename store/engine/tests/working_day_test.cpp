/*
 * Checks how a proposed start time is fitted into the working day and given an end time. Each test
 * puts calendar options into a scratch folder, or leaves the file out, then calls the fitting
 * through Fit, which packs the six results into one Times for a single comparison. The fixture
 * points the engine at the scratch file and clears that path afterwards, because the path is state
 * the tests share. The last test takes its proposal from an overridden clock instead of from
 * arguments.
 */
#include "store/engine/working_day.h"

#include <gtest/gtest.h>

#include "platform/system.h"
#include "store/engine/calendar_options.h"
#include "store/engine/option_file.h"
#include "testsupport/test_folder.h"

namespace {

// The fields are int although the engine works on int8_t: a stream prints an int8_t as a
// character, so a failed comparison would not show readable numbers.
struct Times {
  int startHour, startMinute, startFlag, endHour, endMinute, endFlag;
  bool operator==(const Times&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Times& t) {
  return out << t.startHour << ":" << t.startMinute << "/" << t.startFlag << " - " << t.endHour
             << ":" << t.endMinute << "/" << t.endFlag;
}

// Proposes a start and returns the fitted start and end. The end variables begin at 0 and are
// filled by the call, so an expected end in a test comes wholly from the fitting.
Times Fit(int hour, int minute, int flag, int duration = 15) {
  std::int8_t sh = static_cast<std::int8_t>(hour), sm = static_cast<std::int8_t>(minute),
              sf = static_cast<std::int8_t>(flag), eh = 0, em = 0, ef = 0;
  EXPECT_EQ(FitTimesToWorkingDay(&sh, &sm, &sf, &eh, &em, &ef, duration), 1);
  return Times{sh, sm, sf, eh, em, ef};
}

class WorkingDayTest : public ::testing::Test {
 protected:
  // Only the path is set here. The file does not exist until SetWorkingDay writes it or the engine
  // makes it, which the missing-file test relies on.
  void SetUp() override { SetCalendarOptionsFile(folder_.File("toremin2.op")); }
  void TearDown() override { SetCalendarOptionsFile(""); }
  void SetWorkingDay(CalendarOptions options) {
    OptionFile file;
    file.Open(folder_.File("toremin2.op"), kCalendarOptionFile);
    ASSERT_EQ(file.WriteHeader(&options), 1);
  }

  TestFolder folder_;
};

TEST_F(WorkingDayTest, FitsIntoTheDefaultWorkingDay) {
  SetWorkingDay(kDefaultCalendarOptions);
  struct {
    // Rows give three values, so the end fields of the proposal are 0; the loop passes on only the
    // start.
    Times proposed;
    Times fitted;
  } cases[] = {
      {{7, 23, 1}, {8, 0, 1, 8, 15, 1}},     // before the day: its start
      {{5, 58, 2}, {5, 50, 2, 6, 0, 2}},     // rounded down, end stops at 6 PM
      {{9, 47, 1}, {9, 40, 1, 9, 55, 1}},    // inside: rounded to ten minutes
      {{11, 50, 1}, {11, 50, 1, 12, 5, 1}},  // the end steps into the noon hour
      {{0, 30, 2}, {0, 30, 2, 0, 45, 2}},    // noon in the clock form
      {{11, 0, 2}, {5, 55, 2, 6, 0, 2}},     // after the day: its last five minutes
  };
  for (const auto& c : cases)
    EXPECT_EQ(Fit(c.proposed.startHour, c.proposed.startMinute, c.proposed.startFlag), c.fitted)
        << c.proposed;
}

TEST_F(WorkingDayTest, FollowsStoredHoursAndDuration) {
  // The fields are start hour and flag, then end hour and flag.
  SetWorkingDay(CalendarOptions{9, 1, 1, 2});  // 9 AM to 1 PM
  EXPECT_EQ(Fit(8, 0, 1, 60), (Times{9, 0, 1, 10, 0, 1}));
  // 12:40 PM plus 60 minutes would be 1:40 PM. The start already lies inside the day and stays, so
  // only the end is cut.
  EXPECT_EQ(Fit(0, 40, 2, 60), (Times{0, 40, 2, 1, 0, 2})) << "the end stops at 1 PM";
  EXPECT_EQ(Fit(3, 0, 2, 60), (Times{0, 55, 2, 1, 0, 2})) << "the last five minutes before 1 PM";

  // A duration below one step still gives the item five minutes.
  EXPECT_EQ(Fit(10, 0, 1, 3), (Times{10, 0, 1, 10, 5, 1}));
}

TEST_F(WorkingDayTest, MissingOptionFileGetsTheDefaultWorkingDay) {
  EXPECT_EQ(Fit(7, 23, 1), (Times{8, 0, 1, 8, 15, 1}));
  OptionFile file;
  EXPECT_EQ(file.Open(folder_.File("toremin2.op"), kCalendarOptionFile), 0) << "made by the fit";
  CalendarOptions stored{};
  ASSERT_EQ(file.ReadHeader(&stored), 1);
  EXPECT_EQ(stored.startHour, 8);
  EXPECT_EQ(stored.endFlag, 2);

  // With the path cleared there is no file to read or make, yet 5:58 PM is fitted just as under
  // the stored defaults.
  SetCalendarOptionsFile("");
  EXPECT_EQ(Fit(5, 58, 2), (Times{5, 50, 2, 6, 0, 2})) << "no database: the defaults";
}

LocalDateTime TwentyThreePastSeven() {
  return LocalDateTime{2003, 4, 15, 7, 23, 41, 2};
}

TEST_F(WorkingDayTest, DefaultItemTimesComeFromTheClock) {
  SetWorkingDay(kDefaultCalendarOptions);
  ClockOverride previous = SetClockOverride(TwentyThreePastSeven);
  std::int8_t sh = 0, sm = 0, sf = 0, eh = 0, em = 0, ef = 0;
  EXPECT_EQ(GetDefaultItemTimes(&sh, &sm, &sf, &eh, &em, &ef, 15), 1);
  // Put back before the comparison, so the fixed clock does not reach later tests.
  SetClockOverride(previous);
  EXPECT_EQ((Times{sh, sm, sf, eh, em, ef}), (Times{8, 0, 1, 8, 15, 1}));
}

}  // namespace
