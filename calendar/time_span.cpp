/*
 * Treats a span as two clock times and does its arithmetic in 5-minute steps. AdvanceClockTime
 * does the stepping for SetSpanTimes and EndFromPosition, while comparisons go through ClockSlot,
 * which folds hour, minute and flag into one number. No state is kept between calls: DrawSlider
 * works out the picture afresh from the span and the track.
 */
#include "calendar/time_span.h"

#include <algorithm>
#include <cstdio>

#include "store/engine/time_slots.h"

namespace {

constexpr ClockTime kLastClockTime{11, 55, kPm};

}  // namespace

int ClockHour24(const ClockTime& time) {
  return time.hour + (time.flag == kPm ? 12 : 0);
}

int ClockSlot(const ClockTime& time) {
  return GetTimeSlot(time.hour, time.minute, time.flag);
}

ClockTime AdvanceClockTime(ClockTime time, int steps) {
  for (int i = 0; i < steps; ++i) {
    // Stopping here keeps the result inside the day, so a span that starts at 11:55 PM gets an end
    // equal to its start.
    if (time == kLastClockTime) break;
    time.minute = static_cast<std::int8_t>(time.minute + 5);
    if (time.minute < 60) continue;
    time.minute = 0;
    time.hour = static_cast<std::int8_t>(time.hour + 1);
    if (time.hour >= 12) {
      time.hour = 0;
      time.flag = kPm;
    }
  }
  return time;
}

void SetSpanTimes(TimeSpan* span, const ClockTime& start, const ClockTime& end, int mode,
                  int defaultDurationMinutes) {
  span->start = start;
  span->end = end;
  if (mode == 1) {
    // Adding 4 rounds up: 30 minutes give 34 / 5 = 6 steps, 31 give 7, and a negative duration
    // gives none.
    span->end = AdvanceClockTime(span->end, (std::max(defaultDurationMinutes, 0) + 4) / 5);
  } else if (ClockSlot(span->start) >= ClockSlot(span->end)) {
    span->end = AdvanceClockTime(span->start, 1);
  }
}

ClockTime EndFromPosition(const TimeSpan& span, float y, float trackTop, float pixelsPerStep,
                          const ClockTime& workdayEnd) {
  if (y <= trackTop || pixelsPerStep <= 0) return AdvanceClockTime(span.start, 1);
  int steps = static_cast<int>((y - trackTop) / pixelsPerStep);
  if (ClockSlot(span.start) + steps >= ClockSlot(workdayEnd)) return workdayEnd;
  return AdvanceClockTime(span.start, steps + 1);
}

std::string DurationLabel(const TimeSpan& span) {
  int hours = ClockHour24(span.end) - ClockHour24(span.start);
  int minutes = span.end.minute - span.start.minute;
  // From 9:50 to 11:05 gives 2 hours and -45 minutes, which becomes 1 hour and 15 minutes.
  if (minutes < 0) {
    minutes += 60;
    --hours;
  }
  char text[24];
  std::snprintf(text, sizeof text, "%d:%d", hours, minutes);
  return text;
}

SliderPicture DrawSlider(const TimeSpan& span, int trackTop, int trackBottom) {
  SliderPicture picture{};
  picture.pixelsPerStep = static_cast<float>(trackBottom - trackTop) / kSlotsPerDay;
  int start = ClockSlot(span.start), end = ClockSlot(span.end);
  picture.spanHeight = static_cast<float>(std::max(end - start, 0)) * picture.pixelsPerStep;
  picture.ballTop = static_cast<float>(trackTop) + picture.spanHeight;
  picture.labelTop = static_cast<int>(static_cast<float>(trackTop) + picture.spanHeight / 2 - 4);
  picture.labelBottom = static_cast<int>(static_cast<float>(trackTop) + picture.spanHeight / 2 + 6);
  // With trackTop 28, a span height of 10 puts labelTop at 29 and shows the label; 9 truncates to
  // 28 and hides it.
  picture.showLabel = picture.labelTop > trackTop;
  return picture;
}
