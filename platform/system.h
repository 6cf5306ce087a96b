// Clock, random bytes, temporary folder, program folder and process start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct LocalDateTime {
  int year;
  int month;   // 1..12
  int day;     // 1..31
  int hour;    // 0..23
  int minute;
  int second;
  int weekday;  // 0 Sunday .. 6 Saturday
};

// The local date and time, or the override when one is set.
LocalDateTime GetLocalDateTime();
// Tests and the sample database can fix the clock; null restores the real one.
using ClockOverride = LocalDateTime (*)();
ClockOverride SetClockOverride(ClockOverride clock);
// The date and time in UTC. A fixed clock gives the same value here as local time, so that
// one override pins both readings.
LocalDateTime GetUtcDateTime();

// Milliseconds from an arbitrary start, for measuring intervals.
std::uint64_t GetMilliseconds();

// Cryptographically strong random bytes; false when the source fails.
bool GetRandomBytes(void* buffer, std::size_t count);

// PBKDF2-HMAC-SHA-256; false when the library refuses.
bool DerivePbkdf2Sha256(const std::string& password, const std::uint8_t* salt,
                        std::size_t saltLength, std::uint32_t iterations, std::uint8_t* out,
                        std::size_t outLength);

// The system's temporary folder, ending without a separator.
std::string GetTempFolder();
// The folder of the running program, ending without a separator.
std::string GetProgramFolder();

// Starts the program at an absolute path with the given arguments, each passed as one
// argument (quoted as needed). Returns an id (> 0) or -1.
std::intptr_t StartProgram(const std::string& exePath, const std::vector<std::string>& args);
// Starts and waits; the exit code, or -1 when the program could not be started.
int RunProgramAndWait(const std::string& exePath, const std::vector<std::string>& args,
                      unsigned timeoutMs = 60000);
// Quotes one argument by the rules the C runtime uses to split a command line.
std::string QuoteArgument(const std::string& arg);
