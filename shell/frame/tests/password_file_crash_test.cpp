// Crash sweep over a database's password file "org.fl": a password set, changed and removed.
// After a crash at any file operation (every other time in the middle of a write) the next start
// finds the password of before the step or of after it: never a file that no password opens.
#include <gtest/gtest.h>

#include <string>

#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/frame/database_password.h"
#include "testsupport/step_sweep.h"

namespace {

// Which of the passwords opens the database, as the chooser asks.
std::string ReadPassword(const std::string& folder) {
  if (HasDatabasePassword(folder) != 1) return "no password";
  std::string state;
  try {
    for (const char* typed : {"first", "second"})
      if (ProveriSifru(folder, typed) == 1) state += typed;
  } catch (const FatalExit&) {
    state = "damaged";
  }
  return state.empty() ? "none opens" : state;
}

TEST(PasswordFileCrash, ThePasswordIsWholeOrAbsentAfterACrash) {
  // A file that cannot be written ends the program, as the crash does.
  ScopedHooks fatal(kFatalExitThrows);
  {
    StepSweep sweep;
    sweep.name = "database password";
    sweep.maxPoints = 60;  // every operation: a change of password is a dozen
    sweep.start = [](const std::string&) {};
    sweep.steps = {
        [](const std::string& folder) {
          UpisiSifru(folder, "first");
          return true;
        },
        [](const std::string& folder) {
          UpisiSifru(folder, "second");
          return true;
        },
        [](const std::string& folder) {
          BrisiISifru(folder);
          return true;
        },
    };
    sweep.state = ReadPassword;
    EXPECT_GE(SweepSteps(sweep).crashPoints, 10);
  }
}

}  // namespace
