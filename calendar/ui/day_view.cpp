// The day view's window messages: creating and laying out the pane, the mouse and the keys.
#include "calendar/ui/day_view.h"
#include "address/ui/picture_window.h"
#include "calendar/dialogs/ui/appointment_dialog.h"
#include "calendar/ui/time_slot_panel.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/appointment_list_view.h"
#include "calendar/hour_list.h"
#include "calendar/ui/calendar_button_bar.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/calendar_window.h"
#include "calendar/ui/cell_views.h"
#include "calendar/ui/day_list_freshness.h"
#include "calendar/ui/day_view_picture.h"
#include "calendar/ui/time_span_slider.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/linking_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/glow_button.h"
#include "shell/common/ui/kept_frame.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/store_change_follower.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/opengl_setting.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/preview_pane_hooks.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/date_texts.h"
#include "store/engine/section_codes.h"
#include "store/engine/working_day.h"
#include "store/sections/appointment_record.h"

namespace {

constexpr int kTextLimit = 1024;
constexpr int kLongestEditableText = 2025;
constexpr int kCornerInset = 20;
// The list scroll bar's colours.
constexpr COLORREF kScrollColors[] = {0x323232, 0xF3F3F3, 0x1034D6, 0xFFFFFF,
                                      0xCBCBCB, 0x000CAE, 0xFFFFFF};

int foldCache = -1;

// Set by MakeCalendarContentLater for the next calendar window made.
bool g_contentLater = false;
constexpr UINT_PTR kContentTimerId = 3071;

HWND MakeChild(HWND parent, const char* cls, const char* text, DWORD style, int id) {
  return CreateWindowExA(0, cls, text, WS_CHILD | style, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         Shell().instance ? Shell().instance : GetModuleHandleA(nullptr), nullptr);
}

std::string LoadText(int id) {
  char text[256] = {};
  LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(id), text, sizeof text);
  return text;
}

void CreatePane(HWND window) {
  CalendarState& c = Calendar();
  c.textBox =
      MakeChild(window, "EDIT", "",
                WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_AUTOVSCROLL | ES_MULTILINE, IDC_CAL_TEXT);
  SendMessageA(c.textBox, EM_LIMITTEXT, kTextLimit, 0);
  HFONT paneFont = Shell().fonts.list();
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
  c.deleteButton = MakeChild(window, "BUTTON", LoadText(IDS_DELETE_BUTTON).c_str(), BS_PUSHBUTTON,
                             IDC_CAL_DELETE);
  c.resetButton =
      MakeChild(window, "BUTTON", LoadText(IDS_RESET_BUTTON).c_str(), BS_PUSHBUTTON, IDC_CAL_RESET);
  c.timeButton =
      MakeChild(window, "BUTTON", LoadText(IDS_TIME_BUTTON).c_str(), WS_VISIBLE, IDC_CAL_TIME);
  AttachCellViews(window);
  PreviewPane().initPreviewTabs();
  c.previewPane = PreviewPane().createPreviewPane(window);
  c.slotPanel = CreateTimeSlotPanel(window, IDC_CAL_SLOT_PANEL, CalendarDate.day,
                                    CalendarDate.month, CalendarDate.year);
  c.previewPaneState = ReadPreviewPaneState();
  PreviewPane().setPreviewEnlarged(c.previewPaneState == kPreviewExpanded);
  CreateCustomScrollBar(&c.scrollBar, IDC_CAL_LIST_SCROLL, window, kScrollColors[0],
                        kScrollColors[1], kScrollColors[2], kScrollColors[3], kScrollColors[4],
                        kScrollColors[5], kScrollColors[6]);
  SetScrollBarRange(&c.scrollBar, 0, false);
  SetScrollBarPosition(&c.scrollBar, 0, false);
}

ViewRect ClientViewRect(HWND window) {
  RECT client;
  GetClientRectMin(window, &client);
  return {client.left, client.top, client.right, client.bottom};
}

