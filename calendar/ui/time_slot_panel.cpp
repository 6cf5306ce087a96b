/*
 * Creates the child window that paints a two-button strip over the time-track column and keeps the
 * state the two share, reached through SlotPanel(). A day comes in either by date through
 * LoadSlotPanelDay or from the day view's list through g_watcher; both ways end in PlaceDay, which
 * rebuilds the rows, places the items and brings the scroll bar and the column up to date. The
 * hold flags in the state make these calls return without effect while an update is running.
 * CreateTimeSlotPanel sets the slot length and the date before it creates the window, because
 * WM_CREATE already loads the day from them. WM_DESTROY resets the state, so that a later panel
 * starts afresh.
 */
#include "calendar/ui/time_slot_panel.h"

#include <windowsx.h>

#include <cstdio>
#include <vector>

#include "address/ui/drawn_button_press.h"
#include "address/ui/drawn_buttons_access.h"
#include "calendar/dialogs/ui/appointment_dialog.h"
#include "calendar/dialogs/ui/module_options_dialog.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/time_track_column.h"
#include "calendar/ui/time_track_opengl.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/opengl_setting.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/working_day.h"
#include "store/sections/appointment_day_list.h"

namespace {

constexpr char kPanelClass[] = "TimeSlot";
constexpr int kSlotButtonId = 100;
constexpr int kColumnId = 101;
constexpr int kFoldButtonId = 102;
constexpr int kHolidaysCommand = 109;
constexpr int kOptionsCommand = 108;
constexpr int kFirstThemeCommand = 103;    // 103..105: "Colors &1".."Colors &3"
constexpr int kFirstLengthCommand = 1000;  // 1000..1002: 5, 15 and 30 minutes
// The index ties these to the commands and to the menu texts: command 1001 is index 1, 15 minutes.
constexpr int kSlotLengths[] = {5, 15, 30};
// Timer ids are a range of their own, so sharing 100 with kSlotButtonId does no harm.
constexpr UINT_PTR kStartTimer = 100;
constexpr UINT kStartDelayMs = 200;
constexpr int kButtonHeight = 18;
constexpr COLORREF kPanelGrey = RGB(120, 120, 120);

// Rows and boxes for the day a list holds.
void PlaceDay(CalendarDayList& list) {
  TimeSlotPanelState& state = SlotPanel();
  // A day that arrives during the hold is dropped, not queued: EndPanelUpdate loads nothing, so
  // whoever held the reload has to ask for the day afterwards.
  if (state.reloadHold) return;
  state.shown = {list.Day(), list.Month(), list.Year()};
  // The rows come first, as the items are placed into them. The scroll bar comes last, because its
  // range is read from the finished table.
  state.table.BuildSlotTable();
  std::vector<AppointmentItem> items;
  AppointmentItem item;
  for (int i = 0; list.GetItemAt(&item, i) == 1; ++i) items.push_back(item);
  state.table.PlaceItems(items);
  UpdateSlotScrollBar();
}

// The day view's list tells the panel whenever its day or its items change. A move to another
// date is followed by the load of that day (the list still holds the old one when it tells).
class DayListWatcher : public DayListObserver {
 public:
  void DayListChanged(CalendarDayList& list, DayListChange change, int) override {
    if (change != DayListChange::kDateSet) PlaceDay(list);
  }
};
// Registered by address in OnCreate and removed in WM_DESTROY, so it has to exist for as long as
// the panel does.
DayListWatcher g_watcher;

// The strip's two buttons, Settings and Fold (Fold only with OpenGL), are drawn by the panel
// itself: two windows fewer to show and paint with every return to the day view.
constexpr int kStripButtonIds[kStripButtonCount] = {kSlotButtonId, kFoldButtonId};
constexpr int kNoButton = DrawnButtonPress::kNone;

// Declared ahead because Strip hands it to its press tracker as the repaint callback.
void RepaintStripButton(HWND panel, int index);

// The places are in the panel's client coordinates and stay empty until the first OnSize; PtInRect
// finds no point in an empty rectangle, so no button can be hit before then.
struct Strip {
  RECT place[kStripButtonCount] = {};
  bool hasFold = false;
  DrawnButtonPress press{RepaintStripButton};
};
Strip g_strip;

bool StripButtonShown(int index) {
  return index == kSettingsButton || g_strip.hasFold;
}

int StripButtonAt(int x, int y) {
  const POINT at = {x, y};
  for (int i = 0; i < kStripButtonCount; ++i)
    if (StripButtonShown(i) && PtInRect(&g_strip.place[i], at)) return i;
  return kNoButton;
}

void RepaintStripButton(HWND panel, int index) {
  if (panel) InvalidateRect(panel, &g_strip.place[index], FALSE);
}

// The glyphs (white on magenta) recoloured onto the panel's grey, loaded once for the run.
HBITMAP g_glyphs[3] = {};
// Runs parallel to g_glyphs: the same index gives a glyph's resource id and its loaded bitmap.
constexpr int kGlyphIds[3] = {IDB_SCROLL_DOWN_GLYPH, IDB_SLOT_FOLD_IN, IDB_SLOT_FOLD_OUT};

void DrawGlyph(HDC dc, int id, int x, int y) {
  for (int i = 0; i < 3; ++i) {
    if (kGlyphIds[i] != id) continue;
    // Loaded at first use. A load that fails leaves the entry null, so the next paint tries again.
    if (!g_glyphs[i]) {
      g_glyphs[i] = LoadBitmapPicture(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
      if (!g_glyphs[i]) return;
      // Done once, right after loading, because the recoloured bitmap is the one that is kept.
      ReplaceBitmapColor(g_glyphs[i], MakeColor(255, 0, 255), kPanelGrey);
    }
    DrawBitmap(dc, g_glyphs[i], x, y);
  }
}

void ReleaseGlyphs() {
  for (HBITMAP& glyph : g_glyphs) {
    if (glyph) DeleteObject(glyph);
    // A null entry is what makes DrawGlyph load the picture again for a later panel.
    glyph = nullptr;
  }
}

void FillGrey(HDC dc, const RECT& rect) {
  HBRUSH grey = CreateSolidBrush(kPanelGrey);
  FillRect(dc, &rect, grey);
  DeleteObject(grey);
}

void FaceLine(HDC dc, int x, int top, int bottom) {
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x, top, nullptr);
  // LineTo leaves out its end point, so the line covers top to bottom - 1.
  LineTo(dc, x, bottom);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawSlotButton(HDC dc, const RECT& rect, bool pressed) {
  // A pressed button moves its glyph and label one pixel right and down; the grey behind them
  // stays in place.
  const int shift = pressed ? 1 : 0;
  FillGrey(dc, rect);
  const int middle = (rect.top + rect.bottom) / 2;
  DrawGlyph(dc, IDB_SCROLL_DOWN_GLYPH, rect.left + 4 + shift, middle - 2 + shift);
  RECT textRect = {rect.left + 10 + shift, rect.top + shift, rect.right, rect.bottom + shift};
  HGDIOBJ oldFont = SelectObject(dc, Shell().fonts.small9Bold);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  const std::string& label = SlotPanel().slotLabel;
  DrawTextA(dc, label.c_str(), -1, &textRect,
            DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  SelectObject(dc, oldFont);
  // With this setting and a Fold button, OnSize cuts Settings to 100 pixels and leaves bare grey
  // beside it, so a line marks where it ends. Otherwise the two buttons touch, and the line at
  // Fold's left edge parts them.
  if (ReadFoldSetting() == 1) FaceLine(dc, rect.right - 2, rect.top, rect.bottom);
}

void DrawFoldButton(HDC dc, const RECT& rect, bool pressed) {
  const int shift = pressed ? 2 : 0;
  FillGrey(dc, rect);
  FaceLine(dc, rect.left, rect.top, rect.bottom);
  const int glyph = ReadFoldSetting() == 1 ? IDB_SLOT_FOLD_IN : IDB_SLOT_FOLD_OUT;
  // The glyph is centred as 5 by 9 pixels. For a button from 180 to 200 across and 0 to 18 down,
  // it starts at (180 + 200 - 5) / 2 = 187 and (18 - 9) / 2 = 4.
  DrawGlyph(dc, glyph, (rect.left + rect.right - 5) / 2 + shift,
            (rect.top + rect.bottom - 9) / 2 + shift);
}

void ShowSettingsMenu(HWND panel) {
  const int length = SlotPanel().table.slotLength();
  const int theme = ReadCalendarColors();
  HMENU menu = CreatePopupMenu();
  const char* lengthTexts[] = {"&Time slots 5 mins.", "T&ime slots 15 mins.",
                               "Ti&me slots 30 mins."};
  for (int i = 0; i < 3; ++i) {
    // A current length that is none of the three leaves all the entries unchecked.
    AppendMenuA(menu, MF_STRING | (length == kSlotLengths[i] ? MF_CHECKED : 0),
                kFirstLengthCommand + i, lengthTexts[i]);
  }
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  const char* themeTexts[] = {"Colors &1", "Colors &2", "Colors &3"};
  for (int i = 0; i < 3; ++i) {
    AppendMenuA(menu, MF_STRING | (theme == i ? MF_CHECKED : 0), kFirstThemeCommand + i,
                themeTexts[i]);
  }
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, kOptionsCommand, "Calendar &Options...");
  if (IsOpenGlUsed()) {
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kFoldButtonId, ReadFoldSetting() == 1 ? "&Fold In" : "&Fold Out");
  }
  RECT button = StripButtonRect(kSettingsButton);
  // TrackPopupMenu wants screen coordinates. The count of 2 maps both corners of the rectangle as
  // points.
  MapWindowPoints(panel, nullptr, reinterpret_cast<POINT*>(&button), 2);
  // Without TPM_RETURNCMD the choice reaches the panel as WM_COMMAND and is handled in OnCommand.
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, button.left, button.bottom, 0, panel,
                 nullptr);
  // The menu belongs to no window, so nothing else would destroy it.
  DestroyMenu(menu);
}

