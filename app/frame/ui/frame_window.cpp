#include "app/frame/ui/frame_window.h"
#include "shell/frame/ui/shell_fonts.h"

#include <cstdio>
#include <cstring>

#include "app/database/database.h"
#include "app/frame/command_line.h"
#include "app/frame/minute_timer.h"
#include "app/frame/ui/frame_services.h"
#include "app/frame/ui/message_windows.h"
#include "app/frame/ui/reminder_program.h"
#include "app/frame/ui/start_look_ahead.h"
#include "app/help/ui/help_window.h"
#include "app/sidebar/ui/sidebar.h"
#include "calendar/dialogs/ui/alarm_list_dialog.h"
#include "calendar/ui/calendar_window.h"
#include "exchange/ui/exchange_ui.h"
#include "globe/ui/globe_work_area.h"
#include "shell/common/command_ids.h"
#include "shell/common/result_tables.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/big_icon_bar.h"
#include "shell/common/ui/control_brushes.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/regional_settings.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/caption_strip.h"
#include "shell/frame/ui/handheld_sync.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/ui/startup_window.h"
#include "store/engine/clean_exit_flag.h"
#include "store/engine/database_paths.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"

namespace {

// The sample notice comes on a timer: timer messages wait until the start-up's posted messages
// and paints are done, so that no later activation of the frame puts the notice behind it.
constexpr UINT_PTR kSampleNoticeTimerId = 3070;
constexpr UINT kSampleNoticeDelayMs = 300;
constexpr UINT kKeepNoticeInFrontMessage = WM_APP + 1;
// The city clocks' refresh: one tick just after each minute of the wall clock, set anew from
// the clock at every tick (and when the system time changes), so that it never drifts.
constexpr UINT_PTR kCityClockTimerId = 3071;
// Whether the reminder program starts with Windows is asked once the frame shows: the answer
// only greys a menu item, and the asking (a short path, WIN.INI) would hold up the show.
constexpr UINT kGreyAutostartedReminderMessage = WM_APP + 2;

// Set once the run's data are saved and closed (WM_ENDSESSION, then WM_CLOSE); a new frame
// starts with it clear.
bool g_dataClosed = false;

int CaptionHeight() {
  return GetFontLineHeight(Shell().fonts.caption) + 10;
}

void OnSize(HWND frame, WPARAM sizeType) {
  ShellState& shell = Shell();
  int caption = CaptionHeight();
  RECT client;
  GetClientRect(frame, &client);
  int top = 0;
  if (shell.toolBar && shell.toolBar->window()) {
    if (sizeType != static_cast<WPARAM>(-1)) shell.toolBar->Place(kToolBarLeft, 0);
    RECT bar;
    GetWindowRect(shell.toolBar->window(), &bar);
    top += bar.bottom - bar.top;
  }
  MoveBigIconBar(RECT{kIconBarLeft, top + 2, kIconBarRight, client.bottom - 5});
  if (shell.sideBar) {
    MoveWindow(shell.sideBar, client.right - kSideBarWidth, top + caption + 3, kSideBarWidth,
               client.bottom - top - caption - 3, TRUE);
  }
  shell.workRect = RECT{kWorkLeft, top, client.right - kSideBarWidth, client.bottom};
  shell.mdiClientRect = RECT{shell.workRect.left + 2, shell.workRect.top + caption,
                             shell.workRect.right - 2, shell.workRect.bottom};
  if (shell.mdiClient) {
    const RECT& r = shell.mdiClientRect;
    MoveWindow(shell.mdiClient, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    InvalidateRect(shell.mdiClient, nullptr, TRUE);
  }
  InvalidateRect(frame, &shell.workRect, TRUE);
}

void OnPaint(HWND frame) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(frame, &paint);
  PaintCaptionStrip(frame, dc, Shell().captionSection);
  DrawBigIconBarFrame(dc);
  EndPaint(frame, &paint);
}

void SetCityClockTimer(HWND frame) {
  SYSTEMTIME now;
  GetSystemTime(&now);
  SetTimer(frame, kCityClockTimerId, MillisecondsToNextMinute(now.wSecond, now.wMilliseconds),
           nullptr);
}

void OnTimer(HWND frame, WPARAM id) {
  if (id == kAlarmTimerId) {
    // Killed while it runs, so that a dialog of this tick never sees the next one.
    KillTimer(frame, kAlarmTimerId);
    ImportInboxFiles(0);
    CheckAlarms();
    SetAlarmTimer();
  } else if (id == kMessageTimerId) {
    CheckUserMessages();
  } else if (id == kCityClockTimerId) {
    RefreshCityClocks();
    SetCityClockTimer(frame);
  } else if (id == kSampleNoticeTimerId) {
    KillTimer(frame, kSampleNoticeTimerId);
    if (!Shell().sampleNotice) ShowSampleNotice(frame);
  }
}

// A file that could not be written back keeps what it held before the run: the user is told.
void ReportUnsavedFiles(HWND frame) {
  for (const std::string& unsaved : GetUnsavedDataFiles()) {
    char text[1024];
    std::snprintf(text, sizeof text, LoadTextString(IDS_DATA_FILE_NOT_SAVED).c_str(),
                  unsaved.c_str());
    ShowInfo(frame, text);
  }
}

// Everything the run leaves behind is saved and closed; "bck.fl" then marks a clean exit.
void SaveAndCloseData(HWND frame) {
  if (g_dataClosed) return;
  g_dataClosed = true;
  FrameShowState state = IsZoomed(frame)   ? FrameShowState::kMaximised
                         : IsIconic(frame) ? FrameShowState::kMinimised
                                           : FrameShowState::kNormal;
  RECT rect;
  GetWindowRect(frame, &rect);
  ShowWindow(frame, SW_HIDE);
  WriteFramePlacement(state, FramePlacementRect{rect.left, rect.top, rect.right, rect.bottom});
  if (ReadDefaultView() == 0) WriteLastSection(-1, GetActiveSection());
  HWND active = Shell().mdiClient
                    ? reinterpret_cast<HWND>(SendMessageA(Shell().mdiClient, WM_MDIGETACTIVE, 0, 0))
                    : nullptr;
  WriteChildZoomed(active && IsZoomed(active) ? 1 : 0);
  SendMessageA(frame, WM_COMMAND, IDM_CLOSE_SECTIONS, 0);
  DeleteShellBitmaps();
  DeleteShellFonts();
  CloseAllData();
  ReportUnsavedFiles(frame);
  CloseMessageCheck();
  StopMessageTimer();
  DeleteShellBrushes();
  SetCleanExit();
}

LRESULT OnClose(HWND frame) {
  // While the start-up still runs (a message of the data checks is up) the data is not open:
  // a close then must neither write the placement nor mark the exit as clean.
  if (!IsDataOpen()) return 0;
  if (IsMailMergeSending()) {
    ShowInfoById(frame, IDS_CLOSE_MAIL_MERGE_FIRST);
    ShowMailMergeSending();  // the window that ends it
    return 0;
  }
  if (InstalledHooks<HandheldSyncHooks>().isPocketPcSyncRunning()) {
    InstalledHooks<HandheldSyncHooks>().showPocketPcSyncBusy();
    return 0;
  }
  SaveAndCloseData(frame);
  return DefFrameProcA(frame, Shell().mdiClient, WM_CLOSE, 0, 0);
}

void QuitHelpFiles(HWND frame) {
  for (const char* file : {"Orvane.hlp", "Back.hlp", "Getstart.hlp", "Whatis.hlp"}) {
    WinHelpA(frame, MakeProgramPath(file).c_str(), HELP_QUIT, 0);
  }
}

void OnDestroy(HWND frame) {
  StopAlarmTimer();
  DestroyEditMenus();
  QuitHelpFiles(frame);
  if (MainToolBar* toolBar = Shell().toolBar) {
    toolBar->OnClose();
    if (toolBar->window()) DestroyWindow(toolBar->window());
    delete toolBar;
    Shell().toolBar = nullptr;
  }
  FreeResultLists();
  CloseHelpWindow();
  PostQuitMessage(0);
}

void OnIniChange(HWND frame, LPARAM lParam) {
  if (OnRegionalSettingChange(lParam)) {
    for (HWND child = GetWindow(Shell().mdiClient, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
      if (!GetWindow(child, GW_OWNER)) InvalidateRect(child, nullptr, TRUE);
    }
    InvalidateRect(frame, nullptr, TRUE);
  }
  EnableMenuItem(GetMenu(frame), IDM_START_BACKGROUND,
                 MF_BYCOMMAND | (IsTollbelAutostarted() ? MF_GRAYED : MF_ENABLED));
  SetControlBrushColors(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT));
}

void OnInitMenuPopup(LPARAM lParam) {
  const SectionDescriptor* section = FindSection(GetActiveSection());
  if (section && section->initMenuPopup) section->initMenuPopup(LOWORD(lParam));
}

LRESULT OnSyncMessage(WPARAM wParam, LPARAM lParam) {
  if (!Shell().frameShown || !InstalledHooks<HandheldSyncHooks>().isSyncStartPending()) return -1;
  ShowWaitCursor();
  LRESULT result = InstalledHooks<HandheldSyncHooks>().handleSyncMessage(wParam, lParam);
  RestoreCursor();
  return result;
}

}  // namespace

