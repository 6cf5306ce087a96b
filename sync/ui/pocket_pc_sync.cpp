/*
 * Runs a Pocket PC synchronisation on a worker thread that calls "Hanvik.dll" section by section
 * and reports its steps to the frame. StartPocketPcSync claims the running flag, makes the checks
 * on the calling thread and then starts the worker, which drops the flag when it ends. The table
 * of library entries is one global, so the binding check releases it before the worker binds it
 * for itself. A step carries the section in the high word of wParam and the device kind in the low
 * word.
 */
#include "sync/ui/pocket_pc_sync.h"

#include <process.h>

#include <atomic>
#include <string>

#include "shell/common/ui/message_box.h"
#include "shell/frame/device_binding.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/ui/startup_window.h"
#include "store/engine/database_paths.h"
#include "store/records/handheld_records.h"
#include "sync/provider_settings.h"
#include "sync/sync_markers.h"
#include "sync/sync_session.h"
#include "sync/ui/binding_dialogs.h"
#include "sync/ui/sync_console.h"
#include "sync/ui/sync_ui_ids.h"

namespace {

// The library's entries; its exports take the section as 16 bits.
using SectionEntry = char (*)(short section);
using CheckOutlookEntry = char (*)(short section, char enable);
using ProgressEntry = HWND (*)(HWND window);
using StopEntry = void (*)();
using PocketNameEntry = int (*)(char* buffer);

// The entries point into the module, so they are valid only while it stays loaded. A null module
// means that nothing is bound.
struct SyncLibrary {
  HMODULE module = nullptr;
  SectionEntry startSyncPocket = nullptr;
  SectionEntry endSyncPocket = nullptr;
  CheckOutlookEntry checkOutlook = nullptr;
  ProgressEntry setProgressWindow = nullptr;
  StopEntry stopSync = nullptr;
  PocketNameEntry getPocketName = nullptr;
};

SyncLibrary g_library;
// Claimed by StartPocketPcSync before its checks; cleared there when no thread comes up, otherwise
// by the thread as its last act.
std::atomic<int> g_running{0};

// The low word is the step and the high word its detail. Both endings are step 2: success has 1
// above it, failure the reason that FailedCopyStep shifts in.
constexpr LPARAM kStepStart = 3;
constexpr LPARAM kStepDataReady = 1;
constexpr LPARAM kStepEndSuccess = 0x10002;
constexpr LPARAM kStepEndFailure = 2;
// The order in which the sections run; a section not listed here is skipped even when its provider
// is enabled.
constexpr int kSectionOrder[] = {kHandheldTodo, kHandheldCalendar, kHandheldAddressBook};

// A false result stops the && chain in BindSyncLibrary, so the user is told of the first missing
// entry and no other.
template <typename Entry>
bool BindEntry(Entry* entry, const char* name, const char* missing) {
  *entry = reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(g_library.module, name)));
  if (*entry) return true;
  ShowInfo(Shell().frame, missing);
  return false;
}

// The worker stands still until the frame has answered, so the user-interface thread must not wait
// for the worker in turn: both would hang.
LRESULT SendStep(WPARAM wParam, LPARAM step) {
  return SendMessageA(Shell().frame, Shell().frameSyncMessage, wParam, step);
}

// The end step of a section whose copy from or to the device failed: the library leaves why as
// the thread's last error when it leaves the telling to the program, and the frame tells it
// with the section and its database.
LPARAM FailedCopyStep(DWORD error) {
  // An error not listed below keeps the general reason. A reason of 3 would give the step 0x30002.
  LPARAM reason = kSyncEndFailed;
  if (error == ERROR_FILE_NOT_FOUND) reason = kSyncEndDatabaseMissing;
  if (error == ERROR_FILE_CORRUPT) reason = kSyncEndDatabaseDamaged;
  if (error == ERROR_READ_FAULT) reason = kSyncEndDatabaseUnreadable;
  return (reason << 16) | kStepEndFailure;
}

unsigned __stdcall RunPocketPcSyncThread(void*) {
  g_running = 1;
  if (!BindSyncLibrary()) {
    g_running = 0;
    return 0;
  }
  const std::string database = GetDatabaseName();
  for (const int section : kSectionOrder) {
    // The provider is asked first, so no start marker is written for a section that is off. A
    // section skipped here sends no step at all.
    if (!IsProviderEnabled(section) || !WriteSyncStartMarker(database)) continue;
    const WPARAM wParam = (static_cast<WPARAM>(section) << 16) | kDevicePocketPc;
    SendStep(wParam, kStepStart);
    // Fetched after the start step has returned, so a console opened while the frame handles that
    // step is already found; it is null when none is open.
    g_library.setProgressWindow(GetSyncConsoleEdit());
    if (!g_library.startSyncPocket(static_cast<short>(section))) {
      // The error is read before anything else runs on this thread, as another call could
      // overwrite it.
      SendStep(wParam, FailedCopyStep(GetLastError()));
      continue;
    }
    CloseProcessDialogs();
    // A nonzero answer ends the section here: endSyncPocket is not called and no end step is sent.
    if (SendStep(wParam, kStepDataReady) != 0) continue;
    if (g_library.endSyncPocket(static_cast<short>(section))) {
      CloseProcessDialogs();
      SendStep(wParam, kStepEndSuccess);
    } else {
      SendStep(wParam, FailedCopyStep(GetLastError()));
    }
  }
  // Released before the flag drops, so that a new run cannot meet the table while it is being
  // cleared.
  UnbindSyncLibrary();
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  g_running = 0;
  return 0;
}

}  // namespace

