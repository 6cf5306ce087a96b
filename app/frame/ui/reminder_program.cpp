/*
 * Starts the reminder program on a first run, and tells from the "load" entry whether Windows
 * starts it by itself.
 */
#include "app/frame/ui/reminder_program.h"

#include <string>

#include "platform/profile.h"
#include "shell/common/command_ids.h"
#include "shell/frame/tool_launch.h"
#include "shell/frame/users_file.h"
#include "store/engine/database_paths.h"

namespace {
constexpr std::size_t kLoadCapacity = 5000;
}

void StartTollbelOnFirstRun(HWND frame) {
  // The missing users file marks the first run, so this must be called before that file is
  // created.
  if (UsersFileExists()) return;
  if (!StartInstalledProgram(kReminderProgramName, {})) return;
  HMENU menu = frame ? GetMenu(frame) : nullptr;
  if (menu) EnableMenuItem(menu, IDM_START_BACKGROUND, MF_BYCOMMAND | MF_GRAYED);
}

int IsTollbelAutostarted() {
  std::string path = MakeProgramPath("REMINDER.EXE");
  char shortPath[MAX_PATH] = {};
  DWORD length = GetShortPathNameA(path.c_str(), shortPath, sizeof shortPath);
  // The call gives 0 on failure and the needed size when the buffer is too small. Both must stop
  // here, because an empty short path would be found in any text.
  if (length == 0 || length >= sizeof shortPath) return 0;
  std::string load = ReadSystemIniString("windows", "load", "").substr(0, kLoadCapacity - 1);
  return load.find(shortPath) != std::string::npos ? 1 : 0;
}
