#include "shell/common/ui/shell_services.h"

#include <shellapi.h>

#include <string>

#include "store/engine/database_paths.h"

namespace {
constexpr std::size_t kMailToCapacity = 312;
}

void OpenHelpTopic(HWND window, const char* file, UINT command, ULONG_PTR data) {
  std::string path = MakeProgramPath(file);
  WinHelpA(window, path.c_str(), command, data);
}

int ShellOpen(const char* target) {
  ShellExecuteA(GetDesktopWindow(), "open", target, nullptr, nullptr, SW_SHOWNORMAL);
  return 1;
}

int ShellMailTo(const char* address) {
  std::string target = "mailto:";
  if (address) target += address;
  if (target.size() < kMailToCapacity) ShellOpen(target.c_str());
  return 1;
}
