// The handheld synchronisation as the frame and the dialogs see it: whether a sync waits to
// start, its messages to the frame, the device set-up and settings dialogs and the sync console.
// The defaults are null implementations (nothing runs, nothing is shown; a sync waits to start
// while the database folder holds "start_sync.palm"). The program installs the sync's own with
// InstallHandheldSync (app/frame/ui/program_services.cpp); a hook it leaves keeps its default.
#pragma once

#include <windows.h>

struct HandheldSyncHooks {
  bool (*isSyncStartPending)();
  LRESULT (*handleSyncMessage)(WPARAM wParam, LPARAM lParam);
  bool (*isPocketPcSyncRunning)();
  void (*showPocketPcSyncBusy)();
  // 1 when a device of that kind (1 Palm, 2 Pocket PC) is bound to the database.
  int (*checkDeviceBinding)(int deviceKind);
  void (*showPalmConduitDialog)();
  void (*showPalmSyncSettings)();
  void (*showPocketPcSetup)();
  void (*showPocketPcSyncSettings)();
  void (*showUserDatabasesDialog)(HWND owner, int deviceKind);
  void (*startPocketPcSync)();
  // The sync console window; null while it is not open.
  HWND (*syncConsoleWindow)();
};

// The installed hooks (the defaults until InstallHandheldSync).
const HandheldSyncHooks& HandheldSync();
void InstallHandheldSync(const HandheldSyncHooks& hooks);
