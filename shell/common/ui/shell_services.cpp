/*
 * Documents, web addresses and mail all end in the replaceable ShellOpen hook, the checked forms
 * only after their text has passed; help goes straight to WinHelp.
 */
#include "shell/common/ui/shell_services.h"

#include <shellapi.h>

#include <string>

#include "shell/common/safe_links.h"
#include "store/engine/database_paths.h"

namespace {
constexpr std::size_t kMailToCapacity = 312;
}  // namespace

void OpenHelpTopic(HWND window, const char* file, UINT command, ULONG_PTR data) {
  std::string path = MakeProgramPath(file);
  WinHelpA(window, path.c_str(), command, data);
}

void OpenThroughShell(const char* target) {
  ShellExecuteA(GetDesktopWindow(), "open", target, nullptr, nullptr, SW_SHOWNORMAL);
}

int ShellOpen(const char* target) {
  InstalledHooks<ShellOpenHooks>().open(target);
  return 1;
}

int ShellMailTo(const char* address) {
  std::string target = "mailto:";
  if (address) target += address;
  // A target of 312 or more characters is dropped and the result is still 1: after the 7
  // characters of "mailto:", 304 remain for the address.
  if (target.size() < kMailToCapacity) ShellOpen(target.c_str());
  return 1;
}

int OpenWebAddress(const char* text) {
  std::string address;
  if (!text || !MakeSafeWebAddress(text, &address)) return 0;
  return ShellOpen(address.c_str());
}

int SendMailTo(const char* address) {
  if (!address || !IsPlainMailAddress(address)) return 0;
  return ShellMailTo(address);
}