void Place(HWND control, const ViewRect& rect) {
  PlaceChildWindow(control, rect.left, rect.top, rect.Width(), rect.Height());
}

StoreChangeFollower& Follower() {
  static StoreChangeFollower follower;
  return follower;
}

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
  FillHourList();
  PostMessageA(window, WM_COMMAND, IDC_CAL_RESET, CAL_RESET_KEEP_CLOCK);
  ClampChildWindowSize(window);
  c.arrowCursor = LoadCursorA(nullptr, IDC_ARROW);
  c.handCursor = LoadCursorA(instance, "CUR_HANDLE");
  c.listCursor = c.arrowCursor;
  StartGlowButton(GetGlowButton(kSectionCalendar), window, kGlowTimerId, kGlowDefaultPeriod);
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
  Follower().Follow({kSectionCalendar}, ShowCalendarChanges);
}

void OnCreate(HWND window) {
  CalendarState& c = Calendar();
  c.window = window;
  c.currentView = kDayView;
  // Clipping its controls: a repaint of the window (a reload, a new day) leaves them alone.
  SetWindowLongPtrA(window, GWL_STYLE, GetWindowLongPtrA(window, GWL_STYLE) | WS_CLIPCHILDREN);
  if (g_contentLater) {
    g_contentLater = false;
    c.contentPending = true;
    SetTimer(window, kContentTimerId, 0, nullptr);
    return;
  }
  MakeContent(window);
}

// An indicator's picture in the system's button colours, kept for the run: a whole repaint of
// the view draws all four, and loading and recolouring one costs more than drawing it.
struct IndicatorPicture {
  HBITMAP bitmap = nullptr;
  COLORREF face = 0, highlight = 0, shadow = 0;
};
IndicatorPicture g_indicatorPictures[kIndicatorCount][2];

HBITMAP IndicatorBitmap(int indicator, int on) {
  static const char* const kPictures[kIndicatorCount][2] = {{"BMP_RECUR1", "BMP_RECUR2"},
                                                            {"BMP_ALARM1", "BMP_ALARM2"},
                                                            {"BMP_ALLDAY1", "BMP_ALLDAY2"},
                                                            {"BMP_CALL1", "BMP_CALL2"}};
  IndicatorPicture& kept = g_indicatorPictures[indicator][on];
  const COLORREF face = GetSysColor(COLOR_BTNFACE), highlight = GetSysColor(COLOR_BTNHIGHLIGHT),
                 shadow = GetSysColor(COLOR_BTNSHADOW);
  if (kept.bitmap && kept.face == face && kept.highlight == highlight && kept.shadow == shadow)
    return kept.bitmap;
  if (kept.bitmap) DeleteGdiObject(kept.bitmap);
  kept = {LoadBitmapPicture(GetModuleHandleA(nullptr), kPictures[indicator][on]), face, highlight,
          shadow};
  ReplaceBitmapColor(kept.bitmap, RGB(192, 192, 192), face);
  ReplaceBitmapColor(kept.bitmap, RGB(255, 255, 255), highlight);
  ReplaceBitmapColor(kept.bitmap, RGB(128, 128, 128), shadow);
  return kept.bitmap;
}

void ReleaseIndicatorPictures() {
  for (auto& pictures : g_indicatorPictures) {
    for (IndicatorPicture& picture : pictures) {
      if (picture.bitmap) DeleteGdiObject(picture.bitmap);
      picture = {};
    }
  }
}

RECT IndicatorRect(int indicator) {
  const ViewRect& r = Calendar().layout.indicators[indicator];
  return {r.left, r.top, r.right, r.bottom};
}

// The indicators are drawn by the window itself, as the owner-drawn buttons they replace drew
// them (face colour, the picture from the corner): four windows fewer to show and paint.
void DrawIndicators(HDC dc, const RECT& area) {
  for (int i = 0; i < kIndicatorCount; ++i) {
    const RECT rect = IndicatorRect(i);
    RECT shared;
    if (!IntersectRect(&shared, &rect, &area)) continue;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    DrawBitmap(dc, IndicatorBitmap(i, Calendar().indicators[i] == 1 ? 1 : 0), rect.left, rect.top);
    RestoreDC(dc, saved);
  }
}