void OnCommand(HWND panel, int id) {
  TimeSlotPanelState& state = SlotPanel();
  if (id >= kFirstLengthCommand && id < kFirstLengthCommand + 3) {
    state.table.SetSlotLength(kSlotLengths[id - kFirstLengthCommand]);
    // A row number stands for another time once the length changes, so the old scroll position is
    // given up.
    state.table.SetFirstRow(0);
    WriteTimeSlotSetting();
    // The rows and boxes were built for the old length; loading the shown day builds them anew.
    LoadSlotPanelDay(state.shown.day, state.shown.month, state.shown.year);
    return;
  }
  if (id >= kFirstThemeCommand && id < kFirstThemeCommand + 3) {
    WriteCalendarColors(id - kFirstThemeCommand);
    SetTimeTrackTheme(id - kFirstThemeCommand, true);
    return;
  }
  switch (id) {
    case kSlotButtonId:
      ShowSettingsMenu(panel);
      break;
    case kOptionsCommand:
      ShowModuleOptions(Shell().frame, kSectionCalendar);
      break;
    case kFoldButtonId:
      // Any stored value other than 1 counts as folded out here and becomes 1.
      WriteFoldSetting(ReadFoldSetting() == 1 ? 0 : 1);
      break;
    case kHolidaysCommand:
      PostMessageA(Shell().frame, WM_COMMAND, IDM_HOLIDAYS, 0);
      break;
  }
}

