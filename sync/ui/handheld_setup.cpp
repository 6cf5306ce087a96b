/*
 * Sets up which sections a Palm or a Pocket PC synchronises. For Palm, a dialog compares the check
 * boxes with the saved settings and installs or removes one conduit per changed section through an
 * installer library. For Pocket PC, the chosen sections are switched through another library, then
 * saved, and then the device's sync manager is restarted so that it starts anew. Both libraries
 * are loaded for the one operation and freed afterwards, and their entries are looked up by name.
 * A choice is written to its settings file only after the libraries have been called.
 */
#include "sync/ui/handheld_setup.h"

#include <string>

#include "platform/file_io.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/ui/startup_window.h"
#include "store/engine/database_paths.h"
#include "store/records/handheld_records.h"
#include "sync/ui/handheld_setup_ids.h"
#include "sync/ui/pocket_pc_sync.h"

namespace {

// Time between telling the sync manager to quit and starting it again, 7 seconds unless
// SetSyncManagerRestartWait changes it.
DWORD g_restartWaitMs = 7000;

// The program's Palm conduit of each section, as registered with the installer.
struct ConduitRow {
  // The creator under which the conduit is installed; uninstalling uses it too.
  const char* deviceCreator;
  // Used only to uninstall, ahead of a new installation.
  const char* programCreator;
  const char* deviceDatabase;
  const char* dataFile;
  const char* conduitLibrary;
};
// Indexed by section number, so the order of the rows must follow the section numbers.
constexpr ConduitRow kConduits[kHandheldSectionCount] = {
    {"addr", "PAdd", "AddressDB", "address.ovd", "OrvaneAddr.dll"},
    {"date", "PDat", "DatebookDB", "datebook.ovd", "OrvaneDate.dll"},
    {"memo", "PMem", "MemoDB", "memo.ovd", "OrvaneMemo.dll"},
    {"todo", "PTod", "ToDoDB", "todo.ovd", "OrvaneToDo.dll"},
};

// The conduit installer's entries: strings in the system's code page, results 0 for success.
using UninstallConduitEntry = int (*)(const char* folder, const char* creator);
using InstallConduitEntry = int (*)(const char* folder, const char* deviceCreator,
                                    const char* conduitFolder, const char* conduitLibrary,
                                    const char* program, const char* dataFile,
                                    const char* deviceDatabase, const char* title, int priority,
                                    const char* name);
using DecodeErrorEntry = int (*)(int code);
using CheckOutlookEntry = char (*)(short section, char enable);

struct ConduitSettings {
  // One value per section; nonzero means installed.
  std::int32_t installed[kHandheldSectionCount];
};
// The struct is read and written as raw bytes: four sections of 4 bytes each. Another size would
// no longer fit settings files already saved.
static_assert(sizeof(ConduitSettings) == 16);

template <typename Entry>
Entry FindEntry(HMODULE module, const char* name) {
  // The step through void* turns one function pointer type into another without a compiler
  // warning. The result is null when the library has no such entry.
  return reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// "C:\Apps\Planner\" becomes "C:\Apps\Planner", the form in which the folder is handed to the
// conduit installer.
std::string ProgramFolderWithoutSlash() {
  std::string folder = MakeProgramPath("");
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder;
}

ConduitSettings ReadConduitSettings() {
  ConduitSettings settings{};
  FileHandle file = OpenExistingFile(MakeProgramPath("conduit.nfo"), kAccessRead, kShareRead);
  if (file == kNoFile) return settings;
  // Read into a struct of its own, so that a file that is too short leaves the settings at all
  // zero instead of half filled.
  ConduitSettings read{};
  if (ReadFileBytes(file, &read, sizeof read) == sizeof read) settings = read;
  CloseFile(file);
  return settings;
}

bool WriteSettingsFile(const char* name, const void* bytes, std::int32_t size) {
  FileHandle file = CreateNewFile(MakeProgramPath(name));
  if (file == kNoFile) return false;
  // A partial write counts as a failure. The file is closed in either case.
  const bool whole = WriteFileBytes(file, bytes, size) == size;
  CloseFile(file);
  return whole;
}

INT_PTR CALLBACK ConduitsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  // Static because it has to last from WM_INITDIALOG to OK; it is read anew whenever the dialog
  // opens.
  static ConduitSettings old{};
  switch (message) {
    case WM_INITDIALOG:
      old = ReadConduitSettings();
      for (int i = 0; i < kHandheldSectionCount; ++i)
        CheckDlgButton(dialog, IDC_SETUP_SECTION_FIRST + i,
                       old.installed[i] ? BST_CHECKED : BST_UNCHECKED);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        ConduitSettings chosen{};
        for (int i = 0; i < kHandheldSectionCount; ++i) {
          chosen.installed[i] =
              IsDlgButtonChecked(dialog, IDC_SETUP_SECTION_FIRST + i) == BST_CHECKED ? 1 : 0;
          // Compares only on and off, so an unchanged section is not installed again. It keeps its
          // stored value as well: a saved 2 with the box still checked compares as 1 to 1 and is
          // written back as 2.
          if (chosen.installed[i] == (old.installed[i] != 0 ? 1 : 0)) {
            chosen.installed[i] = old.installed[i];
            continue;
          }
          ShowWaitCursor();
          // When the installer fails, the old value goes back, so the file keeps describing what
          // was there before.
          if (!InstallPalmConduits(i, chosen.installed[i])) chosen.installed[i] = old.installed[i];
          RestoreCursor();
        }
        // The conduits are already changed at this point, so a failed write is only reported and
        // the dialog ends all the same.
        if (!WriteSettingsFile("conduit.nfo", &chosen, sizeof chosen))
          MessageBoxA(dialog, "Error while accessing info file!", nullptr, MB_OK);
        EndDialog(dialog, 1);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        // Cancel gives 2, which callers of ShowPalmConduitDialog can tell from 1 for OK.
        EndDialog(dialog, 2);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

INT_PTR CALLBACK PocketSectionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      const ProviderSettings settings = ReadProviderSettings();
      CheckDlgButton(dialog, IDC_SETUP_CALENDAR, settings.calendar ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dialog, IDC_SETUP_TODO, settings.todo ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dialog, IDC_SETUP_ADDRESS, settings.addressBook ? BST_CHECKED : BST_UNCHECKED);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        // Starts at zero, so the fields without a check box have a defined value.
        ProviderSettings chosen{};
        chosen.calendar = IsDlgButtonChecked(dialog, IDC_SETUP_CALENDAR) == BST_CHECKED;
        chosen.todo = IsDlgButtonChecked(dialog, IDC_SETUP_TODO) == BST_CHECKED;
        chosen.addressBook = IsDlgButtonChecked(dialog, IDC_SETUP_ADDRESS) == BST_CHECKED;
        // After a failure the dialog stays open with its choices, so that the user can connect the
        // device and try again.
        if (SetUpPocketPcSections(dialog, chosen) == 1) EndDialog(dialog, 1);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

// The notice's picture area: white, the picture at its left edge centred from top to bottom, a
// button-shadow line up its left edge and along its top.
void PaintNoticePicture(HWND dialog, HDC dc) {
  HWND control = GetDlgItem(dialog, IDC_NOTICE_PICTURE);
  RECT area{};
  GetWindowRect(control, &area);
  // Converts from screen to dialog coordinates; the rectangle is passed as its two corner points.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (HBITMAP picture = LoadDibResource(dc, kDibResourceType, "pr.bmp")) {
    BITMAP size{};
    GetObject(picture, sizeof size, &size);
    // An area 100 high with a picture 60 high starts the picture 20 below the top.
    DrawBitmap(dc, picture, area.left, area.top + (area.bottom - area.top - size.bmHeight) / 2);
    DeleteObject(picture);
  }
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ old = SelectObject(dc, pen);
  // The bottom of a rectangle lies just outside it, so the line begins one pixel higher.
  MoveToEx(dc, area.left, area.bottom - 1, nullptr);
  LineTo(dc, area.left, area.top);
  LineTo(dc, area.right, area.top);
  // The old pen must be back in the device context before the new one is deleted, as a selected
  // pen cannot be freed.
  SelectObject(dc, old);
  DeleteObject(pen);
}

INT_PTR CALLBACK NoticeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      if (char* text = LoadTextResource("TXT", "pocket_exp.txt")) {
        SetDlgItemTextA(dialog, IDC_NOTICE_TEXT, text);
        // The text belongs to the caller. The control has made its own copy, so it can be freed at
        // once.
        delete[] text;
      }
      SetFocus(GetDlgItem(dialog, IDC_NOTICE_TEXT));
      // FALSE keeps the focus that was just set on the text.
      return FALSE;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      PaintNoticePicture(dialog, dc);
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

// Starts the program hidden by its full path (quoted, so that blanks in it never pick another
// program) with the argument; true when it started.
bool StartHidden(const std::string& program, const char* argument) {
  // Not const, because CreateProcessA takes a writable command line.
  std::string commandLine = "\"" + program + "\" " + argument;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process))
    return false;
  // Closing the handles does not end the program; it runs on and nobody waits for it.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

// A string value of a key under the local machine (the default value for a null name); empty
// when it cannot be read.
std::string ReadMachineString(const char* key, const char* name) {
  char value[231] = {};
  // One byte is held back, so 230 bytes are offered, the terminating zero included. A longer value
  // makes the call fail and comes back as empty.
  DWORD size = sizeof value - 1;
  if (RegGetValueA(HKEY_LOCAL_MACHINE, key, name, RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS)
    return {};
  return value;
}

// A fallback: the one program registered under that application path, quit and shown again.
int RestartRegisteredProgram(const char* key) {
  const std::string program = ReadMachineString(key, nullptr);
  if (program.empty()) return 0;
  // The result is ignored, as only the start with "/show" decides about success.
  StartHidden(program, "/quit");
  Sleep(g_restartWaitMs);
  return StartHidden(program, "/show") ? 1 : 0;
}

}  // namespace

// Returns 1 for success and 0 for failure, the reverse of the installer's own convention. The
// library is freed on every path that loaded it.
int InstallPalmConduits(int section, int install) {
  // The section is used as an index into kConduits below.
  if (section < 0 || section >= kHandheldSectionCount) return 0;
  const std::string folder = ProgramFolderWithoutSlash();
  HMODULE installer = LoadLibraryA("Pylorak.dll");
  if (!installer) {
    MessageBoxA(Shell().frame, "Could not load 'Pylorak.dll'", "Error", MB_OK | MB_ICONWARNING);
    return 0;
  }
  auto installConduit = FindEntry<InstallConduitEntry>(installer, "InstallConduit");
  auto uninstallConduit = FindEntry<UninstallConduitEntry>(installer, "UninstallConduit");
  auto decodeError = FindEntry<DecodeErrorEntry>(installer, "DecodePCIErrorCode");
  // All three entries are required before the first call, so a library that lacks one changes
  // nothing.
  if (!installConduit || !uninstallConduit || !decodeError) {
    FreeLibrary(installer);
    return 0;
  }
  const ConduitRow& row = kConduits[section];
  int result = 0;
  if (!install) {
    result = uninstallConduit(folder.c_str(), row.deviceCreator);
  } else {
    // Earlier registrations under either creator are removed first. The results are ignored,
    // because having nothing to remove is no obstacle to the installation.
    uninstallConduit(folder.c_str(), row.deviceCreator);
    uninstallConduit(folder.c_str(), row.programCreator);
    const std::string title = std::string("Orvane conduit - ") + row.deviceCreator;
    result = installConduit(folder.c_str(), row.deviceCreator, folder.c_str(), row.conduitLibrary,
                            "orvane", row.dataFile, row.deviceDatabase, title.c_str(), 2,
                            "Orvane conduit");
  }
  // Must come before FreeLibrary, since the entry lies in that library.
  if (result != 0) decodeError(result);
  FreeLibrary(installer);
  return result == 0 ? 1 : 0;
}

// Gives 1 after OK and 2 after Cancel.
int ShowPalmConduitDialog() {
  return static_cast<int>(
      DialogBoxParamA(GetModuleHandleA(nullptr), "IDD_CONDUITS", Shell().frame, ConduitsProc, 0));
}

// Goes on in fixed steps: connection, library, sections, settings file, restart. A failure before
// the restart returns 0 and leaves out the steps behind it.
int SetUpPocketPcSections(HWND owner, const ProviderSettings& settings) {
  if (!CheckRemoteApi(owner, 1)) return 0;
  HMODULE library = LoadLibraryA("Hanvik.dll");
  if (!library) {
    ShowInfo(owner, "Could not load Hanvik.dll");
    return 0;
  }
  auto checkOutlook = FindEntry<CheckOutlookEntry>(library, "CheckOutlook");
  // Both entries must exist although only the first is called here; the first one missing decides
  // the message.
  const char* missing = !checkOutlook ? "Could not load CheckOutlook() from Hanvik.dll."
                        : !GetProcAddress(library, "GetPocketName")
                            ? "Could not load GetPocketName() from Hanvik.dll."
                            : nullptr;
  if (missing) {
    ShowInfo(owner, missing);
    FreeLibrary(library);
    return 0;
  }
  struct Section {
    int section;
    std::int32_t chosen;
    const char* failure;
  };
  const Section sections[] = {
      {kHandheldAddressBook, settings.addressBook,
       "Address section: Error accessing registry during provider setup.\r\n\r\nPlease verify "
       "that ActiveSync is running and make sure that\r\nyour PocketPC is turned on and "
       "connected to your computer."},
      {kHandheldCalendar, settings.calendar,
       "Calendar section: Error accessing registry during provider setup.\r\n\r\nPlease verify "
       "that ActiveSync is running and make sure that\r\nyour PocketPC is turned on and "
       "connected to your computer."},
      {kHandheldTodo, settings.todo,
       "ToDo section: Error accessing registry during provider setup.\r\n\r\nPlease verify that "
       "ActiveSync is running and make sure that\r\nyour PocketPC is turned on and connected to "
       "your computer."},
  };
  bool allSwitched = true;
  for (const Section& s : sections) {
    // The second argument is the reverse of the choice: 0 for a chosen section, 1 for one left
    // out. A result of zero is a failure.
    if (checkOutlook(static_cast<short>(s.section), s.chosen ? 0 : 1)) continue;
    // The loop goes on, so the user gets a message for each section that failed.
    allSwitched = false;
    ShowInfo(owner, s.failure);
  }
  FreeLibrary(library);
  if (!allSwitched) return 0;
  // Works on a copy, so the reserved field is stored as zero whatever the caller passed.
  ProviderSettings saved = settings;
  saved.reserved = 0;
  if (!WriteSettingsFile("provider.nfo", &saved, sizeof saved)) return 0;
  ShowWaitCursor();
  // Three attempts in order: the installed folder, the registered wcesmgr.exe, the registered
  // syncmgr.exe. Each runs only when the one before reports 0. The outcome of the last is not
  // checked, as the settings are saved by then.
  if (!RestartSyncManager() &&
      !RestartRegisteredProgram(
          "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\wcesmgr.exe"))
    RestartRegisteredProgram(
        "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\syncmgr.exe");
  RestoreCursor();
  return 1;
}

// Restarts the two programs of the installed sync services. It returns 0 without starting or
// waiting when the registry has no folder, which lets the caller try its fallbacks.
int RestartSyncManager() {
  std::string folder =
      ReadMachineString("Software\\Microsoft\\Windows CE Services", "InstalledDir");
  if (folder.empty()) return 0;
  // The program names are appended directly, so the folder has to end in a backslash.
  if (folder.back() != '\\') folder += '\\';
  // Both are told to quit before the single wait, so the pause is 7 seconds by default and not 14.
  StartHidden(folder + "Wcesmgr.exe", "/quit");
  StartHidden(folder + "syncmgr.exe", "/quit");
  Sleep(g_restartWaitMs);
  const bool first = StartHidden(folder + "Wcesmgr.exe", "/show");
  const bool second = StartHidden(folder + "syncmgr.exe", "/show");
  // One started program is enough for success.
  return first || second ? 1 : 0;
}

// Applies to both ways of restarting, as they share the value; 0 takes the pause out.
void SetSyncManagerRestartWait(DWORD milliseconds) {
  g_restartWaitMs = milliseconds;
}

int ShowPocketPcSetup() {
  // The sections are not changed while a synchronisation is running; the user is told and the
  // result is 0.
  if (IsPocketPcSyncRunning()) {
    ShowPocketPcSyncBusy();
    return 0;
  }
  const int result = static_cast<int>(DialogBoxParamA(GetModuleHandleA(nullptr), "IDD_CONDUITS1",
                                                      Shell().frame, PocketSectionsProc, 0));
  // The notice follows only a completed setup, not a cancelled one, and its own result does not
  // matter.
  if (result == 1)
    DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_POCKET_NOTICE), Shell().frame,
                    NoticeProc, 0);
  return result;
}