int IndicatorAt(int x, int y) {
  const POINT point = {x, y};
  for (int i = 0; i < kIndicatorCount; ++i) {
    const RECT rect = IndicatorRect(i);
    if (PtInRect(&rect, point)) return i;
  }
  return -1;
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
  Follower().Stop();
  StopFollowingDayList();
  FreeDayViewPicture();
  c.hourList = nullptr;
  delete c.buttonBar;
  c.buttonBar = nullptr;
  WritePreviewPaneState(c.previewPaneState);
  PreviewPane().deletePreviewBrushes();
  StopGlowButton(GetGlowButton(kSectionCalendar));
  WriteCalendarView(c.currentView);
  ReleaseCellViewPaint();
  ReleaseIndicatorPictures();
  ReleaseDayListPaint();
  (void)window;
  c.window = nullptr;
  c.sliderWindow = nullptr;
}

// The list is hidden behind a folded-out slot panel (the fold is offered only with OpenGL).
bool ListFoldedAway() {
  return Calendar().slotPanel && ReadFoldSetting() == 1;
}

ViewRect ListProbeArea() {
  const ViewRect& l = Calendar().layout.list;
  return {l.left, l.top + 10, l.right - kCornerInset, l.bottom};
}

bool ClickTest(HWND window, int x, int y, int linkFlag) {
  const ViewRect& l = Calendar().layout.list;
  if (!l.Contains(x, y) || InListCorner(l, x, y)) return false;
  return SelectDayViewItem(window, &l, x, y, linkFlag) == 1;
}

void OnMouseMove(HWND window, int x, int y) {
  CalendarState& c = Calendar();
  const ViewRect& l = c.layout.list;
  if (l.Contains(x, y)) {
    char name[8] = {};
    HWND focus = GetFocus();
    if (focus) GetClassNameA(focus, name, sizeof name);
    if (_strnicmp(name, "edit", 4) != 0 && focus != window) SetFocus(window);
  }
  ViewRect probe = ListProbeArea();
  if (!probe.Contains(x, y) || InListCorner(probe, x, y) || ListFoldedAway()) {
    c.listCursor = c.arrowCursor;
    return;
  }
  AppointmentItem item;
  RowRect row;
  const ViewRect& r = c.layout.rows;
  int hit =
      CalendarListView().HitTest(nullptr, &item, r.left, r.top, r.right, x, y, &row, nullptr, true);
  c.listCursor = hit == kHitLinkSymbol && c.handCursor ? c.handCursor : c.arrowCursor;
  SetCursor(c.listCursor);
}

void OnKeyDown(HWND window, WPARAM key) {
  AppointmentListView& view = CalendarListView();
  int before = view.SelectedIndex(), top = view.FirstVisibleRow();
  if (key == VK_DOWN) {
    view.MoveSelectionDown(1);
  } else if (key == VK_UP) {
    view.MoveSelectionUp(1);
  } else {
    return;
  }
  if (view.SelectedIndex() == before && view.FirstVisibleRow() == top) return;
  AppointmentItem item;
  if (view.GetSelectedItem(&item) != 1) return;
  Calendar().selected = item;
  SelectDayViewItem(window, nullptr, 0, kRefillPane, 0);
  SetFocus(window);
  SyncListScrollBar();
  RepaintDayList(window);
}

void OnMouseWheel(HWND window, WPARAM wParam, LPARAM lParam) {
  if (IsOpenGlUsed() && ReadFoldSetting() == 1) return;
  POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(window, &point);
  ViewRect l = Calendar().layout.list;
  l.bottom -= 16;
  if (!l.Contains(point.x, point.y)) return;
  int delta = GET_WHEEL_DELTA_WPARAM(wParam);  // signed: below zero turns towards the user
  AppointmentListView& view = CalendarListView();
  int moved = delta < WHEEL_DELTA ? view.ScrollDown(1) : view.ScrollUp(1);
  if (moved) {
    SyncListScrollBar();
    RepaintScrollBar(&Calendar().scrollBar);
    RepaintDayList(window);
  }
}

