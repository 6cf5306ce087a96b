#include "app/frame/ui/start_look_ahead.h"

#include <windows.h>

#include "app/database/damage_check.h"
#include "shell/frame/data_version.h"

namespace {

// Older looks may miss what changed since: a message box or the password's dialog was shown
// in between, and the check looks again.
constexpr ULONGLONG kFreshMs = 500;

struct Look {
  std::string folder;
  DatabaseFolderState state;
  std::int32_t stamp = kCurrentDataStamp;
  std::vector<std::string> damaged;
  ULONGLONG madeAt = 0;
  bool folderTaken = false;
  bool damageTaken = false;
};

// Never freed: a start that ends while the thread still looks runs the static destructors
// beside it.
Look& g_look = *new Look;
HANDLE g_thread = nullptr;

DWORD WINAPI LookAtFolder(void*) {
  g_look.state = CheckDatabaseFolder(g_look.folder);
  g_look.stamp = ReadDataStampIn(g_look.folder);
  if (g_look.stamp == kCurrentDataStamp) g_look.damaged = FindDamagedDataFiles(g_look.folder);
  g_look.madeAt = GetTickCount64();
  return 0;
}

// True when the look at the folder is there and fresh; the thread has ended then.
bool LookReady(const std::string& folder) {
  if (g_thread) {
    WaitForSingleObject(g_thread, INFINITE);
    CloseHandle(g_thread);
    g_thread = nullptr;
  }
  return g_look.madeAt != 0 && g_look.folder == folder &&
         GetTickCount64() - g_look.madeAt <= kFreshMs;
}

}  // namespace

void StartLookAhead(const std::string& databaseName) {
  std::string folder;
  if (g_thread || databaseName.empty() || !GetDatabaseFolderFor(databaseName, &folder)) return;
  g_look = Look{};
  g_look.folder = folder;
  g_thread = CreateThread(nullptr, 0, LookAtFolder, nullptr, 0, nullptr);
}

bool TakeFolderLook(const std::string& folder, DatabaseFolderState* state) {
  if (!LookReady(folder) || g_look.folderTaken) return false;
  g_look.folderTaken = true;
  *state = g_look.state;
  return true;
}

bool TakeDamageLook(const std::string& folder, std::int32_t* stamp,
                    std::vector<std::string>* damaged) {
  if (!LookReady(folder) || g_look.damageTaken) return false;
  g_look.damageTaken = true;
  *stamp = g_look.stamp;
  *damaged = g_look.damaged;
  return true;
}
