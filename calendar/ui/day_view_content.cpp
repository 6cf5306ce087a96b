// Making the day view's content (the side pane's controls, the button bar, the slider, the
// preview pane) when its window is created or, for a window made behind another section, once
// the messages before it are done; and freeing it when the window goes.
#include "calendar/ui/calendar_button_bar.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/calendar_window.h"
#include "calendar/ui/cell_views.h"
#include "calendar/ui/day_list_freshness.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/day_view_internal.h"
#include "calendar/ui/day_view_picture.h"
#include "calendar/ui/time_slot_panel.h"
#include "calendar/ui/time_span_slider.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/glow_button.h"
#include "shell/common/ui/kept_frame.h"
#include "shell/common/ui/store_change_follower.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/ui/preview_pane_hooks.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_day_list.h"

namespace {

// Makes the day view's controls and helper objects and takes them down again, keeping all their
// handles in the one CalendarState that Calendar() returns. OnCreate records the window and then
// either calls MakeContent at once or, when MakeCalendarContentLater was called first, sets
// contentPending and starts a timer. BuildCalendarContent then finishes the job from that pending
// state. OnDestroy reads the same flag to choose between merely cancelling the timer and releasing
// everything MakeContent set up.
constexpr int kTextLimit = 1024;
// The list scroll bar's colours.
constexpr COLORREF kScrollColors[] = {0x323232, 0xF3F3F3, 0x1034D6, 0xFFFFFF,
                                      0xCBCBCB, 0x000CAE, 0xFFFFFF};

// Set by MakeCalendarContentLater for the next calendar window made.
bool g_contentLater = false;
constexpr UINT_PTR kContentTimerId = 3071;

// The child starts with no size or place, so it shows nothing until a layout pass moves it. For a
// child window the menu argument carries the control id that comes back in WM_COMMAND.
HWND MakeChild(HWND parent, const char* cls, const char* text, DWORD style, int id) {
  return CreateWindowExA(0, cls, text, WS_CHILD | style, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         Shell().instance ? Shell().instance : GetModuleHandleA(nullptr), nullptr);
}

void CreatePane(HWND window) {
  CalendarState& c = Calendar();
  c.textBox =
      MakeChild(window, "EDIT", "",
                WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_AUTOVSCROLL | ES_MULTILINE, IDC_CAL_TEXT);
  // The limit holds for typing and pasting only. Text set with SetWindowTextA may be longer, so a
  // long stored appointment still shows whole.
  SendMessageA(c.textBox, EM_LIMITTEXT, kTextLimit, 0);
  HFONT paneFont = Shell().fonts.list();
  // LBS_HASSTRINGS makes the owner-drawn list keep its strings, which DrawHourEntry and
  // SelectDayViewItem read back with LB_GETTEXT. The variable style asks for a height for each
  // entry as it is added.
  c.hourList = MakeChild(window, "LISTBOX", "",
                         WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS |
                             LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | WS_VSCROLL,
                         IDC_CAL_HOUR_LIST);
  if (paneFont) {
    SendMessageA(c.textBox, WM_SETFONT, reinterpret_cast<WPARAM>(paneFont), FALSE);
    SendMessageA(c.hourList, WM_SETFONT, reinterpret_cast<WPARAM>(paneFont), FALSE);
  }
  // Both are shown again with every return to the day view: their themed scroll bars are kept.
  KeepControlFrame(c.textBox);
  KeepControlFrame(c.hourList);
  c.saveButton = MakeChild(window, "BUTTON", "Apply", WS_VISIBLE | BS_OWNERDRAW, IDC_CAL_SAVE);
  // Delete and Reset are made without WS_VISIBLE, so they stay hidden until something shows them.
  c.deleteButton = MakeChild(window, "BUTTON", LoadTextString(IDS_DELETE_BUTTON).c_str(),
                             BS_PUSHBUTTON, IDC_CAL_DELETE);
  c.resetButton = MakeChild(window, "BUTTON", LoadTextString(IDS_RESET_BUTTON).c_str(),
                            BS_PUSHBUTTON, IDC_CAL_RESET);
  c.timeButton = MakeChild(window, "BUTTON", LoadTextString(IDS_TIME_BUTTON).c_str(), WS_VISIBLE,
                           IDC_CAL_TIME);
  AttachCellViews(window);
  InstalledHooks<PreviewPaneHooks>().initPreviewTabs();
  c.previewPane = InstalledHooks<PreviewPaneHooks>().createPreviewPane(window);
  c.slotPanel = CreateTimeSlotPanel(window, IDC_CAL_SLOT_PANEL, CalendarDate.day,
                                    CalendarDate.month, CalendarDate.year);
  // Kept in the state because OnDestroy writes it back.
  c.previewPaneState = ReadPreviewPaneState();
  InstalledHooks<PreviewPaneHooks>().setPreviewEnlarged(c.previewPaneState == kPreviewExpanded);
  CreateCustomScrollBar(&c.scrollBar, IDC_CAL_LIST_SCROLL, window, kScrollColors[0],
                        kScrollColors[1], kScrollColors[2], kScrollColors[3], kScrollColors[4],
                        kScrollColors[5], kScrollColors[6]);
  SetScrollBarRange(&c.scrollBar, 0, false);
  SetScrollBarPosition(&c.scrollBar, 0, false);
}

// Built at first use and kept for the run, so one follower serves each calendar window in turn:
// MakeContent starts it and OnDestroy stops it.
StoreChangeFollower& Follower() {
  static StoreChangeFollower follower;
  return follower;
}

// Needs c.window set already, and runs once for a window.
void MakeContent(HWND window) {
  CalendarState& c = Calendar();
  CreatePane(window);
  HINSTANCE instance = GetModuleHandleA(nullptr);
  c.buttonBar = new CalendarButtonBar(instance);
  c.buttonBar->AddViewButtons();
  c.buttonBar->Create(window);
  c.buttonBar->SelectButtonBarItem(IDM_CAL_DAY_VIEW);
  c.slider = new CalendarTimeSlider(instance);
  c.sliderWindow = c.slider->Create(window, &c.slider);
  // FillHourList gives up without a list box and sends the window a reset command, so the pane and
  // the slider are made before it.
  FillHourList();
  // Posted, so it is handled only once control is back in the message loop.
  PostMessageA(window, WM_COMMAND, IDC_CAL_RESET, CAL_RESET_KEEP_CLOCK);
  ClampChildWindowSize(window);
  c.arrowCursor = LoadCursorA(nullptr, IDC_ARROW);
  c.handCursor = LoadCursorA(instance, "CUR_HANDLE");
  c.listCursor = c.arrowCursor;
  StartGlowButton(GetGlowButton(kSectionCalendar), window, kGlowTimerId, kGlowDefaultPeriod);
  // The window starts as a day view. A stored week or month view is reached by a posted command
  // after the making is done, and its button replaces the day button selected above. Any other
  // stored value leaves the day view.
  int stored = ReadCalendarView();
  if (stored == kWeekView || stored == kMonthView) {
    int command = stored == kWeekView ? IDM_CAL_WEEK_VIEW : IDM_CAL_MONTH_VIEW;
    PostMessageA(window, WM_COMMAND, command, 0);
    c.buttonBar->SelectButtonBarItem(command);
  }
  CalendarRecordSet().SetDate(CalendarDate.year, CalendarDate.month, CalendarDate.day);
  FollowDayList();
  NoteDayListLoaded();
  SyncListScrollBar();
  // Followed last, so that ShowCalendarChanges is not called for a change before the controls
  // exist.
  Follower().Follow({kSectionCalendar}, ShowCalendarChanges);
}

}  // namespace

