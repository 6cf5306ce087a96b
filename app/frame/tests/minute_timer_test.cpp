#include "app/frame/minute_timer.h"

#include <gtest/gtest.h>

namespace {

// Wherever in the minute the clock is read, the tick lands just after the next minute begins:
// reading time plus delay is one whole minute plus the margin.
TEST(MinuteTimer, TheNextTickLandsJustAfterTheNextMinute) {
  struct {
    int second, millisecond;
    unsigned delay;
  } cases[] = {
      {0, 0, 60000 + kMinuteTimerMarginMs},     // at the minute: the next one
      {10, 0, 50000 + kMinuteTimerMarginMs},    // ten seconds in
      {30, 500, 29500 + kMinuteTimerMarginMs},  // half way
      {59, 999, 1 + kMinuteTimerMarginMs},      // just before the minute
      {60, 200, 1 + kMinuteTimerMarginMs},      // a leap second: the minute's last
      {-1, -5, 60000 + kMinuteTimerMarginMs},   // a reading out of range counts as 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MillisecondsToNextMinute(c.second, c.millisecond), c.delay)
        << c.second << "." << c.millisecond;
  }
  // From every reading the tick falls in the first part of a minute, never in the one before.
  for (int second = 0; second < 60; ++second) {
    for (int millisecond : {0, 1, 499, 999}) {
      const unsigned at =
          second * 1000 + millisecond + MillisecondsToNextMinute(second, millisecond);
      EXPECT_EQ(at % 60000, kMinuteTimerMarginMs) << second << "." << millisecond;
      EXPECT_EQ(at / 60000, 1u);
    }
  }
}

}  // namespace