void OnTimer(HWND window) {
  CalendarState& c = Calendar();
  (void)window;
  bool allDay = c.indicators[kAllDayIndicator] == 1;
  bool listEnabled = c.hourList && IsWindowEnabled(c.hourList);
  if (allDay == listEnabled) {
    if (c.hourList) EnableWindow(c.hourList, !allDay);
    if (c.sliderWindow) EnableWindow(c.sliderWindow, !allDay);
    RedrawClock(window);
  }
  // The tool bar's Edit and Delete follow whether a stored appointment is selected.
  if (GetActiveSection() == kSectionCalendar && c.currentView == kDayView) {
    const bool selected = c.newItemMode == 0 && c.selected.recordPosition >= 0;
    EnableRecordButtons(Shell().toolBar, selected ? kIconBarEnabled : kIconBarDisabled);
  }
  StepGlowButton(GetGlowButton(kSectionCalendar));
}

void OnPaint(HWND window) {
  CalendarState& c = Calendar();
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (!IsIconic(window)) {
    DrawIndicators(dc, paint.rcPaint);
    const ViewRect& t = c.layout.textBox;
    RECT text = {t.left - 1, t.top - 1, t.right, t.bottom};
    DrawSunkenEdge(dc, text);
    RECT outer = {t.left - 2, t.top - 2, t.right + 1, t.bottom + 1};
    DrawRaisedFrame(dc, outer);
    DrawClockDial(dc);
    if (!ListFoldedAway()) {
      const ViewRect& l = c.layout.list;
      RECT list = {l.left - 1, l.top - 1, l.right, l.bottom};
      DrawSunkenEdge(dc, list);
      RECT panel = {l.left, l.top, l.right - 1 - (c.slotPanel ? 20 : 0), l.bottom - 1};
      DrawWhitePanel(window, dc, panel);
    }
    DrawDayList(dc, c.layout.list);
  }
  EndPaint(window, &paint);
}

void DrawHourEntry(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1)) return;
  char entry[16] = {};
  SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(entry));
  char shown[32] = {};
  FormatTimeText(entry, shown, sizeof shown);
  HDC dc = item.hDC;
  FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  bool disabled = !IsWindowEnabled(item.hwndItem);
  RECT rect = item.rcItem;
  if (selected && !disabled) {
    RECT mark = {rect.left + 2, rect.top, rect.right - 2, rect.bottom - 1};
    FillRect(dc, &mark, GetSysColorBrush(COLOR_HIGHLIGHT));
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(disabled   ? COLOR_GRAYTEXT
                               : selected ? COLOR_HIGHLIGHTTEXT
                                          : COLOR_BTNTEXT));
  rect.left += 4;
  DrawTextA(dc, shown, -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// A press on an indicator clicks it when released over it, as a button does.
int g_pressedIndicator = -1;

bool PressIndicator(HWND window, int x, int y) {
  g_pressedIndicator = IndicatorAt(x, y);
  if (g_pressedIndicator < 0) return false;
  SetCapture(window);
  return true;
}

bool ReleaseIndicator(HWND window, int x, int y) {
  const int pressed = g_pressedIndicator;
  if (pressed < 0) return false;
  g_pressedIndicator = -1;
  ReleaseCapture();
  if (IndicatorAt(x, y) == pressed)
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(kIndicatorIds[pressed], BN_CLICKED), 0);
  return true;
}

void OnMeasureItem(HWND window, MEASUREITEMSTRUCT* item) {
  if (item->CtlID != IDC_CAL_HOUR_LIST) return;
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(
      dc, Shell().fonts.list() ? Shell().fonts.list() : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICA metrics;
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  item->itemHeight = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading + 2);
}