namespace day_view {

void OnCreate(HWND window) {
  CalendarState& c = Calendar();
  c.window = window;
  c.currentView = kDayView;
  // Clipping its controls: a repaint of the window (a reload, a new day) leaves them alone.
  SetWindowLongPtrA(window, GWL_STYLE, GetWindowLongPtrA(window, GWL_STYLE) | WS_CLIPCHILDREN);
  if (g_contentLater) {
    // The request counts for one window: the next one is filled at once unless it is asked for
    // again.
    g_contentLater = false;
    c.contentPending = true;
    // WM_TIMER is handed out only when no posted message waits, so a zero delay lets the queue
    // drain first. The timer repeats, so both BuildCalendarContent and OnDestroy kill it.
    SetTimer(window, kContentTimerId, 0, nullptr);
    return;
  }
  MakeContent(window);
}

void OnDestroy(HWND window) {
  CalendarState& c = Calendar();
  if (c.contentPending) {
    // Never made: nothing to save, and the stored view and pane state stay as they were.
    c.contentPending = false;
    KillTimer(window, kContentTimerId);
    c.window = nullptr;
    return;
  }
  // Changes are cut off before anything they could redraw is released.
  Follower().Stop();
  StopFollowingDayList();
  FreeDayViewPicture();
  // The list box goes with its parent window; the cleared handle is what FillHourList and
  // DrawClockDial test.
  c.hourList = nullptr;
  delete c.buttonBar;
  c.buttonBar = nullptr;
  WritePreviewPaneState(c.previewPaneState);
  InstalledHooks<PreviewPaneHooks>().deletePreviewBrushes();
  StopGlowButton(GetGlowButton(kSectionCalendar));
  // MakeContent reads this back to reopen the same view.
  WriteCalendarView(c.currentView);
  ReleaseCellViewPaint();
  ReleaseIndicatorPictures();
  ReleaseDayListPaint();
  (void)window;
  c.window = nullptr;
  c.sliderWindow = nullptr;
}

}  // namespace day_view

// Does nothing unless content is pending, so it can be called early or twice. The flag is cleared
// before MakeContent, whose sent messages could otherwise lead back here and make everything
// again.
void BuildCalendarContent(HWND window) {
  CalendarState& c = Calendar();
  if (!c.contentPending) return;
  c.contentPending = false;
  KillTimer(window, kContentTimerId);
  MakeContent(window);
  // The sizes the window was given while it waited are its own now.
  day_view::SendOwnSize(window);
}

// Call it before the window is created; the request waits until OnCreate takes it.
void MakeCalendarContentLater() {
  g_contentLater = true;
}

// The glow button's timer runs on the same window, so the id has to be checked too.
bool IsCalendarContentTimer(UINT message, WPARAM wParam) {
  return message == WM_TIMER && wParam == kContentTimerId;
}
