// The Anniversary window's state: the shown quarter, its month lists and the pane's entry.
#include "sections/ui/anniversary_view.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/dialogs/ui/appointment_dialog.h"
#include "links/recycle_bin.h"
#include "links/ui/link_services.h"
#include "links/ui/shared_entries.h"
#include "sections/ui/anniversary_clipboard.h"
#include "sections/ui/anniversary_ids.h"
#include "sections/ui/anniversary_window.h"
#include "sections/ui/item_dialogs.h"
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

namespace anniversary_view {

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
  // The pane's own month cannot answer this, since PickPaneDate sets it for a new entry too.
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
  // The test of band comes first because an area not yet laid out would divide by zero below.
  if (band <= 0 || point.x < a.left || point.x >= a.right || point.y < a.top) return -1;
  const int index = (point.y - a.top) / band;
  // Rounding can leave a rest at the bottom: a height of 580 gives bands of 193, and the last row,
  // 579 / 193 = 3, belongs to no month.
  return index < 3 ? FirstMonth() + index : -1;
}

// The month for New and Paste: the band under the last right click (under the pointer before
// the first one), else today's month.
int MonthForNewItem() {
  POINT point = g_view.menuPoint;
  if (!g_view.menuPointSet) {
    GetCursorPos(&point);
    // The pointer comes in screen coordinates, but MonthBandAt expects the window's.
    ScreenToClient(g_view.window, &point);
  }
  const int month = MonthBandAt(point);
  if (month != -1) return month;
  int year, today, day;
  // The variable today receives the month, which is what is returned.
  GetToday(&year, &today, &day);
  return today;
}

void RememberMenuPoint(HWND from, POINT point) {
  // The point arrives in the coordinates of the list that was clicked and would name the wrong
  // band if kept so.
  MapWindowPoints(from, g_view.window, &point, 1);
  g_view.menuPoint = point;
  g_view.menuPointSet = true;
}

RECT ListFrame(int i) {
  const RECT& a = g_view.area;
  // The same step as in LayOutAnniversaryWindow and MonthHeader; the three must agree. With a list
  // height of 165, the second list lies 190 pixels below the first.
  const int step = i * (g_view.listHeight + 25);
  return {a.left + 19, a.top + 19 + step, a.left + g_view.columnWidth + 21,
          a.top + g_view.listHeight + 21 + step};
}

RECT MonthHeader(int i) {
  const RECT& a = g_view.area;
  const int step = i * (g_view.listHeight + 25);
  // Runs across the list column and the part beside it, and ends at the height where ListFrame
  // begins.
  return {a.left + 1, a.top + step + 1, a.right - 2, a.top + step + 19};
}

// A month list that cannot take every entry tells it once per fill (the store's fill).
void FillLists() {
  FillAnniversaryQuarterLists(FirstMonth(), g_view.lists, ShownYear());
}

void ShowDate() {
  // Stays as the caption while no date is set.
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
  // Index -1 clears a selection and sends no LBN_SELCHANGE, so this does not load an entry again.
  for (HWND list : g_view.lists) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  EnableWindow(Item(IDC_ANNIVERSARY_APPLY), FALSE);
  EnableWindow(Item(IDC_ANNIVERSARY_APPOINTMENT), FALSE);
  EnableWindow(Item(IDC_ANNIVERSARY_DELETE), FALSE);
  // From here ItemLoaded is false. A caller that still needs the record must copy it before, as
  // Cut and Delete do.
  g_view.item = {-1, -1, -1, kDefaultKind};
  g_view.kind = kDefaultKind;
  if (g_view.bar) g_view.bar->SelectButtonBarItem(kDefaultKind);
}

std::string EntryText(HWND list, int index) {
  const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};
  // LB_GETTEXTLEN does not count the closing null that LB_GETTEXT writes, hence the extra
  // character, which is cut off again below.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void LoadEntry(int listIndex) {
  HWND list = g_view.lists[listIndex];
  const int index = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
  // Without a selection, or with an entry that cannot be parsed, the pane keeps what it shows.
  if (index < 0) return;
  AnniversaryRecord record;
  const std::string entry = EntryText(list, index);
  if (!ParseAnniversaryListText(entry.c_str(), &record)) return;
  std::string text;
  ReadAnniversaryStoredText(record, &text);
  SetWindowTextA(Item(IDC_ANNIVERSARY_TEXT), text.c_str());
  // Keeps the stored record with its position, which Delete and Apply need to find the old version
  // after the pane's date or kind has changed.
  g_view.item = record;
  g_view.month = record.month;
  g_view.day = record.day;
  g_view.kind = record.icon;
  if (g_view.bar) g_view.bar->SelectButtonBarItem(record.icon);
  ShowDate();
  EnableWindow(Item(IDC_ANNIVERSARY_APPOINTMENT), TRUE);
  EnableWindow(Item(IDC_ANNIVERSARY_DELETE), TRUE);
  // The pane now equals the stored entry, so there is nothing to apply yet.
  EnableWindow(Item(IDC_ANNIVERSARY_APPLY), FALSE);
  // Three separate lists act as one: at most one entry stays selected among them.
  for (int i = 0; i < 3; ++i)
    if (i != listIndex) SendMessageA(g_view.lists[i], LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

// Selects the record's entry in its month's list and loads it; false when it is not listed.
bool SelectListedEntry(const AnniversaryRecord& record) {
  if (record.month < 1) return false;
  // Month 8 gives 7 % 3 = 1, the second list. This holds for quarters starting with month 1, 4, 7
  // or 10, and the lists must already show the record's quarter.
  const int listIndex = (record.month - 1) % 3;
  HWND list = g_view.lists[listIndex];
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    AnniversaryRecord entry;
    if (ParseAnniversaryListText(EntryText(list, i).c_str(), &entry) &&
        entry.position == record.position) {
      SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
      // LB_SETCURSEL does not notify the window, so the entry is loaded directly.
      LoadEntry(listIndex);
      return true;
    }
  }
  return false;
}

}  // namespace anniversary_view
