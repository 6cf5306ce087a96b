// Painting the Anniversary window: the month headers, the lists' entries, the pane's button.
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

// Lays out the window's controls and paints what lies around and inside them. The layout stores
// the area, list height and column width in g_view, and the window painting as well as ListFrame
// and MonthHeader work from these, so it must run before the first paint and after each change of
// size. DrawEntry and DrawAppointmentButton each draw one owner-drawn item from the DRAWITEMSTRUCT
// they are given, using the fonts, brush and pictures kept in g_view and the shell.
void LayOutAnniversaryWindow(HWND window) {
  RECT c;
  GetClientRect(window, &c);
  const int w = c.right, h = c.bottom;
  // The right 193 pixels are left for the pane. A client area of 800 by 600 gives the area {3, 10,
  // 607, 590}.
  g_view.area = {3, 10, w - 193, h - 10};
  const RECT& a = g_view.area;
  // Each list has 25 pixels of header and gap with it, and 10 stay free at the bottom: a height of
  // 580 gives (580 - 85) / 3 = 165.
  g_view.listHeight = (a.bottom - a.top - 85) / 3;
  // The list column takes about three quarters of the width: 604 gives 576 / 1.3 = 443, less 10 =
  // 433.
  g_view.columnWidth = static_cast<int>((a.right - a.left - 28) / 1.3) - 10;
  for (int i = 0; i < 3; ++i)
    MoveWindow(g_view.lists[i], a.left + 21, a.top + 22 + i * (g_view.listHeight + 25),
               g_view.columnWidth - 1, g_view.listHeight - 1, TRUE);
  MoveWindow(Item(IDC_ANNIVERSARY_TEXT), a.right + 10, 70, w - a.right - 20, h - 111, TRUE);
  MoveWindow(Item(IDC_ANNIVERSARY_APPLY), a.right + 5, h - 31, w - a.right - 9, 22, TRUE);
  MoveWindow(Item(IDC_ANNIVERSARY_DATE), a.right + 5, 39, w - a.right - 10, 20, TRUE);
  // ListFrame reads listHeight and columnWidth, so both must be set by now.
  const RECT frame = ListFrame(0);
  MoveWindow(Item(IDC_ANNIVERSARY_APPOINTMENT), frame.right + 10, frame.top + 35,
             a.right - frame.right - 20, 60, TRUE);
  if (g_view.bar) MoveWindow(g_view.bar->window(), a.right + 5, 8, w - a.right - 9, 26, TRUE);
  // The headers, frames and year are painted from the area, so they have to be drawn anew when it
  // changes.
  InvalidateRect(window, nullptr, TRUE);
}

namespace {

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

}  // namespace

void PaintAnniversaryWindow(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT c;
  GetClientRect(window, &c);
  const RECT& a = g_view.area;
  // Follows the text control's place in the layout: its bottom, 70 + h - 111, is the h - 41 used
  // here. Change both together.
  RECT textFrame = {a.right + 9, 69, c.right - 10, c.bottom - 41};
  DrawSunkenEdge(dc, textFrame);
  RECT edge = {a.left - 1, a.top - 1, a.right, a.bottom};
  DrawSunkenEdge(dc, edge);
  const int listsRight = a.left + g_view.columnWidth + 22;
  // FillRect leaves out the right and bottom edges, so the list column, the two-pixel strip and
  // the pane colour meet without overlapping.
  Fill(dc, {a.left, a.top, listsRight, a.bottom}, kListBack);
  Fill(dc, {listsRight, a.top, listsRight + 2, a.bottom}, kStrip);
  Fill(dc, {listsRight + 2, a.top, a.right, a.bottom}, kPaneBack);
  SetBkMode(dc, TRANSPARENT);
  // The first font is kept through both later selections and put back before EndPaint.
  HGDIOBJ oldFont = SelectObject(dc, Shell().fonts.sans11Bold);
  for (int i = 0; i < 3; ++i) {
    RECT header = MonthHeader(i);
    Fill(dc, header, kHeaderFill);
    HBRUSH frame = CreateSolidBrush(kHeaderFrame);
    FrameRect(dc, &header, frame);
    RECT outer = header;
    // A second frame one pixel further out makes the border two pixels thick.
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
  // Starts 23 pixels below the area's top, clear of the first month header, which ends at 19.
  RECT yearRect = {a.left + 5, a.top + 5 + 18, a.right - 5, a.bottom - 5 + 18};
  DrawTextA(dc, year, -1, &yearRect, DT_SINGLELINE | DT_RIGHT | DT_NOPREFIX);
  SelectObject(dc, oldFont);
  EndPaint(window, &paint);
}

void DrawEntry(const DRAWITEMSTRUCT& item) {
  // A list box without entries still asks for drawing when it has the focus, with itemID -1.
  if (item.itemID == static_cast<UINT>(-1)) return;
  HDC dc = item.hDC;
  const RECT& r = item.rcItem;
  // The background comes before the parsing, so an entry that cannot be parsed leaves a blank row
  // and no old pixels.
  FillRect(dc, &r, g_view.listBrush);
  const std::string entry = EntryText(item.hwndItem, static_cast<int>(item.itemID));
  AnniversaryRecord record;
  const char* shown = ParseAnniversaryListText(entry.c_str(), &record);
  if (!shown) return;
  const int kind = record.icon - kFirstAnniversaryIcon;
  // An icon outside the seven kinds, or one whose picture is not loaded, leaves the picture out;
  // the text keeps its indent of 20 pixels.
  if (kind >= 0 && kind < 7 && g_view.pictures[kind]) {
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, g_view.pictures[kind]);
    BitBlt(dc, r.left + 1, r.top + 1, 16, 16, memory, 0, 0, SRCCOPY);
    // The shared picture must leave this DC before the DC is deleted, since a bitmap can be
    // selected into only one DC at a time.
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  // The first blank parts the date from the text: "3/14 Wedding day" gives "3/14" above "Wedding
  // day". Without a blank, everything counts as the date.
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
  // The selection is only a frame, drawn last so that nothing covers it.
  if (item.itemState & ODS_SELECTED) DrawPatternFrame(dc, r, kListBack);
}

void DrawAppointmentButton(const DRAWITEMSTRUCT& item) {
  Fill(item.hDC, item.rcItem, kPaneBack);
  // Pressed and disabled look alike; NewItemState disables the button and LoadEntry enables it.
  const bool dim = (item.itemState & (ODS_SELECTED | ODS_DISABLED)) != 0;
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, dim ? RGB(205, 177, 111) : RGB(0, 0, 255));
  HGDIOBJ old = SelectObject(item.hDC, g_view.linkFont);
  RECT text = item.rcItem;
  DrawTextA(item.hDC, "Create calendar\r\nappointment from\r\nthe selected\r\nanniversary", -1,
            &text, DT_RIGHT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(item.hDC, old);
}

}  // namespace anniversary_view
