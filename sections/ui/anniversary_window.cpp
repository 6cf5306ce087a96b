#include "sections/ui/anniversary_window.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/dialogs/ui/appointment_dialog.h"
#include "calendar/dialogs/ui/item_dialogs.h"
#include "links/recycle_bin.h"
#include "links/ui/link_services.h"
#include "links/ui/shared_entries.h"
#include "sections/ui/anniversary_clipboard.h"
#include "sections/ui/anniversary_ids.h"
#include "shell/common/command_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/button_bar.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/glow_button.h"
#include "shell/common/ui/icon_bar.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/store_change_follower.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/search_entry.h"
#include "shell/frame/ui/section_menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/date_texts.h"
#include "store/engine/dates.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/sections/ui/anniversary_lists.h"

namespace {

constexpr int kTextLimit = 1024;
constexpr COLORREF kListBack = RGB(249, 251, 197);
constexpr COLORREF kStrip = RGB(117, 142, 235);
constexpr COLORREF kPaneBack = RGB(255, 227, 161);
constexpr COLORREF kHeaderFill = RGB(191, 220, 30);
constexpr COLORREF kHeaderFrame = RGB(255, 150, 16);
constexpr int kDefaultKind = 1007;

// The pane's icon bar: the shared button bar, flush left.
class AnniversaryBar : public ButtonBar {
 public:
  using ButtonBar::ButtonBar;
};

struct AnniversaryView {
  HWND window = nullptr;
  HWND lists[3] = {};
  AnniversaryBar* bar = nullptr;
  HBRUSH listBrush = nullptr;
  HFONT yearFont = nullptr, linkFont = nullptr;
  HBITMAP pictures[7] = {};
  RECT area{};
  int columnWidth = 0, listHeight = 0;
  AnniversaryRecord item{-1, -1, -1, kDefaultKind};  // month -1: nothing loaded
  int month = -1, day = -1;                          // the pane date
  int kind = kDefaultKind;
  // Where the last context menu was asked for (the view's coordinates): New and Paste take
  // their month from it.
  POINT menuPoint{};
  bool menuPointSet = false;
};
AnniversaryView g_view;

HWND Item(int id) {
  return GetDlgItem(g_view.window, id);
}

int ShownYear() {
  return AnniversaryPeriod.year;
}

int FirstMonth() {
  return AnniversaryPeriod.firstMonth;
}

bool ItemLoaded() {
  return g_view.item.month != -1;
}

// The loaded anniversary's stored text; a beep and false when none is loaded or it is unreadable.
bool ReadLoadedText(std::string* text) {
  if (ItemLoaded() && ReadAnniversaryStoredText(g_view.item, text)) return true;
  MessageBeep(0);
  return false;
}

// The quarter area in three bands of a third of its height, one per month; -1 outside them.
int MonthBandAt(POINT point) {
  const RECT& a = g_view.area;
  const int band = (a.bottom - a.top) / 3;
  if (band <= 0 || point.x < a.left || point.x >= a.right || point.y < a.top) return -1;
  const int index = (point.y - a.top) / band;
  return index < 3 ? FirstMonth() + index : -1;
}

// The month for New and Paste: the band under the last right click (under the pointer before
// the first one), else today's month.
int MonthForNewItem() {
  POINT point = g_view.menuPoint;
  if (!g_view.menuPointSet) {
    GetCursorPos(&point);
    ScreenToClient(g_view.window, &point);
  }
  const int month = MonthBandAt(point);
  if (month != -1) return month;
  int year, today, day;
  GetToday(&year, &today, &day);
  return today;
}

void RememberMenuPoint(HWND from, POINT point) {
  MapWindowPoints(from, g_view.window, &point, 1);
  g_view.menuPoint = point;
  g_view.menuPointSet = true;
}

RECT ListFrame(int i) {
  const RECT& a = g_view.area;
  const int step = i * (g_view.listHeight + 25);
  return {a.left + 19, a.top + 19 + step, a.left + g_view.columnWidth + 21,
          a.top + g_view.listHeight + 21 + step};
}

RECT MonthHeader(int i) {
  const RECT& a = g_view.area;
  const int step = i * (g_view.listHeight + 25);
  return {a.left + 1, a.top + step + 1, a.right - 2, a.top + step + 19};
}

// A month list that cannot take every entry tells it once per fill (the store's fill).
void FillLists() {
  FillAnniversaryQuarterLists(FirstMonth(), g_view.lists, ShownYear());
}

void ShowDate() {
  char text[64] = "Date";
  if (g_view.month != -1) {
    char month[32];
    GetMonthName(g_view.month, month);
    FormatDayMonth(text, sizeof text, g_view.day, month);
  }
  SetWindowTextA(Item(IDC_ANNIVERSARY_DATE), text);
}

void NewItemState() {
  g_view.month = g_view.day = -1;
  ShowDate();
  SetWindowTextA(Item(IDC_ANNIVERSARY_TEXT), "");
  for (HWND list : g_view.lists) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  EnableWindow(Item(IDC_ANNIVERSARY_APPLY), FALSE);
  EnableWindow(Item(IDC_ANNIVERSARY_APPOINTMENT), FALSE);
  EnableWindow(Item(IDC_ANNIVERSARY_DELETE), FALSE);
  g_view.item = {-1, -1, -1, kDefaultKind};
  g_view.kind = kDefaultKind;
  if (g_view.bar) g_view.bar->SelectButtonBarItem(kDefaultKind);
}

std::string EntryText(HWND list, int index) {
  const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void LoadEntry(int listIndex) {
  HWND list = g_view.lists[listIndex];
  const int index = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
  if (index < 0) return;
  AnniversaryRecord record;
  const std::string entry = EntryText(list, index);
  if (!ParseAnniversaryListText(entry.c_str(), &record)) return;
  std::string text;
  ReadAnniversaryStoredText(record, &text);
  SetWindowTextA(Item(IDC_ANNIVERSARY_TEXT), text.c_str());
  g_view.item = record;
  g_view.month = record.month;
  g_view.day = record.day;
  g_view.kind = record.icon;
  if (g_view.bar) g_view.bar->SelectButtonBarItem(record.icon);
  ShowDate();
  EnableWindow(Item(IDC_ANNIVERSARY_APPOINTMENT), TRUE);
  EnableWindow(Item(IDC_ANNIVERSARY_DELETE), TRUE);
  EnableWindow(Item(IDC_ANNIVERSARY_APPLY), FALSE);
  for (int i = 0; i < 3; ++i)
    if (i != listIndex) SendMessageA(g_view.lists[i], LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

// Selects the record's entry in its month's list and loads it; false when it is not listed.
bool SelectListedEntry(const AnniversaryRecord& record) {
  if (record.month < 1) return false;
  const int listIndex = (record.month - 1) % 3;
  HWND list = g_view.lists[listIndex];
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    AnniversaryRecord entry;
    if (ParseAnniversaryListText(EntryText(list, i).c_str(), &entry) &&
        entry.position == record.position) {
      SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
      LoadEntry(listIndex);
      return true;
    }
  }
  return false;
}

// Stored anniversaries changed (here, in a dialog, an import or the bin): the quarter's lists
// are filled again and the loaded anniversary selected again while it is still listed.
void ShowAnniversaryChanges(const StoreChange&) {
  if (!g_view.window) return;
  const bool loaded = ItemLoaded();
  const AnniversaryRecord shown = g_view.item;
  FillLists();
  InvalidateRect(g_view.window, &g_view.area, TRUE);
  if (loaded && SelectListedEntry(shown)) return;
  SendMessageA(g_view.window, WM_COMMAND, IDC_ANNIVERSARY_RESET, 0);
}

StoreChangeFollower& Follower() {
  static StoreChangeFollower follower;
  return follower;
}

// The text without CR, LF and TAB, at most kTextLimit characters.
std::string PaneText() {
  char buffer[kTextLimit + 1] = "";
  GetWindowTextA(Item(IDC_ANNIVERSARY_TEXT), buffer, sizeof buffer);
  std::string text;
  for (const char* p = buffer; *p; ++p)
    if (*p != '\r' && *p != '\n' && *p != '\t') text += *p;
  return text;
}

void Apply() {
  if (RefusedWhileLinking(g_view.window)) return;
  if (!IsWindowEnabled(Item(IDC_ANNIVERSARY_APPLY))) {
    MessageBeep(0);
    return;
  }
  if (g_view.month == -1) {
    ShowInfoById(g_view.window, IDS_NO_DATE_SET);
    return;
  }
  const std::string text = PaneText();
  AnniversaryRecord record{0, g_view.month, g_view.day, g_view.kind};
  // The new version is stored before the old one goes, so that a failure loses nothing.
  if (InsertAnniversary(&record, text.c_str(), static_cast<std::int32_t>(text.size()) + 1) != 1) {
    MessageBeep(MB_ICONHAND);
    return;
  }
  if (ItemLoaded()) UpdateAnniversary(g_view.item);
  PlayEventSound(1);
  NewItemState();
  GoToAnniversary(record, 2, true);
}

int Delete(LPARAM lParam) {
  if (RefusedWhileLinking(g_view.window)) return 0;
  if (!ItemLoaded()) {
    MessageBeep(0);
    return 0;
  }
  if (lParam != IDC_ANNIVERSARY_DELETE && !AskYesNoById(g_view.window, IDS_ANNIVERSARY_DELETE))
    return 0;
  // The bin copy and the removal go as one piece of work: a crash between them is settled at
  // the next open. A removal that fails takes the copy back. Anniversaries have no id.
  const AnniversaryRecord record = g_view.item;
  const BinDeleteItem binned{kSectionAnniversary, -1, record.position, &record, sizeof record};
  if (DeleteIntoBinOrWithout(g_view.window, binned, false,
                             [&] { return UpdateAnniversary(record); }) != 1) {
    ShowInfoById(g_view.window, IDS_CANNOT_WRITE_FILE);
    return 0;
  }
  FillLists();
  NewItemState();
  PlayEventSound(2);
  if (lParam == IDC_ANNIVERSARY_DELETE) RecordDrag().animateBasketDrop();
  return 1;
}

// Cut copies only an anniversary whose delete was confirmed.
void Cut() {
  if (RefusedWhileLinking(g_view.window)) return;
  const AnniversaryRecord record = g_view.item;
  std::string text;
  if (ReadLoadedText(&text) && Delete(-1) == 1) CopyAnniversaryToClipboard(record, text);
}

void Copy() {
  std::string text;
  if (ReadLoadedText(&text)) CopyAnniversaryToClipboard(g_view.item, text);
}

void Paste() {
  if (RefusedWhileLinking(g_view.window)) return;
  AnniversaryRecord stored{};
  if (PasteAnniversaryIntoMonth(MonthForNewItem(), ShownYear(), &stored) != 1) {
    MessageBeep(0);
    return;
  }
  PlayEventSound(1);
  GoToAnniversary(stored, 2, true);
}

// The calendar's appointment dialog on the loaded anniversary's day and text.
void CreateAppointment() {
  std::string text;
  if (ReadLoadedText(&text)) {
    NewAppointmentForAnniversary(text.c_str(), g_view.item.day, g_view.item.month);
  }
}

void PickPaneDate() {
  int year = ShownYear();
  int month = g_view.month == -1 ? FirstMonth() : g_view.month;
  int day = g_view.day == -1 ? AnniversaryPeriod.day : g_view.day;
  if (day < 1 || day > GetDaysInMonth(year, month)) day = 1;
  RECT rect;
  GetWindowRect(g_view.window, &rect);
  char weekday[32];
  if (!PickDate(g_view.window, &year, &month, &day, weekday, rect.left + g_view.area.right - 170,
                rect.top))
    return;
  g_view.month = month;
  g_view.day = day;
  ShowDate();
  if (GetWindowTextLengthA(Item(IDC_ANNIVERSARY_TEXT)) > 0)
    EnableWindow(Item(IDC_ANNIVERSARY_APPLY), TRUE);
}

void Layout(HWND window) {
  RECT c;
  GetClientRect(window, &c);
  const int w = c.right, h = c.bottom;
  g_view.area = {3, 10, w - 193, h - 10};
  const RECT& a = g_view.area;
  g_view.listHeight = (a.bottom - a.top - 85) / 3;
  g_view.columnWidth = static_cast<int>((a.right - a.left - 28) / 1.3) - 10;
  for (int i = 0; i < 3; ++i)
    MoveWindow(g_view.lists[i], a.left + 21, a.top + 22 + i * (g_view.listHeight + 25),
               g_view.columnWidth - 1, g_view.listHeight - 1, TRUE);
  MoveWindow(Item(IDC_ANNIVERSARY_TEXT), a.right + 10, 70, w - a.right - 20, h - 111, TRUE);
  MoveWindow(Item(IDC_ANNIVERSARY_APPLY), a.right + 5, h - 31, w - a.right - 9, 22, TRUE);
  MoveWindow(Item(IDC_ANNIVERSARY_DATE), a.right + 5, 39, w - a.right - 10, 20, TRUE);
  const RECT frame = ListFrame(0);
  MoveWindow(Item(IDC_ANNIVERSARY_APPOINTMENT), frame.right + 10, frame.top + 35,
             a.right - frame.right - 20, 60, TRUE);
  if (g_view.bar) MoveWindow(g_view.bar->window(), a.right + 5, 8, w - a.right - 9, 26, TRUE);
  InvalidateRect(window, nullptr, TRUE);
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT c;
  GetClientRect(window, &c);
  const RECT& a = g_view.area;
  RECT textFrame = {a.right + 9, 69, c.right - 10, c.bottom - 41};
  DrawSunkenEdge(dc, textFrame);
  RECT edge = {a.left - 1, a.top - 1, a.right, a.bottom};
  DrawSunkenEdge(dc, edge);
  const int listsRight = a.left + g_view.columnWidth + 22;
  Fill(dc, {a.left, a.top, listsRight, a.bottom}, kListBack);
  Fill(dc, {listsRight, a.top, listsRight + 2, a.bottom}, kStrip);
  Fill(dc, {listsRight + 2, a.top, a.right, a.bottom}, kPaneBack);
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ oldFont = SelectObject(dc, Shell().fonts.sans11Bold);
  for (int i = 0; i < 3; ++i) {
    RECT header = MonthHeader(i);
    Fill(dc, header, kHeaderFill);
    HBRUSH frame = CreateSolidBrush(kHeaderFrame);
    FrameRect(dc, &header, frame);
    RECT outer = header;
    InflateRect(&outer, 1, 1);
    FrameRect(dc, &outer, frame);
    DeleteObject(frame);
    char name[32];
    GetMonthName(FirstMonth() + i, name);
    RECT text = header;
    text.left += 5;
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextA(dc, name, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  SelectObject(dc, g_view.yearFont);
  char year[16];
  std::snprintf(year, sizeof year, "%d", ShownYear());
  RECT yearRect = {a.left + 5, a.top + 5 + 18, a.right - 5, a.bottom - 5 + 18};
  DrawTextA(dc, year, -1, &yearRect, DT_SINGLELINE | DT_RIGHT | DT_NOPREFIX);
  SelectObject(dc, oldFont);
  EndPaint(window, &paint);
}

void DrawEntry(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1)) return;
  HDC dc = item.hDC;
  const RECT& r = item.rcItem;
  FillRect(dc, &r, g_view.listBrush);
  const std::string entry = EntryText(item.hwndItem, static_cast<int>(item.itemID));
  AnniversaryRecord record;
  const char* shown = ParseAnniversaryListText(entry.c_str(), &record);
  if (!shown) return;
  const int kind = record.icon - kFirstAnniversaryIcon;
  if (kind >= 0 && kind < 7 && g_view.pictures[kind]) {
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, g_view.pictures[kind]);
    BitBlt(dc, r.left + 1, r.top + 1, 16, 16, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  const char* blank = std::strchr(shown, ' ');
  const std::string date = blank ? std::string(shown, blank) : std::string(shown);
  const char* text = blank ? blank + 1 : "";
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ oldFont = SelectObject(dc, Shell().fonts.sans11);
  SetTextColor(dc, RGB(0, 0, 255));
  RECT line = {r.left + 20, r.top, r.right - 2, r.top + 15};
  DrawTextA(dc, date.c_str(), -1, &line, DT_SINGLELINE | DT_NOPREFIX);
  SetTextColor(dc, RGB(0, 0, 0));
  line = {r.left + 20, r.top + 15, r.right - 2, r.bottom};
  DrawTextA(dc, text, -1, &line, DT_SINGLELINE | DT_NOPREFIX | DT_WORD_ELLIPSIS);
  SelectObject(dc, oldFont);
  if (item.itemState & ODS_SELECTED) DrawPatternFrame(dc, r, kListBack);
}

void DrawAppointmentButton(const DRAWITEMSTRUCT& item) {
  Fill(item.hDC, item.rcItem, kPaneBack);
  const bool dim = (item.itemState & (ODS_SELECTED | ODS_DISABLED)) != 0;
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, dim ? RGB(205, 177, 111) : RGB(0, 0, 255));
  HGDIOBJ old = SelectObject(item.hDC, g_view.linkFont);
  RECT text = item.rcItem;
  DrawTextA(item.hDC, "Create calendar\r\nappointment from\r\nthe selected\r\nanniversary", -1,
            &text, DT_RIGHT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(item.hDC, old);
}

HWND MakeChild(HWND parent, const char* cls, const char* text, DWORD style, int id,
               DWORD exStyle = 0) {
  HWND control = CreateWindowExA(exStyle, cls, text, WS_CHILD | style, 0, 0, 0, 0, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(Shell().fonts.sans11), FALSE);
  return control;
}

// ---- the month lists' mouse

WNDPROC g_monthListProc = nullptr;

// The entry under a point of the list (its client coordinates), or -1.
int EntryAt(HWND list, POINT point) {
  const LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
  const int index = LOWORD(hit);
  if (index >= SendMessageA(list, LB_GETCOUNT, 0, 0)) return -1;
  RECT rect;
  if (SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect)) == LB_ERR)
    return -1;
  return PtInRect(&rect, point) ? index : -1;
}

// The dialog of a new anniversary in the month, on today's day; refused while linking.
void OpenNewAnniversaryDialog(int month) {
  if (RefusedWhileLinking(g_view.window)) return;
  int year, today, day;
  GetToday(&year, &today, &day);
  ShowAnniversaryDialog(Shell().mdiClient, nullptr, nullptr, -1, day, month);
}

// The dialog on the loaded anniversary; a beep without one, refused while linking.
void OpenAnniversaryDialog() {
  if (RefusedWhileLinking(g_view.window)) return;
  const AnniversaryRecord record = g_view.item;
  std::string text;
  if (ReadLoadedText(&text)) {
    ShowAnniversaryDialog(Shell().mdiClient, &record, text.c_str(), record.position, -1, -1);
  }
}

void ShowContextMenu(bool onEntry) {
  RecordDrag().endRecordDrag(-1, -1);
  ShowAnniversaryMenu(g_view.window, onEntry ? kSelectionItem : kSelectionNone);
  RecordDrag().endRecordDrag(-1, -1);
}

LRESULT CALLBACK MonthListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // A press beside the entries empties the pane.
      if (EntryAt(list, point) < 0) {
        PostMessageA(g_view.window, WM_COMMAND, IDC_ANNIVERSARY_RESET, 0);
        return 0;
      }
      SetFocus(list);
      break;
    case WM_RBUTTONUP: {
      RememberMenuPoint(list, point);
      const int entry = EntryAt(list, point);
      if (entry >= 0) {
        SendMessageA(list, LB_SETCURSEL, entry, 0);
        SendMessageA(g_view.window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
      } else {
        SendMessageA(g_view.window, WM_COMMAND, IDC_ANNIVERSARY_RESET, 0);
      }
      ShowContextMenu(entry >= 0);
      return 0;
    }
    case WM_LBUTTONDBLCLK:
      if (EntryAt(list, point) < 0) {
        OpenNewAnniversaryDialog(FirstMonth() + GetDlgCtrlID(list) - IDC_ANNIVERSARY_LIST_FIRST);
      } else {
        OpenAnniversaryDialog();
      }
      return 0;
    case WM_MOUSEMOVE:
      // Held on an entry and moved: the entry goes on a record drag towards the side bar.
      if (GetCapture() == list && (wParam & MK_LBUTTON) && ItemLoaded() && !Shell().linking) {
        CallWindowProcA(g_monthListProc, list, WM_LBUTTONUP, 0, lParam);
        RecordDrag().beginRecordDrag(g_view.window, kSectionAnniversary);
        return 0;
      }
      break;
  }
  return CallWindowProcA(g_monthListProc, list, message, wParam, lParam);
}

WNDPROC g_appointmentButtonProc = nullptr;

// The appointment button reads like a link: the hand shows over it.
LRESULT CALLBACK AppointmentButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
    HCURSOR hand = Shell().fonts.handCursor;
    SetCursor(hand ? hand : LoadCursorA(nullptr, IDC_HAND));
    return TRUE;
  }
  return CallWindowProcA(g_appointmentButtonProc, button, message, wParam, lParam);
}

