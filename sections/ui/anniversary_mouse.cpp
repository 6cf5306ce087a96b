// The Anniversary window's month lists under the mouse: selecting, dragging, the dialogs and the
// context menu.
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

// Turns mouse actions on the month lists into a selection, a pane reset, a dialog, the context
// menu or a record drag. MonthListProc gets a list's messages first, uses EntryAt to tell an entry
// from the blank space beside it, and reports selections and resets to g_view.window as
// WM_COMMAND. What it does not consume goes on to the list's own procedure, so g_monthListProc
// must be set before messages arrive. AppointmentButtonProc works the same way for the button's
// cursor.
WNDPROC g_monthListProc = nullptr;

// The entry under a point of the list (its client coordinates), or -1.
namespace {

int EntryAt(HWND list, POINT point) {
  const LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
  const int index = LOWORD(hit);
  // An empty list has a count of 0, so index 0 is already turned down here.
  if (index >= SendMessageA(list, LB_GETCOUNT, 0, 0)) return -1;
  RECT rect;
  // LB_ITEMFROMPOINT answers with the nearest entry, even for a point below the last one, so the
  // entry's own rectangle decides whether it was really hit.
  if (SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect)) == LB_ERR)
    return -1;
  return PtInRect(&rect, point) ? index : -1;
}

// The dialog of a new anniversary in the month, on today's day; refused while linking.

}  // namespace

void OpenNewAnniversaryDialog(int month) {
  if (RefusedWhileLinking(g_view.window)) return;
  int year, today, day;
  GetToday(&year, &today, &day);
  // A new entry has no record, no text and position -1 but brings its day and month;
  // OpenAnniversaryDialog passes the opposite.
  ShowAnniversaryDialog(Shell().mdiClient, nullptr, nullptr, -1, day, month);
}

// The dialog on the loaded anniversary; a beep without one, refused while linking.
void OpenAnniversaryDialog() {
  if (RefusedWhileLinking(g_view.window)) return;
  // A copy, because LoadEntry and NewItemState overwrite g_view.item.
  const AnniversaryRecord record = g_view.item;
  std::string text;
  if (ReadLoadedText(&text)) {
    ShowAnniversaryDialog(Shell().mdiClient, &record, text.c_str(), record.position, -1, -1);
  }
}

// The caller must have selected the entry or reset the pane first; onEntry only chooses the state
// given to the menu.
void ShowContextMenu(bool onEntry) {
  InstalledHooks<RecordDragHooks>().endRecordDrag(-1, -1);
  ShowAnniversaryMenu(g_view.window, onEntry ? kSelectionItem : kSelectionNone);
  InstalledHooks<RecordDragHooks>().endRecordDrag(-1, -1);
}

LRESULT CALLBACK MonthListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  // The casts to short keep the sign: with the mouse captured, a point left of the list arrives as
  // 0xFFFF and must become -1.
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
      // The press then goes on to the list, which does its own selecting.
      SetFocus(list);
      break;
    case WM_RBUTTONUP: {
      RememberMenuPoint(list, point);
      const int entry = EntryAt(list, point);
      if (entry >= 0) {
        // LB_SETCURSEL sends no LBN_SELCHANGE, so the notice is sent by hand. It is sent, not
        // posted, so that the window has handled it before the menu opens.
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
        // The lists' ids count from 1: in a quarter starting with month 4, list 2 gives 4 + 2 - 1
        // = 5.
        OpenNewAnniversaryDialog(FirstMonth() + GetDlgCtrlID(list) - IDC_ANNIVERSARY_LIST_FIRST);
      } else {
        OpenAnniversaryDialog();
      }
      return 0;
    case WM_MOUSEMOVE:
      // Held on an entry and moved: the entry goes on a record drag towards the side bar.
      if (GetCapture() == list && (wParam & MK_LBUTTON) && ItemLoaded() && !Shell().linking) {
        // The list gets its button release early, so that it ends its own tracking and capture
        // before the drag begins.
        CallWindowProcA(g_monthListProc, list, WM_LBUTTONUP, 0, lParam);
        InstalledHooks<RecordDragHooks>().beginRecordDrag(g_view.window, kSectionAnniversary);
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
    // TRUE ends the handling; otherwise the default handling could set another cursor.
    return TRUE;
  }
  return CallWindowProcA(g_appointmentButtonProc, button, message, wParam, lParam);
}

}  // namespace anniversary_view
