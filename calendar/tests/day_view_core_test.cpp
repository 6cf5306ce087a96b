/*
 * Checks the day view's calculations without a window or a database: the list of start times, the
 * slider that sets an appointment's length, and the placing of the view's parts. Times move in
 * five-minute steps throughout, and expected pixels are worked out by hand from a given client
 * size.
 */
#include <gtest/gtest.h>

#include "calendar/day_view_layout.h"
#include "calendar/hour_list.h"
#include "calendar/time_span.h"
#include "store/sections/tests/clock_times.h"

namespace {

TEST(HourList, HoldsTheWorkingDayInFiveMinuteSteps) {
  // Ten hours of twelve steps give 120 entries. The closing time 18:00 is not among them, and
  // 09:30 is 18 steps after 08:00.
  std::vector<std::string> day = HourListEntries(kDefaultCalendarOptions);
  ASSERT_EQ(day.size(), 120u);
  EXPECT_EQ(day.front(), "08:00");
  EXPECT_EQ(day.back(), "17:55");
  EXPECT_EQ(FindHourListEntry(day, "09:30"), 18);
  EXPECT_EQ(FindHourListEntry(day, "20:00"), 0) << "not in the list: the first entry";

  // Each pair is an hour and a half of the day, where 2 adds twelve hours. The spans are 18 to 18,
  // 9 to 8 and 12 to 12, so none has an end after its start. The pair 12, 2 below means 24, which
  // gives 24 * 12 = 288 entries.
  const CalendarOptions empty[] = {{6, 2, 6, 2}, {9, 1, 8, 1}, {0, 2, 12, 1}};
  for (const CalendarOptions& options : empty)
    EXPECT_TRUE(HourListEntries(options).empty()) << +options.startHour;
  EXPECT_EQ(HourListEntries({0, 1, 12, 2}).size(), 288u) << "the whole day";
}

TEST(TimeSpanSlider, SetTimesModes) {
  // Mode 1 sets the end from the duration, rounded up to five minutes (7 becomes 10) and held at
  // 23:55. Mode 0 keeps the given end, unless it is not after the start; then the end is the start
  // plus five minutes.
  struct Case {
    ClockTime start, end;
    int mode, duration;
    ClockTime expectedEnd;
  } cases[] = {
      {At(9, 0), At(9, 0), 1, 15, At(9, 15)},     {At(9, 0), At(9, 0), 1, 7, At(9, 10)},
      {At(11, 50), At(11, 50), 1, 15, At(12, 5)}, {At(23, 50), At(23, 50), 1, 60, At(23, 55)},
      {At(10, 0), At(9, 0), 0, 15, At(10, 5)},    {At(10, 0), At(10, 0), 0, 15, At(10, 5)},
      {At(10, 0), At(12, 30), 0, 15, At(12, 30)},
  };
  for (const Case& c : cases) {
    TimeSpan span;
    SetSpanTimes(&span, c.start, c.end, c.mode, c.duration);
    EXPECT_EQ(span.start, c.start);
    EXPECT_EQ(span.end, c.expectedEnd) << +c.start.hour << ":" << +c.start.minute << " mode "
                                       << c.mode << " duration " << c.duration;
  }
}

TEST(TimeSpanSlider, EndFollowsThePointerWithinTheWorkingDay) {
  const ClockTime workdayEnd = At(18, 0);
  TimeSpan span{At(9, 0), At(10, 0)};
  // Two pixels make one step, and only whole steps count. The top itself means the start plus five
  // minutes, so 1.9 pixels still give 9:05, 2 give 9:10, and 22 give 9:05 plus 55 minutes, 10:00.
  const float top = 28, perStep = 2.0f;
  EXPECT_EQ(EndFromPosition(span, 10, top, perStep, workdayEnd), At(9, 5)) << "above";
  EXPECT_EQ(EndFromPosition(span, top, top, perStep, workdayEnd), At(9, 5)) << "at the top";
  EXPECT_EQ(EndFromPosition(span, top + 1.9f, top, perStep, workdayEnd), At(9, 5));
  EXPECT_EQ(EndFromPosition(span, top + 2, top, perStep, workdayEnd), At(9, 10));
  EXPECT_EQ(EndFromPosition(span, top + 11 * 2, top, perStep, workdayEnd), At(10, 0));
  EXPECT_EQ(EndFromPosition(span, top + 500, top, perStep, workdayEnd), workdayEnd) << "bottom";
  TimeSpan late{At(19, 0), At(19, 30)};
  EXPECT_EQ(EndFromPosition(late, top + 4, top, perStep, workdayEnd), workdayEnd)
      << "a start after the working day ends there";
}

TEST(TimeSpanSlider, DurationLabelAndDrawing) {
  // The minutes are not padded: 125 minutes read "2:5".
  EXPECT_EQ(DurationLabel({At(9, 0), At(11, 5)}), "2:5");
  EXPECT_EQ(DurationLabel({At(11, 50), At(13, 10)}), "1:20");
  EXPECT_EQ(DurationLabel({At(11, 50), ClockTime{1, 10, 2}}), "1:20") << "hour 1 PM";

  // A 288-pixel track: one pixel per slot.
  SliderPicture shortSpan = DrawSlider({At(9, 0), At(9, 45)}, 28, 28 + 288);
  EXPECT_FLOAT_EQ(shortSpan.pixelsPerStep, 1.0f);
  // 45 minutes are 9 slots, so 9 pixels, one short of the height that shows the label.
  EXPECT_FLOAT_EQ(shortSpan.ballTop, 28 + 9);
  EXPECT_FALSE(shortSpan.showLabel) << "h below 10 pixels shows the stem alone";
  SliderPicture longSpan = DrawSlider({At(9, 0), At(11, 5)}, 28, 28 + 288);
  EXPECT_TRUE(longSpan.showLabel);
  // 125 minutes are 25 pixels, whose middle is taken as 12. The label runs from 4 above it to 6
  // below.
  EXPECT_EQ(longSpan.labelTop, 28 + 12 - 4);
  EXPECT_EQ(longSpan.labelBottom, 28 + 12 + 6);

  TimeSpan reversed{At(12, 0), At(10, 0)};
  SliderPicture picture = DrawSlider(reversed, 28, 28 + 288);
  EXPECT_FLOAT_EQ(picture.ballTop, 28) << "drawn as an empty span";
  EXPECT_EQ(reversed.start, At(12, 0)) << "drawing never changes the start";
}

TEST(DayViewLayout, FollowsTheGeometryTable) {
  DayViewLayout layout = LayOutDayView({0, 0, 800, 500}, false, kPreviewExpanded, false);
  EXPECT_EQ(layout.list, (ViewRect{7, 60, 577, 372}));
  EXPECT_EQ(layout.rows, (ViewRect{22, 70, 547, 362}));
  EXPECT_EQ(layout.clock, (ViewRect{587, 4, 657, 74}));
  EXPECT_EQ(layout.hourList, (ViewRect{662, 4, 735, 79}));
  EXPECT_EQ(layout.indicators[kRepeatIndicator], (ViewRect{587, 88, 659, 108}));
  // Comes to 577 + 21 + 20 + 44 = 662.
  EXPECT_EQ(layout.indicators[kAlarmIndicator].left, 577 + 21 + (800 - 50 - (570 + 140)) / 2 + 44);
  // Whole-number division cuts the width to a multiple of three before the 10 comes off: 153 - 10
  // = 143, a right edge of 730.
  EXPECT_EQ(layout.textBox, (ViewRect{587, 138, 587 + (153 / 3) * 3 - 10, 460}));
  EXPECT_EQ(layout.saveButton, (ViewRect{583, 470, 797, 494}));
  EXPECT_EQ(layout.previewPane, (ViewRect{3, 377, 580, 497}));
  EXPECT_EQ(layout.scrollBar, (ViewRect{556, 60, 577, 370}));
  EXPECT_EQ(TimeSliderRect(800, 500), (ViewRect{742, 3, 800, 465}));

  // With the slot panel shown the list starts at 100 instead of 7, and with the preview collapsed
  // it reaches down to 470 instead of 372.
  DayViewLayout collapsed = LayOutDayView({0, 0, 800, 500}, true, 0, false);
  EXPECT_EQ(collapsed.list, (ViewRect{100, 60, 577, 470}));
  EXPECT_EQ(collapsed.previewPane.Height(), kPreviewCollapsedHeight);
  EXPECT_EQ(collapsed.slotPanel, (ViewRect{5, 60, 95, 470}));

  // These points lie one pixel inside opposite corners of the list, 7, 60 and 577, 372.
  EXPECT_TRUE(InListCorner(layout.list, 8, 61));
  EXPECT_TRUE(InListCorner(layout.list, 576, 371));
  EXPECT_FALSE(InListCorner(layout.list, 100, 100));
}

}  // namespace