void OnCreate(HWND window) {
  g_view.window = window;
  if (AnniversaryPeriod.year == 0) {
    int year, month, day;
    GetToday(&year, &month, &day);
    AnniversaryPeriod = {year, FirstMonthOfQuarter(month), day};
  }
  g_view.listBrush = CreateSolidBrush(kListBack);
  for (int i = 0; i < 3; ++i)
    g_view.lists[i] = MakeChild(window, "LISTBOX", "",
                                WS_VISIBLE | WS_VSCROLL | LBS_SORT | LBS_OWNERDRAWVARIABLE |
                                    LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                                IDC_ANNIVERSARY_LIST_FIRST + i);
  for (HWND list : g_view.lists) {
    g_monthListProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MonthListProc)));
  }
  HWND text =
      MakeChild(window, "EDIT", "",
                WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                IDC_ANNIVERSARY_TEXT);
  SendMessageA(text, EM_LIMITTEXT, kTextLimit, 0);
  MakeChild(window, "BUTTON", "Apply", WS_VISIBLE | BS_OWNERDRAW, IDC_ANNIVERSARY_APPLY);
  SendMessageA(Item(IDC_ANNIVERSARY_APPLY), WM_SETFONT,
               reinterpret_cast<WPARAM>(Shell().fonts.sans11Bold), FALSE);
  MakeChild(window, "BUTTON", "&Reset", 0, IDC_ANNIVERSARY_RESET);
  MakeChild(window, "BUTTON", "&Delete", 0, IDC_ANNIVERSARY_DELETE);
  MakeChild(window, "BUTTON", "&Date", WS_VISIBLE, IDC_ANNIVERSARY_DATE);
  HWND appointment =
      MakeChild(window, "BUTTON", "", WS_VISIBLE | BS_OWNERDRAW, IDC_ANNIVERSARY_APPOINTMENT);
  g_appointmentButtonProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      appointment, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AppointmentButtonProc)));
  g_view.yearFont = CreateFontA(-25, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  g_view.linkFont = CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 1, 0, 0, 0, 0, 0, 0, "Small Fonts");
  g_view.bar = new AnniversaryBar(GetModuleHandleA(nullptr));
  g_view.bar->Create(window);
  for (int kind = 0; kind < 7; ++kind) {
    char up[32], down[32];
    std::snprintf(up, sizeof up, "bmp_Anniver%da", kind + 1);
    std::snprintf(down, sizeof down, "bmp_Anniver%db", kind + 1);
    g_view.bar->AddButtonBarItem(up, down, nullptr, kButtonRadio, kFirstAnniversaryIcon + kind,
                                 IDS_ANNIVERSARY_KIND_FIRST + kind);
    char small[32];
    std::snprintf(small, sizeof small, "bmp_Anniver%d", kind + 1);
    g_view.pictures[kind] = LoadBitmapPicture(GetModuleHandleA(nullptr), small);
  }
  g_view.bar->SetButtonBarFlushLeft();
  FillLists();
  NewItemState();
  ClampChildWindowSize(window);
  StartGlowButton(GetGlowButton(kSectionAnniversary), window, kGlowTimerId, kGlowDefaultPeriod);
  Follower().Follow({kSectionAnniversary}, ShowAnniversaryChanges);
}

