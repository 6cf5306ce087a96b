#include "app/frame/ui/start_look_ahead.h"

#include <windows.h>

#include <utility>

#include "app/database/damage_check.h"
#include "app/home/ui/home_style_read.h"
#include "shell/frame/data_version.h"
#include "shell/frame/database_password.h"
#include "shell/frame/users_file.h"
#include "store/engine/safe_flush_setting.h"

namespace {

// Older looks may miss what changed since: a message box or the password's dialog was shown
// in between, and the check looks again.
constexpr ULONGLONG kFreshMs = 500;

struct Look {
  std::string syncName;
  std::string folder;
  RegionalFormat format;
  bool usersFile = false;  // exists and is not damaged
  UsersFileLook users;
  DatabaseFolderState state;
  int hasPassword = 0;
  std::int32_t stamp = kCurrentDataStamp;
  std::vector<std::string> damaged;
  bool checksLooked = false;  // compaction and clean-exit flag
  bool offerCompaction = false;
  CleanExitFlagLook cleanExit;
  std::string homeStylesFile, homeStylesFolder;
  HomeStyleRead homeStyle;
  ULONGLONG madeAt = 0;
  bool regionalTaken = false;
  bool usersTaken = false;
  bool folderTaken = false;
  bool damageTaken = false;
  bool compactionTaken = false;
  bool cleanExitTaken = false;
};

// Never freed: a start that ends while the thread still looks runs the static destructors
// beside it.
Look& g_look = *new Look;
HANDLE g_thread = nullptr;
HANDLE g_looked = nullptr;  // set by the thread once it has made the looks

void LookAtUsersFile() {
  if (!UsersFileExists() || IsUsersFileDamaged()) return;
  g_look.usersFile = true;
  g_look.users.safeFlush = ReadSafeFlushValue(GetUsersIniPath());
  g_look.users.listedName = FindListedDatabase(g_look.syncName);
}

DWORD WINAPI LookAtFolder(void*) {
  g_look.format = LookUpRegionalFormat();
  LookAtUsersFile();
  g_look.state = CheckDatabaseFolder(g_look.folder);
  g_look.hasPassword = HasDatabasePassword(g_look.folder);
  g_look.stamp = ReadDataStampIn(g_look.folder);
  if (g_look.stamp == kCurrentDataStamp) g_look.damaged = FindDamagedDataFiles(g_look.folder);
  // The later checks are reached only by a start that goes on with this folder; after the
  // password's dialog they look for themselves.
  if (!g_look.state.open && g_look.state.denied.empty() && !g_look.hasPassword &&
      g_look.stamp == kCurrentDataStamp && g_look.damaged.empty()) {
    g_look.offerCompaction = ShouldOfferCompactionIn(g_look.folder);
    g_look.cleanExit = LookAtCleanExitFlag(g_look.folder);
    g_look.checksLooked = true;
  }
  g_look.homeStyle = ReadHomeStyleText(g_look.homeStylesFile);
  g_look.madeAt = GetTickCount64();
  SetEvent(g_looked);
  // After the looks, which the main thread waits for: the Home window takes the pictures much
  // later (and a start on another section not at all).
  ReadHomeStylePictures(g_look.homeStylesFolder, &g_look.homeStyle);
  return 0;
}

HomeStyleRead FinishHomeStyleRead() {
  if (g_thread) {
    WaitForSingleObject(g_thread, INFINITE);
    CloseHandle(g_thread);
    g_thread = nullptr;
  }
  return std::move(g_look.homeStyle);
}

// True when the looks are there and fresh; the thread has made them then.
bool LookReady() {
  if (g_looked) {
    WaitForSingleObject(g_looked, INFINITE);
    CloseHandle(g_looked);
    g_looked = nullptr;
    // The thread's last part is the Home style's pictures: the Home window's first load waits
    // for them, while they are fresh.
    if (g_look.madeAt != 0)
      OfferHomeStyleRead(g_look.homeStylesFile, g_look.madeAt, FinishHomeStyleRead);
  }
  return g_look.madeAt != 0 && GetTickCount64() - g_look.madeAt <= kFreshMs;
}

bool LookReadyFor(const std::string& folder) {
  return LookReady() && g_look.folder == folder;
}

// Marks a look taken; false when it was taken before.
bool TakeOnce(bool* taken) {
  if (*taken) return false;
  *taken = true;
  return true;
}

}  // namespace

void StartLookAhead(const std::string& databaseName) {
  std::string folder;
  if (g_thread || databaseName.empty() || !GetDatabaseFolderFor(databaseName, &folder)) return;
  g_look = Look{};
  g_look.syncName = databaseName;
  g_look.folder = folder;
  // Found here: the thread reads no state of the main thread's.
  g_look.homeStylesFile = HomeStylesFile();
  g_look.homeStylesFolder = HomeStylesFolder();
  g_looked = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (g_looked) g_thread = CreateThread(nullptr, 0, LookAtFolder, nullptr, 0, nullptr);
  if (g_looked && !g_thread) {
    CloseHandle(g_looked);
    g_looked = nullptr;
  }
}

bool TakeRegionalLook(RegionalFormat* format) {
  if (!LookReady() || !TakeOnce(&g_look.regionalTaken)) return false;
  *format = g_look.format;
  return true;
}

bool LookSawUsersFile() {
  return LookReady() && g_look.usersFile && !g_look.usersTaken;
}

bool TakeUsersFileLook(const std::string& syncName, UsersFileLook* look) {
  if (!LookSawUsersFile() || g_look.syncName != syncName || !TakeOnce(&g_look.usersTaken))
    return false;
  *look = g_look.users;
  return true;
}

bool TakeFolderLook(const std::string& folder, DatabaseFolderState* state, int* hasPassword) {
  if (!LookReadyFor(folder) || !TakeOnce(&g_look.folderTaken)) return false;
  *state = g_look.state;
  *hasPassword = g_look.hasPassword;
  return true;
}

bool TakeDamageLook(const std::string& folder, std::int32_t* stamp,
                    std::vector<std::string>* damaged) {
  if (!LookReadyFor(folder) || !TakeOnce(&g_look.damageTaken)) return false;
  *stamp = g_look.stamp;
  *damaged = g_look.damaged;
  return true;
}

bool TakeCompactionLook(const std::string& folder, bool* offer) {
  if (!LookReadyFor(folder) || !g_look.checksLooked || !TakeOnce(&g_look.compactionTaken))
    return false;
  *offer = g_look.offerCompaction;
  return true;
}

bool TakeCleanExitLook(const std::string& folder, CleanExitFlagLook* flag) {
  if (!LookReadyFor(folder) || !g_look.checksLooked || !TakeOnce(&g_look.cleanExitTaken))
    return false;
  *flag = g_look.cleanExit;
  return true;
}