void OnCreate(HWND panel) {
  TimeSlotPanelState& state = SlotPanel();
  // CreateWindowA has not returned yet, and the calls below need the handle: WriteTimeSlotSetting
  // repaints the Settings button through it.
  state.panel = panel;
  SetTimeTrackTheme(ReadCalendarColors(), false);
  CreateTimeTrackList(panel, kColumnId, TimeTrackProc);
  g_strip = Strip{};
  // Read once per panel. Layout, painting, hit tests and accessibility go by this value for as
  // long as the window lives.
  g_strip.hasFold = IsOpenGlUsed();
  WriteTimeSlotSetting();
  // The working hours go into the table before its rows are built; false, because the next line
  // loads the day anyway.
  LoadPanelWorkingHours(false);
  LoadSlotPanelDay(state.shown.day, state.shown.month, state.shown.year);
  // Until this timer fires renderHold stays set, so sizing and loading during start-up draw no
  // frames.
  SetTimer(panel, kStartTimer, kStartDelayMs, nullptr);
  CalendarRecordSet().AddObserver(&g_watcher);
}

void OnSize(HWND panel) {
  TimeSlotPanelState& state = SlotPanel();
  RECT r;
  GetClientRect(panel, &r);
  if (g_strip.hasFold) {
    // In a panel 300 wide, Settings gets 280 pixels, or 100 with the setting at 1, and Fold the
    // last 20.
    const int width = ReadFoldSetting() == 1 ? r.left + 100 : r.right - r.left - 20;
    g_strip.place[kSettingsButton] = {r.left, r.top, r.left + width, r.top + kButtonHeight};
    g_strip.place[kFoldButton] = {r.right - 20, r.top, r.right, r.top + kButtonHeight};
  } else {
    g_strip.place[kSettingsButton] = {r.left, r.top, r.right, r.top + kButtonHeight};
  }
  // The strip shows the fold's state: drawn again with every new size.
  RECT strip = {r.left, r.top, r.right, r.top + kButtonHeight};
  InvalidateRect(panel, &strip, FALSE);
  if (!state.column) return;
  // The column is moved and rendered while hidden, and neither the selection nor the move asks for
  // a repaint, so the steps in between do not show.
  ShowWindow(state.column, SW_HIDE);
  ReselectSlotItem(false);
  MoveWindow(state.column, r.left, r.top + kButtonHeight, r.right - r.left,
             r.bottom - r.top - kButtonHeight, FALSE);
  RenderTimeTrack(nullptr);
  ShowWindow(state.column, SW_SHOW);
}

