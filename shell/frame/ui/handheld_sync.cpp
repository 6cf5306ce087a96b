#include "shell/frame/ui/handheld_sync.h"

#include "platform/file_io.h"
#include "store/engine/database_paths.h"

namespace {

bool IsStartFilePresent() {
  return FileExists(MakeDatabasePath("start_sync.palm")) == 1;
}

HandheldSyncHooks g_hooks = {
    .isSyncStartPending = IsStartFilePresent,
    .handleSyncMessage = [](WPARAM, LPARAM) { return LRESULT{0}; },
    .isPocketPcSyncRunning = [] { return false; },
    .showPocketPcSyncBusy = [] {},
    .checkDeviceBinding = [](int) { return 1; },
    .showPalmConduitDialog = [] {},
    .showPalmSyncSettings = [] {},
    .showPocketPcSetup = [] {},
    .showPocketPcSyncSettings = [] {},
    .showUserDatabasesDialog = [](HWND, int) {},
    .startPocketPcSync = [] {},
    .syncConsoleWindow = [] { return HWND{}; },
};

}  // namespace

const HandheldSyncHooks& HandheldSync() {
  return g_hooks;
}

void InstallHandheldSync(const HandheldSyncHooks& hooks) {
  g_hooks = hooks;
}
