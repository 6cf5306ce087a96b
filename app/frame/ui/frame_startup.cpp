// The start-up that runs while the frame window is being created: fonts and brushes, the
// start-up window, the database choice, the data checks, the clean-exit flag, the opening of
// the data files, the MDI client, the bars and the timers. The program may end inside it.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/database/database.h"
#include "app/frame/command_line.h"
#include "app/frame/ui/data_checks.h"
#include "app/frame/ui/database_start.h"
#include "app/frame/ui/frame_services.h"
#include "app/frame/ui/frame_window.h"
#include "app/frame/ui/message_windows.h"
#include "app/frame/ui/reminder_program.h"
#include "app/frame/ui/start_look_ahead.h"
#include "app/frame/ui/start_notices.h"
#include "calendar/appointment_list_view.h"
#include "platform/fatal.h"
#include "platform/system.h"
#include "shell/common/program_exit.h"
#include "shell/common/result_tables.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/control_brushes.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/regional_settings.h"
#include "shell/frame/database_folders.h"
#include "shell/frame/ui/caption_strip.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/shell_fonts.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/ui/startup_window.h"
#include "shell/frame/users_file.h"
#include "store/engine/clean_exit_flag.h"
#include "store/engine/database_paths.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"

namespace {

constexpr int kSplashWaitMs = 1500;
constexpr int kMdiFirstChildId = 2000;
constexpr int kTodoRowHeight = 43;
constexpr int kNoteRowHeight = 28;

void LoadShellBitmaps() {
  // The link mark is the one picture the program has of them; the other slots stay empty.
  static constexpr const char* kNames[kShellBitmapCount] = {nullptr, nullptr, nullptr, nullptr,
                                                            nullptr, nullptr, nullptr, "bmp_lanac"};
  for (int i = 0; i < kShellBitmapCount; ++i) {
    Shell().bitmaps[i] = kNames[i] ? LoadBitmapPicture(Shell().instance, kNames[i]) : nullptr;
  }
}

// Start-up cancelled before any data file was opened.
[[noreturn]] void EndCancelledStart() {
  DeleteShellFonts();
  DeleteShellBrushes();
  EndProgram(1);
}

// When the start-up window's time began, on GetMilliseconds' clock; 0 when it is not shown.
std::uint64_t g_splashFrom = 0;

// When this process was started, on GetMilliseconds' clock (now when that cannot be read).
std::uint64_t ProcessStartedAt() {
  const std::uint64_t now = GetMilliseconds();
  FILETIME created, exited, kernel, user, current;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return now;
  GetSystemTimeAsFileTime(&current);
  auto hundredNs = [](const FILETIME& time) {
    return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
  };
  if (hundredNs(current) <= hundredNs(created)) return now;
  const std::uint64_t elapsed = (hundredNs(current) - hundredNs(created)) / 10000;
  return elapsed < now ? now - elapsed : now;
}

void ShowSplashWhileStarting() {
  LocateProgramFolder();
  ShowSplash();
  // The start goes on behind the start-up window, which stays up until kSplashWaitMs after the
  // program was started; WaitOutSplash serves its paint messages for whatever is left of that
  // time. It counts from the process start, which is part of the wait the user sees.
  if (Shell().modeless[kSplashDialog]) g_splashFrom = ProcessStartedAt();
}

bool IsSampleDatabase() {
  char example[64] = {};
  if (!LoadStringA(Shell().instance, IDS_EXAMPLE_DATABASE, example, sizeof example)) {
    return GetDatabaseName() == kExampleDatabase;
  }
  return GetDatabaseName() == example;
}

// Answers whether "bck.fl" has to be created after the data files are open.
bool CheckLastExit(HWND frame) {
  CleanExitFlagLook flag;
  if (TakeCleanExitLook(GetDatabaseFolder(), &flag)) {
    SetCleanExitFlagFolder(GetDatabaseFolder());
  } else {
    flag.exists = CheckCleanExitFlag(GetDatabaseFolder());
    if (flag.exists == 1) flag.value = ReadCleanExitFlag();
  }
  if (flag.exists != 1) return true;
  if (flag.value < 1) {
    // The default database and the OpenGL setting are the user's: a crash changes neither.
    ShowInfoById(frame, IDS_UNCLEAN_EXIT);
    RunRepairTool(frame);
  }
  return false;
}

void SetRowHeights() {
  int line = GetFontLineHeight(Shell().fonts.boldList());
  SetAppointmentRowHeight(2 * line + 5);
  SetTodoAndNoteRowHeights(kTodoRowHeight, kNoteRowHeight);
}

void CreateMdiClient(HWND frame) {
  CLIENTCREATESTRUCT client = {};
  client.hWindowMenu = GetSubMenu(GetMenu(frame), 1);
  client.idFirstChild = kMdiFirstChildId;
  Shell().mdiClient = CreateWindowExA(
      0, "mdiclient", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | MDIS_ALLCHILDSTYLES, 0, 0,
      0, 0, frame, reinterpret_cast<HMENU>(1), Shell().instance, &client);
}

void CreateToolBar(HWND frame) {
  Shell().toolBar = CreateMainToolBar(frame, Shell().instance);  // null: the frame works without
}

void CreateSideBar(HWND frame) {
  // Clipping its controls: a repaint of the bar's background must not paint over the page shown.
  Shell().sideBar = CreateWindowExA(0, "SpeedClass", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                                    0, 0, 0, frame, nullptr, Shell().instance, nullptr);
}

// The direct start's look at the regional format, or a read of it now.
void LoadStartRegionalFormat() {
  RegionalFormat format;
  if (TakeRegionalLook(&format)) {
    LoadRegionalFormatAs(format);
  } else {
    LoadRegionalFormat();
  }
}

void SetFrameTitle(HWND frame) {
  char title[400];
  std::snprintf(title, sizeof title, "%s - %s", Shell().programTitle, GetDatabaseName().c_str());
  SetWindowTextA(frame, title);
}

}  // namespace