// readDay false: the day list already holds the day as stored (DayListUnchangedSinceLoad), and
// the day's rows, the time-slot column and the result list built from it stay.
void Reload(HWND window, bool readDay) {
  DateRecord shown = CalendarDate;
  if (readDay) {
    CalendarRecordSet().SetDate(shown.year, shown.month, shown.day);
    NoteDayListLoaded();
    SyncListScrollBar();
  }
  // The date band and the list show the day; the reset below redraws the clock, and the rest of
  // the window's own drawing does not change with the day.
  const DayViewLayout& layout = Calendar().layout;
  RECT day = {layout.client.left, layout.dateBand.top, layout.list.right, layout.list.bottom};
  InvalidateRect(window, &day, FALSE);
  SendMessageA(window, WM_COMMAND, IDC_CAL_RESET, 0);
  CalendarDate = shown;
  PreviewPane().refreshPreviewLists(-1);
}

// A resize as the window's own state gives it: a restored size would tell the MDI client that a
// maximised window is not.
void SendOwnSize(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  SendMessageA(window, WM_SIZE, IsZoomed(window) ? SIZE_MAXIMIZED : SIZE_RESTORED,
               MAKELPARAM(client.right, client.bottom));
}

}  // namespace

int ReadFoldSetting() {
  if (foldCache < 0) foldCache = IsOpenGlUsed() ? ReadFoldInOut() : 0;
  return IsOpenGlUsed() ? foldCache : 0;
}

void WriteFoldSetting(int fold) {
  CalendarState& c = Calendar();
  HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  foldCache = fold;
  WriteFoldInOut(fold);
  if (c.window) SendOwnSize(c.window);
  if (c.scrollBar.window) ShowWindow(c.scrollBar.window, fold == 1 ? SW_HIDE : SW_SHOW);
  if (fold == 1 && IsAllDay(c.selected.allDayKind) && c.window) {
    CalendarListView().ClearSelection();
    SendMessageA(c.window, WM_COMMAND, IDC_CAL_RESET, 0);
  }
  SetCursor(previous);
}

