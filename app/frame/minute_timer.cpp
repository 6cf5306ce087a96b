/*
 * Computes the delay to the next minute; second 59, millisecond 999 gives 101.
 */
#include "app/frame/minute_timer.h"

#include <algorithm>

unsigned MillisecondsToNextMinute(int second, int millisecond) {
  const int into = std::clamp(second * 1000 + millisecond, 0, 59999);
  return static_cast<unsigned>(60000 - into) + kMinuteTimerMarginMs;
}
