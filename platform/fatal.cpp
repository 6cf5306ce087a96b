#include "platform/fatal.h"

#include <cstdio>
#include <cstdlib>

void FatalExitToStderr(int stringId, const std::string& text) {
  if (stringId != 0)
    std::fprintf(stderr, "Quit: error %d\n", stringId);
  else
    std::fprintf(stderr, "Quit: %s\n", text.c_str());
  std::exit(1);
}

void ExitWithErrorId(int stringId) {
  InstalledHooks<FatalExitHooks>().quit(stringId, std::string());
  std::exit(1);  // a hook that returns still must not let the caller go on
}

void ExitWithError(const std::string& text) {
  InstalledHooks<FatalExitHooks>().quit(0, text);
  std::exit(1);
}

FatalExit::FatalExit(int id, const std::string& message)
    : std::runtime_error(id != 0 ? "fatal exit: error " + std::to_string(id)
                                 : "fatal exit: " + message),
      stringId(id),
      text(message) {}

void FatalExitThrows(int stringId, const std::string& text) {
  throw FatalExit{stringId, text};
}
