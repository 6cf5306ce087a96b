#include "shell/common/program_exit.h"

#include <cstdlib>

void EndProgram(int exitCode) {
  InstalledHooks<ProgramEndHooks>().end(exitCode);
  std::exit(exitCode);  // a hook that returns still must not let the caller go on
}

void ProgramEndThrows(int exitCode) {
  throw ProgramEnded{exitCode};
}
