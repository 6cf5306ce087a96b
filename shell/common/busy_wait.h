// A busy wait for the few places that pause without pumping messages (the start-up window).
#pragma once

#include <cstdint>

// Waits until milliseconds have passed on the process clock (milliseconds since the program
// started) and returns the clock's reading.
std::uint64_t WaitMilliseconds(std::uint32_t milliseconds);
// The process clock.
std::uint64_t GetProcessClock();