void LayOutDayViewWindows(HWND window) {
  CalendarState& c = Calendar();
  DayViewLayout& layout = c.layout;
  layout = LayOutDayView(ClientViewRect(window), c.slotPanel != nullptr, c.previewPaneState,
                         ReadFoldSetting() == 1);
  Place(c.hourList, layout.hourList);
  Place(c.textBox, layout.textBox);
  Place(c.saveButton, layout.saveButton);
  Place(c.previewPane, layout.previewPane);
  Place(c.slotPanel, layout.slotPanel);
  Place(c.scrollBar.window, layout.scrollBar);
  if (c.buttonBar) c.buttonBar->Place(layout.client.left, layout.client.top, 0);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void RepaintIndicators() {
  for (int i = 0; i < kIndicatorCount; ++i) {
    const RECT rect = IndicatorRect(i);
    InvalidateRect(Calendar().window, &rect, FALSE);
  }
}

void SetDayListViewHeight() {
  const ViewRect& l = Calendar().layout.list;
  CalendarListView().SetViewHeight(l.top + 10, l.bottom);
  SyncListScrollBar();
}

void SyncListScrollBar() {
  CalendarState& c = Calendar();
  if (!c.scrollBar.window) return;
  AppointmentListView& view = CalendarListView();
  int range = std::max(CalendarRecordSet().Count() - view.RowsPerPage(), 0);
  // The bar repaints at once when set: not when it would show the same.
  if (c.scrollBar.range == range && c.scrollBar.position == view.FirstVisibleRow()) return;
  SetScrollBarRange(&c.scrollBar, range, false);
  SetScrollBarPosition(&c.scrollBar, view.FirstVisibleRow(), true);
}

void RepaintDayList(HWND window) {
  const ViewRect& l = Calendar().layout.list;
  RECT area = {l.left, l.top, l.right, l.bottom - 16};
  InvalidateRect(window, &area, FALSE);
}

void FillHourList() {
  CalendarState& c = Calendar();
  CalendarOptions options = ReadCalendarOptions();
  c.clockHour = options.startHour;
  c.clockMinute = 0;
  if (!c.hourList) return;
  SendMessageA(c.hourList, LB_RESETCONTENT, 0, 0);
  c.workdayStartHour = options.startHour;
  c.workdayStartFlag = options.startFlag;
  for (const std::string& entry : HourListEntries(options)) {
    LRESULT added =
        SendMessageA(c.hourList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    if (added == LB_ERR || added == LB_ERRSPACE) break;
  }
  SendMessageA(c.hourList, LB_SETCURSEL, 0, 0);
  if (c.window) SendMessageA(c.window, WM_COMMAND, IDC_CAL_RESET, 0);
}

namespace {

// Only an indicator whose picture changes is drawn again.
void SetIndicators(const int (&shown)[kIndicatorCount]) {
  CalendarState& c = Calendar();
  for (int i = 0; i < kIndicatorCount; ++i) {
    if (c.indicators[i] == shown[i]) continue;
    c.indicators[i] = shown[i];
    const RECT rect = IndicatorRect(i);
    InvalidateRect(c.window, &rect, FALSE);
  }
}

}  // namespace

int SelectDayViewItem(HWND window, const ViewRect* list, int x, int y, int linkFlag) {
  CalendarState& c = Calendar();
  AppointmentListView& view = CalendarListView();
  int hit = kHitRow;
  if (y != kRefillPane) {
    ViewRect l = list ? *list : c.layout.list;
    const ViewRect& r = c.layout.rows;
    (void)l;
    AppointmentItem item;
    RowRect row;
    RepaintDayList(window);
    hit = view.HitTest(nullptr, &item, r.left, r.top, r.right - kCornerInset, x, y, &row, nullptr,
                       false);
    if (hit == kHitNothing) {
      view.ClearSelection();
      SendMessageA(window, WM_COMMAND, IDC_CAL_RESET, 0);
      return 0;
    }
    c.selected = item;
    // The link mark: the hit test of the painted rows (the cursor's) tells it.
    AppointmentItem probe;
    hit = view.HitTest(nullptr, &probe, r.left, r.top, r.right, x, y, &row, nullptr, true);
  }
  const AppointmentItem& item = c.selected;
  std::vector<char> text;
  std::int32_t length = CalendarRecordSet().GetTextLength(item);
  if (length < 0) return 0;
  text.assign(static_cast<std::size_t>(length) + 1, '\0');
  CalendarRecordSet().ReadText(item, text.data(), length);
  SetWindowTextA(c.textBox, text.data());
  std::string callPrefix = LoadText(IDS_CALL_PREFIX);
  int shown[kIndicatorCount] = {};
  shown[kCallIndicator] = std::strncmp(text.data(), callPrefix.c_str(), callPrefix.size()) == 0;
  c.newItemMode = 0;
  EnableWindow(c.saveButton, FALSE);
  EnableWindow(c.deleteButton, TRUE);
  shown[kAlarmIndicator] = item.alarmKind != 255;
  shown[kAllDayIndicator] = IsAllDay(item.allDayKind);
  shown[kRepeatIndicator] = item.rule.kind != kRecurNone;
  SetIndicators(shown);
  char start[8];
  FormatTime24(item.start.hour, item.start.minute, item.start.flag, start, sizeof start);
  int count = static_cast<int>(SendMessageA(c.hourList, LB_GETCOUNT, 0, 0));
  std::vector<std::string> entries;
  for (int i = 0; i < count; ++i) {
    char entry[16] = {};
    SendMessageA(c.hourList, LB_GETTEXT, i, reinterpret_cast<LPARAM>(entry));
    entries.emplace_back(entry);
  }
  SendMessageA(c.hourList, LB_SETCURSEL, FindHourListEntry(entries, start), 0);
  c.paneLead = item.alarmLead;
  c.paneAlarmKind = item.alarmKind;
  c.clockHour = item.start.hour;
  c.clockMinute = item.start.minute;
  RedrawClock(window);
  if (c.slider)
    c.slider->SetTimes(item.start.hour, item.start.minute, item.start.flag, item.end.hour,
                       item.end.minute, item.end.flag, 0);
  // While linking, a click on a stored appointment is a link end instead of a drag.
  if (linkFlag && y != kRefillPane && Shell().linking && item.recordPosition >= 0) {
    SelectSlotItem(item.uniqueId, true);
    LinkItemClicked(kSectionCalendar, item.uniqueId, item.recordPosition);
    return 1;
  }
  SelectSlotItem(item.uniqueId, true);
  if (linkFlag && y != kRefillPane && hit == kHitLinkSymbol && item.recordPosition >= 0) {
    ShowItemLinksDialog(window, kSectionCalendar, item.uniqueId, item.recordPosition);
    return 1;
  }
  if (y != kRefillPane) RecordDrag().beginRecordDrag(window, kSectionCalendar);
  return 1;
}

int EditSelectedAppointment(HWND window, int x, int y, bool skipHitTest) {
  CalendarState& c = Calendar();
  if (!skipHitTest && SelectDayViewItem(window, nullptr, x, y, 0) != 1) return 0;
  std::int32_t length = CalendarRecordSet().GetTextLength(c.selected);
  if (length < 0 || length >= kLongestEditableText) return 0;
  std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
  if (CalendarRecordSet().ReadText(c.selected, text.data(), length) != 1) return 0;
  AppointmentRecord record;
  CalendarRecordSet().PackItem(&record, c.selected);
  ShowAppointmentDialog(Shell().mdiClient, &record, text.data(), c.selected.recordPosition, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr);
  return 1;
}

void ResetDayViewPane(HWND window, bool repaintClock) {
  CalendarState& c = Calendar();
  AppointmentItem blank = MakeEmptyItem(0);
  blank.recordPosition = -1;
  blank.alarmKind = 255;
  blank.linkField = -1;
  blank.rule = kNoRecurrence;
  c.selected = blank;
  c.newItemMode = 1;
  SetIndicators({});
  c.paneAlarmKind = 255;
  c.paneLead = 30;
  // Emptying the text box redraws it and its scroll bar at once, slowly under Wine: an empty
  // one only forgets its edits.
  if (c.textBox && GetWindowTextLengthA(c.textBox) > 0) {
    SetWindowTextA(c.textBox, "");
  } else if (c.textBox) {
    SendMessageA(c.textBox, EM_EMPTYUNDOBUFFER, 0, 0);
    SendMessageA(c.textBox, EM_SETMODIFY, FALSE, 0);
  }
  EnableWindow(c.deleteButton, FALSE);
  EnableWindow(c.saveButton, FALSE);
  CalendarListView().ClearSelection();
  if (c.hourList) SendMessageA(c.hourList, LB_SETCURSEL, 0, 0);
  ClockTime start{c.workdayStartHour, 0, c.workdayStartFlag};
  if (start.hour == 12 && start.flag == 2) start.hour = 0;
  if (c.slider) c.slider->SetTimes(start.hour, 0, start.flag, start.hour, 0, start.flag, 1);
  c.clockHour = start.hour;
  c.clockMinute = 0;
  if (repaintClock) RedrawClock(window);
  RepaintDayList(window);
  SelectSlotItem(-1, true);
}

LRESULT DayViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CalendarState& c = Calendar();
  int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  // Focus (the current section, the side bar's page), activation, the system commands that
  // would close or leave the window, and the frame's notice when it is destroyed.
  LRESULT shared = 0;
  if (HandleSectionWindowMessage(window, message, wParam, lParam, kSectionCalendar, &shared))
    return shared;
  switch (message) {
    case WM_SETFOCUS:
      ShowPictureWindow(0);  // the address book's picture window belongs to its section
      break;
    case WM_CREATE:
      OnCreate(window);
      return 0;
    case WM_DESTROY:
      OnDestroy(window);
      return 0;
    case WM_SIZE:
      // Without its controls the window has nothing to place: BuildCalendarContent sizes it.
      if (wParam != SIZE_MINIMIZED && !c.contentPending) {
        LayOutDayViewWindows(window);
        if (c.slider) c.slider->OnSize(wParam, 0, 0);
        SetDayListViewHeight();
        if (c.newItemMode == 0)
          ShowCalendarDate(CalendarDate.day, CalendarDate.month, CalendarDate.year,
                           c.selected.uniqueId, 2, IsAllDay(c.selected.allDayKind) ? 0 : 1);
        InvalidateRect(window, nullptr, FALSE);
      }
      // The MDI client learns from it that the window is maximised, and then names it in the
      // frame's caption.
      break;
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_CLOSE:
      ShowInfoById(window, IDS_CALENDAR_STAYS_OPEN);
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) == window) {
        SetCursor(c.listCursor ? c.listCursor : LoadCursorA(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID == IDC_CAL_SAVE) {
        DrawGlowButton(GetGlowButton(kSectionCalendar), *item);
      } else if (item->CtlID == IDC_CAL_HOUR_LIST) {
        DrawHourEntry(*item);
      }
      return 0;
    }
    case WM_MEASUREITEM:
      OnMeasureItem(window, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return 0;
    case WM_TIMER:
      OnTimer(window);
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(window, wParam);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(window, x, y);
      return 0;
    case WM_LBUTTONDOWN:
      if (PressIndicator(window, x, y)) return 0;
      if (!ListFoldedAway() && !ClickTest(window, x, y, 1) && x < c.layout.list.right &&
          c.layout.list.Contains(x, y))
        SendMessageA(window, WM_COMMAND, IDC_CAL_RESET, 0);
      return 0;
    case WM_LBUTTONUP:
      if (ReleaseIndicator(window, x, y)) return 0;
      break;
    case WM_CAPTURECHANGED:
      g_pressedIndicator = -1;
      break;
    case WM_LBUTTONDBLCLK:
      if (PressIndicator(window, x, y)) return 0;
      if (ListFoldedAway()) return 0;
      if (c.newItemMode == 0) {
        EditSelectedAppointment(window, x, y, false);
      } else if (!ClickTest(window, x, y, 1) && c.layout.list.Contains(x, y)) {
        PostMessageA(window, WM_COMMAND, IDM_EDIT_NEW, 0);
      }
      RecordDrag().endRecordDrag(-1, -1);
      return 0;
    case WM_RBUTTONUP: {
      int hit = ListFoldedAway() ? 0 : SelectDayViewItem(window, &c.layout.list, x, y, 0);
      RecordDrag().endRecordDrag(-1, -1);
      ShowAppointmentMenu(window, hit ? kSelectionItem : kSelectionNone,
                          c.selected.linkField != -1 ? 1 : 0);
      return 0;
    }
    case WM_MOUSEWHEEL:
      OnMouseWheel(window, wParam, lParam);
      break;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDM_CAL_RELOAD) {
        Reload(window, lParam != CAL_RELOAD_IF_CHANGED || !DayListUnchangedSinceLoad());
        return 0;
      }
      return HandleCalendarCommand(window, wParam, lParam);
  }
  return DefMDIChildProcA(window, message, wParam, lParam);
}

void BuildCalendarContent(HWND window) {
  CalendarState& c = Calendar();
  if (!c.contentPending) return;
  c.contentPending = false;
  KillTimer(window, kContentTimerId);
  MakeContent(window);
  // The sizes the window was given while it waited are its own now.
  SendOwnSize(window);
}

void MakeCalendarContentLater() {
  g_contentLater = true;
}

bool IsCalendarContentTimer(UINT message, WPARAM wParam) {
  return message == WM_TIMER && wParam == kContentTimerId;
}
