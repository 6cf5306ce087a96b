// The one road out of the program for unrecoverable errors. The core calls these; the shell
// installs a hook that shows the message box ("Quit") and ends the process with exit code 1;
// tests install a hook that records the error and throws, so that the call still never returns.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/hook_table.h"

// The default: the error on stderr, then exit code 1.
void FatalExitToStderr(int stringId, const std::string& text);

struct FatalExitHooks {
  void (*quit)(int stringId, const std::string& text) = FatalExitToStderr;
};

// stringId names a string-table text; text is used when stringId is 0.
[[noreturn]] void ExitWithErrorId(int stringId);
[[noreturn]] void ExitWithError(const std::string& text);

// Thrown by the hook that tests install (see FatalExitThrows). A standard exception, so that a
// test failing on one unexpectedly shows which error it was.
struct FatalExit : std::runtime_error {
  FatalExit(int id, const std::string& message);
  int stringId;
  std::string text;
};
// A ready-made hook for tests: throws FatalExit.
void FatalExitThrows(int stringId, const std::string& text);
inline constexpr FatalExitHooks kFatalExitThrows{FatalExitThrows};