LRESULT CALLBACK FrameWndProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  ShellState& shell = Shell();
  if (shell.frameSyncMessage != 0 && message == shell.frameSyncMessage) {
    return OnSyncMessage(wParam, lParam);
  }
  switch (message) {
    case WM_NCCREATE:
      // A direct start's looks at its database run beside the rest of the frame's making. Not
      // earlier: under Wine a second thread, even one ended by then, slows the display's first
      // use and the frame's X window (the thread's X connection) by more than the looks take.
      StartLookAhead(GetStartOptions().syncDatabase);
      break;
    case WM_CREATE:
      RunFrameCreationSteps(frame);
      return 0;
    case WM_DESTROY:
      OnDestroy(frame);
      return 0;
    case WM_SIZE:
      OnSize(frame, wParam);
      return 0;
    case WM_ACTIVATE:
      if (const SectionDescriptor* section = FindSection(GetActiveSection())) {
        if (section->frameActivated) section->frameActivated(LOWORD(wParam) != WA_INACTIVE);
      }
      // The sample notice stays in front of the frame that owns it; under Wine the activated
      // frame is raised above it, so it is lifted again once the activation is done.
      if (LOWORD(wParam) != WA_INACTIVE && shell.sampleNotice)
        PostMessageA(frame, kKeepNoticeInFrontMessage, 0, 0);
      return 0;
    case kGreyAutostartedReminderMessage:
      if (IsTollbelAutostarted()) {
        EnableMenuItem(GetMenu(frame), IDM_START_BACKGROUND, MF_BYCOMMAND | MF_GRAYED);
      }
      return 0;
    case kKeepNoticeInFrontMessage:
      if (shell.sampleNotice)
        SetWindowPos(shell.sampleNotice, HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      return 0;
    case WM_PAINT:
      OnPaint(frame);
      return 0;
    case WM_CLOSE:
      return OnClose(frame);
    case WM_QUERYENDSESSION:
      // The session may end: the data are closed when it does (WM_ENDSESSION).
      return TRUE;
    case WM_ENDSESSION:
      if (wParam) SaveAndCloseData(frame);
      return 0;
    case WM_WININICHANGE:
      OnIniChange(frame, lParam);
      return 0;
    case WM_TIMECHANGE:
      SetCityClockTimer(frame);
      for (const SectionDescriptor* section : SectionList()) {
        HWND window = GetSectionWindowSlot(section->code);
        if (window && section->timeChanged) section->timeChanged(window);
      }
      return 0;
    case WM_NCLBUTTONDOWN:
      SetFocus(frame);
      break;
    case WM_COMMAND:
      HandleFrameCommand(frame, wParam, lParam);
      return 0;
    case WM_TIMER:
      OnTimer(frame, wParam);
      return 0;
    case WM_INITMENUPOPUP:
      OnInitMenuPopup(lParam);
      break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
      return 0;
    case WM_PALETTECHANGED:
      if (reinterpret_cast<HWND>(wParam) != frame && shell.mdiClient) {
        HWND active = reinterpret_cast<HWND>(SendMessageA(shell.mdiClient, WM_MDIGETACTIVE, 0, 0));
        if (active) InvalidateRect(active, nullptr, TRUE);
      }
      return 0;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      info->ptMinTrackSize.x = kMinFrameWidth;
      info->ptMinTrackSize.y = kMinFrameHeight;
      break;
    }
    case kSectionClosedMessage:
      ForgetSectionWindow(static_cast<int>(wParam));
      break;
  }
  return DefFrameProcA(frame, shell.mdiClient, message, wParam, lParam);
}

