// The handheld synchronisation as the frame and the dialogs see it: whether a sync waits to
// start, its messages to the frame, the device set-up and settings dialogs and the sync console.
// The defaults are null implementations (nothing runs, nothing is shown; a sync waits to start
// while the database folder holds "start_sync.palm"). The program installs the sync's own
// (app/frame/ui/program_services.cpp); a hook it leaves keeps its default.
#pragma once

#include <windows.h>

#include "platform/hook_table.h"

// The default of isSyncStartPending: the database folder holds "start_sync.palm".
bool IsSyncStartFilePresent();

struct HandheldSyncHooks {
  bool (*isSyncStartPending)() = IsSyncStartFilePresent;
  LRESULT(*handleSyncMessage)
  (WPARAM wParam, LPARAM lParam) = [](WPARAM, LPARAM) { return LRESULT{0}; };
  bool (*isPocketPcSyncRunning)() = [] { return false; };
  void (*showPocketPcSyncBusy)() = [] {};
  // 1 when a device of that kind (1 Palm, 2 Pocket PC) is bound to the database.
  int (*checkDeviceBinding)(int deviceKind) = [](int) { return 1; };
  void (*showPalmConduitDialog)() = [] {};
  void (*showPalmSyncSettings)() = [] {};
  void (*showPocketPcSetup)() = [] {};
  void (*showPocketPcSyncSettings)() = [] {};
  void (*showUserDatabasesDialog)(HWND owner, int deviceKind) = [](HWND, int) {};
  void (*startPocketPcSync)() = [] {};
  // The sync console window; null while it is not open.
  HWND (*syncConsoleWindow)() = [] { return HWND{}; };
};