void CreateShellBrushes() {
  CreateControlBrushes();
  SetControlBrushColors(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT));
}

void DeleteShellBrushes() {
  DeleteControlBrushes();
}

void DeleteShellBitmaps() {
  for (HBITMAP& bitmap : Shell().bitmaps) {
    if (bitmap) DeleteObject(bitmap);
    bitmap = nullptr;
  }
}

void WaitOutSplash() {
  if (!g_splashFrom || !Shell().modeless[kSplashDialog]) return;
  const std::uint64_t end = g_splashFrom + kSplashWaitMs;
  g_splashFrom = 0;
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, Shell().modeless[kSplashDialog], 0, 0, PM_REMOVE)) {
      DispatchMessageA(&msg);
    }
    const std::uint64_t now = GetMilliseconds();
    if (now >= end) break;
    Sleep(static_cast<DWORD>(std::min<std::uint64_t>(10, end - now)));
  }
}

void RunFrameCreationSteps(HWND frame) {
  const StartOptions& options = GetStartOptions();
  Shell().frame = frame;
  AllocResultLists();
  CreateShellFonts();
  CreateShellBrushes();
  SetDatabaseStartSwitches(options.openAnotherDatabase, options.newDatabase);
  Shell().captionSection = kSectionCalendar;
  LoadStartRegionalFormat();
  if (options.normalStart) ShowSplashWhileStarting();
  if (!LookSawUsersFile()) StartTollbelOnFirstRun(frame);
  if (OpenDatabaseAtStart(frame, options.syncDatabase) != 1) EndCancelledStart();
  if (options.normalStart) RepaintSplash();
  if (IsSampleDatabase()) SetFixedToday(15, 4, 2003);
  BuildDataFilePaths();
  CheckDatabaseDamageAndVersion(frame);
  CheckFragmentation(frame);
  bool createFlag = CheckLastExit(frame);
  OpenAllData();
  if (createFlag && CreateCleanExitFlag() != 1) ExitWithErrorId(IDS_CANNOT_CREATE_BACKUP_FILE);
  SetSessionRunning();
  LoadShellBitmaps();
  SetRowHeights();
  CreateMdiClient(frame);
  CreateBigIconBar(frame);
  CreateToolBar(frame);
  StartMessageTimer(true, kMessageCheckPeriodMs);
  PostMessageA(frame, WM_TIMER, kMessageTimerId, 0);
  CreateSideBar(frame);
  SetFrameTitle(frame);
  TellRepairSummary(frame);
  TellIdCounterRebuilt(frame);
  TellInterruptedImport(frame);
}