int IsPocketPcSyncRunning() {
  return g_running;
}

void ShowPocketPcSyncBusy() {
  ShowInfo(Shell().frame, "PocketPC sync in progress.\r\nPlease wait.");
}

int CheckRemoteApi(HWND owner, int show) {
  // Both come with the handheld's connection software (the sync manager): without it no
  // Pocket PC can be reached, which is what the user is told.
  for (const char* name : {"rapi.dll", "ceutil.dll"}) {
    HMODULE module = LoadLibraryA(name);
    if (!module) {
      if (show) ShowNoticeById(owner, IDS_SYNC_NO_POCKET_SOFTWARE, name);
      return 0;
    }
    FreeLibrary(module);
  }
  return 1;
}

// An existing binding is reused and not counted, so a single UnbindSyncLibrary releases it however
// many binds came before.
int BindSyncLibrary() {
  if (g_library.module) return 1;
  g_library.module = LoadLibraryA("Hanvik.dll");
  if (!g_library.module) {
    ShowInfo(Shell().frame, "Could not load Hanvik.dll");
    return 0;
  }
  const bool bound =
      BindEntry(&g_library.startSyncPocket, "StartSyncPocket",
                "Could not load StartSyncPocket() from Hanvik.dll.") &&
      BindEntry(&g_library.endSyncPocket, "EndSyncPocket",
                "Could not load EndSyncPocket() from Hanvik.dll.") &&
      BindEntry(&g_library.checkOutlook, "CheckOutlook",
                "Could not load CheckOutlook() from Hanvik.dll.") &&
      BindEntry(&g_library.setProgressWindow, "SetProgressWindow",
                "Could not load ProgressWindow() from Hanvik.dll.") &&
      BindEntry(&g_library.stopSync, "StopSync", "Could not load StopSync() from Hanvik.dll.") &&
      BindEntry(&g_library.getPocketName, "GetPocketName",
                "Could not load GetPocketName() from Hanvik.dll.");
  if (bound) return 1;
  UnbindSyncLibrary();
  return 0;
}

void UnbindSyncLibrary() {
  if (g_library.module) FreeLibrary(g_library.module);
  g_library = SyncLibrary{};
}

int CheckPocketPcBinding() {
  if (!BindSyncLibrary()) return 0;
  char name[32] = {};
  ShowWaitCursor();
  const int named = g_library.getPocketName(name);
  RestoreCursor();
  // The name is already copied, so the library need not stay loaded while the dialogs below are
  // open.
  UnbindSyncLibrary();
  if (!named || name[0] == '\0') return 0;
  const std::string device(name, strnlen(name, sizeof name - 1));
  std::string database;
  if (!FindUserForDevice(device, &database, kDevicePocketPc) &&
      !ShowDatabaseConfiguration(Shell().frame, device, &database))
    return 0;
  // Looks again at what is stored, so a dialog that reports success without having bound the
  // device is still refused.
  if (!FindUserForDevice(device, &database, kDevicePocketPc)) return 0;
  if (database == GetDatabaseName()) return 1;
  const std::string text =
      "This PocketPC is already connected with " + database +
      " desktop database.\r\nPlease, open " + database +
      " database and start synchronization again.\r\n\r\nIf you wish to switch connection "
      "between PocketPC and Desktop database,\r\nplease chose menu File - > PDA Devices -> "
      "PocketPC -> Users/Databases.\r\n";
  ShowInfo(Shell().frame, text.c_str());
  return 0;
}

int StartPocketPcSync() {
  // Marked before the checks: the binding's "Database Configuration" dialog lets the frame take
  // a second command while it is open, which must not start a second run.
  if (g_running.exchange(1)) return 0;
  if (!CheckRemoteApi(Shell().frame, 1) || !CheckPocketPcBinding()) {
    g_running = 0;
    return 0;
  }
  const std::uintptr_t thread =
      _beginthreadex(nullptr, 0, RunPocketPcSyncThread, nullptr, 0, nullptr);
  if (thread == 0) {
    g_running = 0;
    return 0;
  }
  // Closing the handle does not end the thread. Nothing waits for it; g_running shows when it is
  // done.
  CloseHandle(reinterpret_cast<HANDLE>(thread));
  return 1;
}
