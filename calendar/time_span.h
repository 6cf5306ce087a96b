// The arithmetic of the time-span slider: an appointment's start and end as 5-minute slots of
// the day, the end set from the ball's position, and what a paint draws where. Times are in
// the clock form (hour 0..11, minute, 1 AM / 2 PM; noon is hour 0 PM).
#pragma once

#include <string>

#include "store/sections/appointment_record.h"

struct TimeSpan {
  ClockTime start;
  ClockTime end;
};

// The time's hour on the 24-hour clock (0..23).
int ClockHour24(const ClockTime& time);
// The time's 5-minute slot (0..287), as GetTimeSlot.
int ClockSlot(const ClockTime& time);
// The time advanced by steps of 5 minutes (59:55 goes to the next hour, 11 AM on to 0 PM); it
// stops at 11:55 PM.
ClockTime AdvanceClockTime(ClockTime time, int steps);

// Stores both times. Mode 1 then advances the end by the default duration, one step for every
// started 5 minutes; any other mode makes an end that is not after the start the start plus 5
// minutes. The working day's end is not applied here.
void SetSpanTimes(TimeSpan* span, const ClockTime& start, const ClockTime& end, int mode,
                  int defaultDurationMinutes);

// The end a pointer at y sets: at or above the track's top the start plus 5 minutes; k whole
// steps (pixelsPerStep each) below it the start plus 5 * (k + 1) minutes, but the working
// day's end once that slot is reached.
ClockTime EndFromPosition(const TimeSpan& span, float y, float trackTop, float pixelsPerStep,
                          const ClockTime& workdayEnd);

// "h:m" of the span, neither padded (1 hour 5 minutes reads "1:5"): the hours on a 24-hour
// clock, minutes borrowed from them when negative.
std::string DurationLabel(const TimeSpan& span);

// Where a paint puts the ball, the stem and the duration label on a track from trackTop to
// trackBottom (the client area without its top 28 and bottom 27 pixels). A start after the
// end is drawn at the end; the span itself is never changed by drawing.
struct SliderPicture {
  float pixelsPerStep;
  float spanHeight;  // h: pixels from the track's top to the ball's top
  float ballTop;     // trackTop + h
  int labelTop;      // m1
  int labelBottom;   // m2
  bool showLabel;    // the ball lies far enough below the top for the label
};
constexpr int kSliderTrackTopInset = 28;
constexpr int kSliderTrackBottomInset = 27;
SliderPicture DrawSlider(const TimeSpan& span, int trackTop, int trackBottom);