void PaintPanel(HWND panel) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(panel, &paint);
  // Sent after the loop's own paint (RDW_UPDATENOW from another program): nothing left to draw.
  if (IsRectEmpty(&paint.rcPaint)) {
    // BeginPaint still needs its EndPaint, even with nothing to draw.
    EndPaint(panel, &paint);
    return;
  }
  RECT client;
  GetClientRect(panel, &client);
  // The grey everywhere but under the buttons, which draw their own.
  const int saved = SaveDC(dc);
  // Grey under the buttons would be painted over a moment later and flicker; their places are cut
  // out of the clip region first.
  for (int i = 0; i < kStripButtonCount; ++i) {
    if (!StripButtonShown(i)) continue;
    const RECT& b = g_strip.place[i];
    ExcludeClipRect(dc, b.left, b.top, b.right, b.bottom);
  }
  FillGrey(dc, client);
  // Brings back the clip region, without which the buttons could not draw in the places just cut
  // out.
  RestoreDC(dc, saved);
  // Each button inside its own place, as the controls were clipped to theirs.
  for (int i = 0; i < kStripButtonCount; ++i) {
    const RECT& b = g_strip.place[i];
    RECT shared;
    if (!StripButtonShown(i) || !IntersectRect(&shared, &b, &paint.rcPaint)) continue;
    SaveDC(dc);
    // The label of a pressed button is shifted and would otherwise reach a pixel past its place.
    IntersectClipRect(dc, b.left, b.top, b.right, b.bottom);
    const bool pressed = g_strip.press.Pressed() == i;
    if (i == kSettingsButton) {
      DrawSlotButton(dc, b, pressed);
    } else {
      DrawFoldButton(dc, b, pressed);
    }
    RestoreDC(dc, -1);
  }
  EndPaint(panel, &paint);
}

// A click sends the panel the command the button control sent it.
void ClickStripButton(HWND panel, int index) {
  SendMessageA(panel, WM_COMMAND, MAKEWPARAM(kStripButtonIds[index], BN_CLICKED), 0);
}

// What accessibility clients see of the strip: the push buttons the controls were (Settings
// alone without OpenGL).
constexpr DrawnButtons StripForAccess(int count) {
  return {count,
          [](int index) {
            return index == kSettingsButton ? SlotPanel().slotLabel : std::string("Fold");
          },
          StripButtonRect,
          [](int) { return true; },
          [](int index) { return g_strip.press.Pressed() == index; },
          [](HWND panel, int index) {
            // Posted, not sent: the Settings command runs a menu loop, and the accessibility
            // client would wait in the call until the menu closed.
            PostMessageA(panel, WM_COMMAND, MAKEWPARAM(kStripButtonIds[index], BN_CLICKED), 0);
          }};
}
const DrawnButtons kAccessibleStrip = StripForAccess(kStripButtonCount);
// A count of 1 leaves out just Fold, because Settings is index 0.
const DrawnButtons kAccessibleSettingsAlone = StripForAccess(1);

// Returns true when the message was the strip's.
bool OnStripMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  return g_strip.press.Route(
      panel, message, wParam, lParam, [](POINT at) { return StripButtonAt(at.x, at.y); },
      [panel](int index) { ClickStripButton(panel, index); });
}

LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  // The strip sees each message before the panel does; what it takes goes no further.
  if (OnStripMessage(panel, message, wParam, lParam)) return 0;
  switch (message) {
    case WM_CREATE:
      OnCreate(panel);
      return 0;
    case WM_DESTROY:
      // From here on a change in the day view's list no longer reaches the state that is reset
      // next.
      CalendarRecordSet().RemoveObserver(&g_watcher);
      // Clears the window handles and sets renderHold again, so the next panel is held until its
      // own timer too.
      SlotPanel() = TimeSlotPanelState{};
      g_strip = Strip{};
      ReleaseGlyphs();
      return 0;
    case WM_SIZE:
      OnSize(panel);
      return 0;
    case WM_PAINT:
      PaintPanel(panel);
      return 0;
    case WM_GETOBJECT:
      // An answer of 0 means the request was not for the strip, and the default handling takes it.
      if (LRESULT object = AnswerDrawnButtonsObject(
              panel, wParam, lParam,
              g_strip.hasFold ? &kAccessibleStrip : &kAccessibleSettingsAlone))
        return object;
      break;
    case WM_TIMER:
      if (wParam == kStartTimer) {
        // Windows timers repeat; killing it makes this one run once.
        KillTimer(panel, kStartTimer);
        // Has to be cleared before RenderTimeTrack, which draws nothing while it is set.
        SlotPanel().renderHold = false;
        RenderTimeTrack(nullptr);
        if (SlotPanel().column) {
          InvalidateRect(SlotPanel().column, nullptr, FALSE);
          UpdateWindow(SlotPanel().column);
        }
      }
      return 0;
    case WM_COMMAND:
      OnCommand(panel, LOWORD(wParam));
      return 0;
  }
  return DefWindowProcA(panel, message, wParam, lParam);
}

}  // namespace

TimeSlotPanelState& SlotPanel() {
  static TimeSlotPanelState state;
  return state;
}

RECT StripButtonRect(int button) {
  // The index is not checked: it must be below kStripButtonCount. Fold's place stays empty when
  // the strip has no such button.
  return g_strip.place[button];
}

HWND CreateTimeSlotPanel(HWND parent, int id, int day, int month, int year) {
  TimeSlotPanelState& state = SlotPanel();
  // The length and the date have to be in the state before CreateWindowA, which runs OnCreate
  // before it returns.
  state.table.SetSlotLength(ReadTimeSlotLength());
  state.shown = {day, month, year};
  WNDCLASSA windowClass = {};
  windowClass.style = CS_SAVEBITS;
  windowClass.lpfnWndProc = PanelProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kPanelClass;
  RegisterClassA(&windowClass);  // already registered by an earlier calendar window: fine
  // Created with no size: the strip and the column get their places with the first WM_SIZE.
  return CreateWindowA(kPanelClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, parent,
                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                       nullptr);
}

void LoadPanelWorkingHours(bool reload) {
  TimeSlotPanelState& state = SlotPanel();
  state.table.SetWorkingHours(ReadCalendarOptions());
  // Callers that load a day themselves pass false and save building the rows twice.
  if (reload) LoadSlotPanelDay(state.shown.day, state.shown.month, state.shown.year);
}

void LoadSlotPanelDay(int day, int month, int year) {
  // PlaceDay tests the hold as well; testing it here saves reading the day for nothing.
  if (SlotPanel().reloadHold) return;
  CalendarDayList list;
  // Init takes year, month, day: the reverse of this function's own order.
  list.Init(year, month, day);
  PlaceDay(list);
}

void SelectSlotItem(std::int32_t uniqueId, bool redraw) {
  TimeSlotPanelState& state = SlotPanel();
  if (state.selectHold) return;
  const int before = state.table.firstRow();
  state.table.SelectItem(uniqueId, VisibleSlotRows(), state.driving);
  // Selecting can scroll the table to bring the box into view; the scroll bar follows when the
  // first row has moved.
  if (state.table.firstRow() != before) SetSlotScrollPos();
  if (redraw) RedrawSlotColumn();
}

void ReselectSlotItem(bool redraw) {
  const std::int32_t id = SlotPanel().table.SelectedItemId();
  // -1 means no box is selected. There is then nothing to select again, but a redraw asked for
  // still happens.
  if (id != -1) {
    SelectSlotItem(id, redraw);
  } else if (redraw) {
    RedrawSlotColumn();
  }
}

