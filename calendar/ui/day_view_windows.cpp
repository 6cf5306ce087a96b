// Placing the day view's windows for its client area, the list's rows and scroll bar, and the
// fold of the list behind the time-slot panel.
#include <algorithm>

#include "calendar/appointment_list_view.h"
#include "calendar/ui/calendar_button_bar.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/day_view_internal.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/opengl_setting.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"

namespace {

int foldCache = -1;

ViewRect ClientViewRect(HWND window) {
  RECT client;
  GetClientRectMin(window, &client);
  return {client.left, client.top, client.right, client.bottom};
}

void Place(HWND control, const ViewRect& rect) {
  PlaceChildWindow(control, rect.left, rect.top, rect.Width(), rect.Height());
}

}  // namespace

namespace day_view {

// The list is hidden behind a folded-out slot panel (the fold is offered only with OpenGL).
bool ListFoldedAway() {
  return Calendar().slotPanel && ReadFoldSetting() == 1;
}

// A resize as the window's own state gives it: a restored size would tell the MDI client that a
// maximised window is not.
void SendOwnSize(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  SendMessageA(window, WM_SIZE, IsZoomed(window) ? SIZE_MAXIMIZED : SIZE_RESTORED,
               MAKELPARAM(client.right, client.bottom));
}

}  // namespace day_view

int ReadFoldSetting() {
  if (foldCache < 0) foldCache = IsOpenGlUsed() ? ReadFoldInOut() : 0;
  return IsOpenGlUsed() ? foldCache : 0;
}

void WriteFoldSetting(int fold) {
  CalendarState& c = Calendar();
  HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  foldCache = fold;
  WriteFoldInOut(fold);
  if (c.window) day_view::SendOwnSize(c.window);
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
