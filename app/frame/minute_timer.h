// The frame's minute timer for the city clocks: it fires just after each minute of the wall
// clock, so that the clocks change when the minute does rather than up to a minute late.
#pragma once

// A tick this long after the minute has begun never lands on the minute before.
constexpr unsigned kMinuteTimerMarginMs = 100;

// The delay from a reading of the wall clock at second:millisecond (a leap second counts as the
// minute's last) to the next tick: the start of the next minute plus the margin.
unsigned MillisecondsToNextMinute(int second, int millisecond);
