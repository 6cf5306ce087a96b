// The end of the program outside the fatal-error road: the start-up checks end the program
// with their own exit codes (-1 after the "Convert data" dialog, 1 after starting the repair
// tool). Tests replace the ending with a hook that throws, so that the call still never
// returns.
#pragma once

#include <cstdlib>

#include "platform/hook_table.h"

struct ProgramEndHooks {
  void (*end)(int exitCode) = [](int exitCode) { std::exit(exitCode); };
};

[[noreturn]] void EndProgram(int exitCode);

// Thrown by ProgramEndThrows, the hook for tests.
struct ProgramEnded {
  int exitCode;
};
void ProgramEndThrows(int exitCode);
inline constexpr ProgramEndHooks kProgramEndThrows{ProgramEndThrows};