void RedrawSlotColumn() {
  // A frame that already shows the panel as it is stays: each new one costs milliseconds.
  if (HWND column = SlotPanel().column; column && !IsTimeTrackFrameCurrent())
    InvalidateRect(column, nullptr, FALSE);
}

int GetSelectedSlotTimes(std::int8_t* startHour, std::int8_t* startMinute, std::int8_t* startFlag,
                         std::int8_t* endHour, std::int8_t* endMinute, std::int8_t* endFlag) {
  TimeSlotPanelState& state = SlotPanel();
  state.table.SetWorkingHours(ReadCalendarOptions());
  SlotRow start{}, end{};
  // On a return of 0 the six outputs are left untouched, so callers have to test the result.
  if (!state.table.SelectedSpanTimes(&start, &end)) return 0;
  *startHour = start.hour;
  *startMinute = start.minute;
  *startFlag = start.flag;
  *endHour = end.hour;
  *endMinute = end.minute;
  *endFlag = end.flag;
  return 1;
}

int NewAppointmentFromSlots() {
  TimeSlotPanelState& state = SlotPanel();
  std::int8_t sh = 0, sm = 0, sf = 0, eh = 0, em = 0, ef = 0;
  const bool span = GetSelectedSlotTimes(&sh, &sm, &sf, &eh, &em, &ef) == 1;
  state.driving = true;
  if (span) {
    // Without a span null pointers go to the dialog instead of these variables, whose zeros would
    // read as a time.
    ShowAppointmentDialog(Shell().mdiClient, nullptr, nullptr, -1, &sh, &sm, &sf, &eh, &em, &ef);
  } else {
    ShowAppointmentDialog(Shell().mdiClient, nullptr, nullptr, -1, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr);
  }
  state.driving = false;
  return 1;
}

void WriteTimeSlotSetting() {
  TimeSlotPanelState& state = SlotPanel();
  WriteTimeSlotLength(state.table.slotLength());
  // The label starts as "Time slot" and changes on the first call; later calls find it changed and
  // just store the length.
  if (state.slotLabel != "Settings") {
    state.slotLabel = "Settings";
    if (state.panel) RepaintStripButton(state.panel, kSettingsButton);
  }
}

void BeginPanelUpdate() {
  TimeSlotPanelState& state = SlotPanel();
  // Plain flags, not a count: pairs do not nest, and the first EndPanelUpdate lifts the holds for
  // everyone.
  state.driving = state.reloadHold = state.selectHold = true;
}

void EndPanelUpdate() {
  TimeSlotPanelState& state = SlotPanel();
  state.driving = state.reloadHold = state.selectHold = false;
}

void SetSlotScrollPos() {
  TimeSlotPanelState& state = SlotPanel();
  if (!state.column) return;
  SetScrollPos(state.column, SB_VERT, state.table.firstRow(), TRUE);
}

int VisibleSlotRows() {
  TimeSlotPanelState& state = SlotPanel();
  if (!state.column) return 0;
  RECT client;
  GetClientRect(state.column, &client);
  // The client area starts at 0, so bottom is its height. The division drops a row that is partly
  // visible: 250 pixels with rows of 20 give 12.
  return client.bottom / state.table.rowHeight();
}

void UpdateSlotScrollBar() {
  TimeSlotPanelState& state = SlotPanel();
  if (!state.column) return;
  // SIF_DISABLENOSCROLL greys the bar when there is nothing to scroll instead of removing it, so
  // the column keeps its width.
  SCROLLINFO info = {sizeof info, SIF_ALL | SIF_DISABLENOSCROLL};
  info.nMin = 0;
  info.nMax = state.table.ScrollRangeEnd(VisibleSlotRows());
  info.nPage = kSlotScrollPage;
  info.nPos = state.table.firstRow();
  // Setting the bar redraws it at once, slowly under Wine: only when it changes.
  SCROLLINFO shown = {sizeof shown, SIF_RANGE | SIF_PAGE | SIF_POS};
  // If the bar's values cannot be read, it is set as well.
  if (!GetScrollInfo(state.column, SB_VERT, &shown) || shown.nMin != info.nMin ||
      shown.nMax != info.nMax || shown.nPage != info.nPage || shown.nPos != info.nPos)
    SetScrollInfo(state.column, SB_VERT, &info, TRUE);
  // Asked for even when the bar stays the same, as the rows or boxes may have changed under it.
  RedrawSlotColumn();
}