void OnDestroy() {
  Follower().Stop();
  DeleteObject(g_view.listBrush);
  DeleteObject(g_view.yearFont);
  DeleteObject(g_view.linkFont);
  for (HBITMAP picture : g_view.pictures) DeleteObject(picture);
  StopGlowButton(GetGlowButton(kSectionAnniversary));
  delete g_view.bar;
  g_view = {};
}

LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (RepostEditKey(window, id)) return 0;
  if (id >= IDC_ANNIVERSARY_LIST_FIRST && id < IDC_ANNIVERSARY_LIST_FIRST + 3) {
    if (code == LBN_SELCHANGE) LoadEntry(id - IDC_ANNIVERSARY_LIST_FIRST);
    return 0;
  }
  if (id >= kFirstAnniversaryIcon && id <= kLastAnniversaryIcon) {
    g_view.kind = id;
    g_view.bar->SelectButtonBarItem(id);
    if (GetWindowTextLengthA(Item(IDC_ANNIVERSARY_TEXT)) > 0)
      EnableWindow(Item(IDC_ANNIVERSARY_APPLY), TRUE);
    return 0;
  }
  switch (id) {
    case IDC_ANNIVERSARY_TEXT:
      if (code == EN_CHANGE)
        EnableWindow(Item(IDC_ANNIVERSARY_APPLY),
                     GetWindowTextLengthA(Item(IDC_ANNIVERSARY_TEXT)) > 0);
      return 0;
    case IDC_ANNIVERSARY_APPLY:
      Apply();
      return 0;
    case IDC_ANNIVERSARY_RESET:
    case IDM_KEY_ESCAPE:
      NewItemState();
      return 0;
    case IDM_EDIT_NEW:
      OpenNewAnniversaryDialog(MonthForNewItem());
      return 0;
    case IDM_EDIT_EDIT:
      OpenAnniversaryDialog();
      return 0;
    case IDM_KEY_ENTER:
      if (ItemLoaded()) {
        PostMessageA(window, WM_COMMAND, IDM_EDIT_EDIT, 0);
      } else {
        MessageBeep(0);
      }
      return 0;
    case IDM_CUT:
      Cut();
      return 0;
    case IDM_COPY:
      Copy();
      return 0;
    case IDM_PASTE:
      Paste();
      return 0;
    case IDM_FRAME_CUT_COPY:
      CopyEditText(Item(IDC_ANNIVERSARY_TEXT));
      return 0;
    case IDM_FRAME_PASTE:
      PasteIntoEdit(Item(IDC_ANNIVERSARY_TEXT));
      return 0;
    case IDC_ANNIVERSARY_DELETE:
      return Delete(lParam);
    case IDM_KEY_DELETE:
    case IDM_EDIT_DELETE:
      PostMessageA(window, WM_COMMAND, IDC_ANNIVERSARY_DELETE, id == IDM_KEY_DELETE ? -1 : 0);
      return 0;
    case IDC_ANNIVERSARY_DATE:
      PickPaneDate();
      return 0;
    case IDC_ANNIVERSARY_APPOINTMENT:
      CreateAppointment();
      return 0;
    case IDM_EDIT_SEARCH:
      PostMessageA(window, WM_COMMAND, IDM_SEARCH_KEY, 0);
      return 0;
    case IDM_SEARCH_KEY:
      SearchEntry().showSearchDialog(window, kSectionAnniversary);
      return 0;
    case IDM_VIEW_DATE_CHANGED:  // the side bar chose another quarter
      FillLists();
      NewItemState();
      InvalidateRect(window, &g_view.area, TRUE);
      return 0;
  }
  return 1;
}

