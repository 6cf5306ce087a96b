#include "shell/frame/ui/fatal_exit_box.h"

#include <cstdio>
#include <string>

#include "platform/fatal.h"

namespace {

constexpr int kQuitCaptionId = 2098;
// The longest text a fatal message shows: 250 characters of a string-table text, 255 of a
// literal one.
constexpr int kStringTextChars = 250;
constexpr std::size_t kLiteralTextChars = 255;

HINSTANCE g_instance = nullptr;
// Set while a message of ExitWithErrorId is shown.
bool g_showingStringError = false;

std::string LoadText(int id, int chars, const char* fallback) {
  char buffer[kStringTextChars + 1] = {};
  if (LoadStringA(g_instance, static_cast<UINT>(id), buffer, chars + 1) > 0) return buffer;
  return fallback;
}

void ShowAndExit(int stringId, const std::string& literal) {
  std::string text;
  if (stringId != 0) {
    // A second fatal error while the first message is shown (its box pumps messages) ends the
    // program at once: no caller may go on after a fatal error.
    if (g_showingStringError) ExitProcess(1);
    g_showingStringError = true;
    char fallback[32];
    std::snprintf(fallback, sizeof fallback, "Error %d.", stringId);
    text = LoadText(stringId, kStringTextChars, fallback);
  } else {
    text = literal.substr(0, kLiteralTextChars);
  }
  std::string caption = LoadText(kQuitCaptionId, kStringTextChars, "Quit");
  MessageBoxA(GetActiveWindow(), text.c_str(), caption.c_str(), MB_OK | MB_ICONINFORMATION);
  ExitProcess(1);
}

}  // namespace

void InstallFatalExitBox(HINSTANCE instance) {
  g_instance = instance;
  SetFatalExitHook(ShowAndExit);
}
