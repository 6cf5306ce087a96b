/*
 * Counts time from this unit's static initialisation and spins on that clock, yielding between
 * readings, so a wait may overshoot and zero returns at once.
 */
#include "shell/common/busy_wait.h"

#include <thread>

#include "platform/system.h"

namespace {
const std::uint64_t g_programStart = GetMilliseconds();
}

std::uint64_t GetProcessClock() {
  return GetMilliseconds() - g_programStart;
}

std::uint64_t WaitMilliseconds(std::uint32_t milliseconds) {
  std::uint64_t end = GetProcessClock() + milliseconds;
  std::uint64_t now = GetProcessClock();
  while (now < end) {
    std::this_thread::yield();
    now = GetProcessClock();
  }
  return now;
}