LRESULT CALLBACK AnniversaryWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // The system menu's keys (SC_KEYMENU) reach the default processing like every other.
  if (HandleSectionWindowMessage(window, message, wParam, lParam, kSectionAnniversary, &result))
    return result;
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      break;
    case WM_SIZE:
      Layout(window);
      break;
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 30;
      return TRUE;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item.CtlID == IDC_ANNIVERSARY_APPLY) {
        DrawGlowButton(GetGlowButton(kSectionAnniversary), item);
      } else if (item.CtlID == IDC_ANNIVERSARY_APPOINTMENT) {
        DrawAppointmentButton(item);
      } else {
        DrawEntry(item);
      }
      return TRUE;
    }
    case WM_CTLCOLORLISTBOX:
      SetBkColor(reinterpret_cast<HDC>(wParam), kListBack);
      SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
      return reinterpret_cast<LRESULT>(g_view.listBrush);
    case WM_TIMER:
      // The tool bar's Edit and Delete follow whether an anniversary is loaded.
      if (GetActiveSection() == kSectionAnniversary) {
        EnableRecordButtons(Shell().toolBar, ItemLoaded() ? kIconBarEnabled : kIconBarDisabled);
      }
      StepGlowButton(GetGlowButton(kSectionAnniversary));
      return 0;
    case WM_RBUTTONUP:
      RememberMenuPoint(window,
                        {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      ShowContextMenu(false);
      return 0;
    case WM_LBUTTONDBLCLK: {
      const int month =
          MonthBandAt({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      if (month != -1) OpenNewAnniversaryDialog(month);
      return 0;
    }
    case WM_COMMAND:
      return OnCommand(window, wParam, lParam);
  }
  return DefMDIChildProcA(window, message, wParam, lParam);
}

void PrepareAnniversaryContextMenu(HMENU menu, int selection, int, int) {
  SetRecordContextEntries(menu, selection, SharedEntriesOf(kSectionAnniversary));
}
void UpdateAnniversaryMenuStates(HMENU menu, int selection, int, int) {
  UpdateRecordEntries(menu, selection, SharedEntriesOf(kSectionAnniversary));
}

}  // namespace

void GoToAnniversary(const AnniversaryRecord& record, int mode, bool reloadQuarter) {
  if (mode == 1 && Shell().frame) SendMessageA(Shell().frame, WM_COMMAND, kSectionAnniversary, 0);
  if (!g_view.window) return;
  if (reloadQuarter) {
    AnniversaryPeriod.firstMonth = FirstMonthOfQuarter(record.month);
    FillLists();
    InvalidateRect(g_view.window, &g_view.area, TRUE);
  }
  if (SelectListedEntry(record)) SetFocus(g_view.lists[(record.month - 1) % 3]);
}

void GoToAnniversaryAt(std::int32_t recordPosition, int mode, int) {
  AnniversaryRecord record;
  if (ReadItemRecord(&record, recordPosition, sizeof record) != sizeof record) return;
  record.position = recordPosition;
  GoToAnniversary(record, mode, true);
}

void DropAnniversaryOnMonth(int kind) {
  if (kind != 2 || !g_view.window || !ItemLoaded()) return;
  if (RefusedWhileLinking(g_view.window)) return;
  POINT point;
  GetCursorPos(&point);
  ScreenToClient(g_view.window, &point);
  for (int i = 0; i < 3; ++i) {
    RECT frame = ListFrame(i);
    if (!PtInRect(&frame, point)) continue;
    const int month = FirstMonth() + i;
    if (month == g_view.item.month) return;
    // A day the month does not have becomes its last day in the shown year.
    const int days = GetDaysInMonth(ShownYear(), month);
    g_view.month = month;
    g_view.day = g_view.item.day > days ? days : g_view.item.day;
    // The move is stored silently and then sounds as a drop.
    const int sound = ReadSound();
    WriteSound(0);
    EnableWindow(Item(IDC_ANNIVERSARY_APPLY), TRUE);
    Apply();
    WriteSound(sound);
    PlayEventSound(16);
    return;
  }
}

void UpdateAnniversaryMenu(int flag) {
  if (flag == 1)
    UpdateMenuStates(kSectionAnniversary, ItemLoaded() ? kSelectionItem : kSelectionNone, 0, 0);
}

extern const SectionDescriptor kAnniversarySection = {
    .code = kSectionAnniversary,
    .viewMenuText = "&Anniversary",
    .viewMenuPlace = 6,
    .windowClass = "AnniverClass",
    .classStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
    .windowProc = AnniversaryWndProc,
    .acceleratorTable = "ACC_ANNIVER",
    .windowTitleId = IDS_TITLE_ANNIVERSARY,
    .captionTitleId = IDS_CAPTION_ANNIVERSARY,
    .red = 216,
    .green = 0,
    .blue = 0,
    .captionPicture = "pal_6.bmp",
    .editMenu = IDR_ANNIVERSARY_MENU,
    .prepareContextMenu = PrepareAnniversaryContextMenu,
    .updateMenuStates = UpdateAnniversaryMenuStates,
    .initMenuPopup = UpdateAnniversaryMenu,
    .showStored =
        [](const void* record) {
          GoToAnniversary(*static_cast<const AnniversaryRecord*>(record), 2, true);
        },
};