int CreateFrameWindow(int showCommand) {
  g_dataClosed = false;
  ShellState& shell = Shell();
  // Clipping its children keeps the frame's own erase off the section and the bars when
  // something (a library going away, a repaint request) invalidates the whole frame.
  HWND frame = CreateWindowExA(
      0, kFrameClassName, shell.programTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, shell.instance, nullptr);
  if (!frame) return 0;
  shell.frame = frame;
  AddViewMenu(GetMenu(frame));
  shell.frameSyncMessage = RegisterWindowMessageA(kFrameClassName);
  shell.mdiClient = GetWindow(frame, GW_CHILD);
  FramePlacementRect placement = {};
  int placementState = ReadFramePlacement(&placement);
  // The calendar is made first; behind the section the user left open, its controls wait.
  int lastSection = ReadLastSection();
  if (lastSection != kSectionCalendar) MakeCalendarContentLater();
  SendMessageA(frame, WM_COMMAND, kSectionCalendar, 0);
  if (lastSection != kSectionCalendar) SendMessageA(frame, WM_COMMAND, lastSection, 0);
  // The side bar's page was asked for while the frame was hidden: it is made once, now, so
  // that the frame shows with everything its first paint draws.
  MakePendingSidebarPage();
  WaitOutSplash();
  if (placementState == 1 || placementState == -1) {
    ShowWindow(frame, SW_SHOWMAXIMIZED);
  } else {
    // A frame change: the menu bar changed while the frame was hidden (RedrawFrameMenuBar).
    SetWindowPos(frame, nullptr, placement.left, placement.top, placement.right - placement.left,
                 placement.bottom - placement.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_FRAMECHANGED);
    ShowWindow(frame, showCommand);
  }
  shell.frameShown = true;
  StartAlarmTimer();
  SetCityClockTimer(frame);
  ReadDefaultView();
  if (GetStartOptions().normalStart) HideSplash();
  PostMessageA(frame, WM_COMMAND, lastSection, 0);
  PostMessageA(frame, kGreyAutostartedReminderMessage, 0, 0);
  // The sample notice is made once the section activations queued by the start-up are done, so
  // that no activation of the frame puts it behind the frame.
  int day, month, year;
  if (GetFixedToday(&day, &month, &year) == 1)
    SetTimer(frame, kSampleNoticeTimerId, kSampleNoticeDelayMs, nullptr);
  UpdateWindow(frame);
  if (!GetStartOptions().syncDatabase.empty()) {
    SetForegroundWindow(frame);
    SetFocus(frame);
  }
  return 1;
}
