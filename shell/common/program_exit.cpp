#include "shell/common/program_exit.h"

#include <cstdlib>

namespace {

void DefaultProgramEnd(int exitCode) {
  std::exit(exitCode);
}

ProgramEndHook g_hook = DefaultProgramEnd;

}  // namespace

ProgramEndHook SetProgramEndHook(ProgramEndHook hook) {
  ProgramEndHook previous = g_hook;
  g_hook = hook ? hook : DefaultProgramEnd;
  return previous;
}

void EndProgram(int exitCode) {
  g_hook(exitCode);
  std::exit(exitCode);  // a hook that returns still must not let the caller go on
}

void ProgramEndThrows(int exitCode) {
  throw ProgramEnded{exitCode};
}
