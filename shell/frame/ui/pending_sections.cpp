// The section windows and the side bar until their own parts are built: a plain window of the
// section's class that keeps the contract of every section window (current section on focus,
// close and next/previous window ignored, SectionClosedMessage when destroyed).
#include "shell/frame/section_registry.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/pending_services.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"

namespace {

void PaintPlainSection(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EndPaint(window, &paint);
}

LRESULT PlainSectionProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, int code) {
  LRESULT result = 0;
  if (HandleSectionWindowMessage(window, message, wParam, lParam, code, &result)) return result;
  switch (message) {
    case WM_CREATE:
      SetClassLongPtrA(window, GCLP_HCURSOR, 0);
      SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_PAINT:
      PaintPlainSection(window);
      return 0;
  }
  return DefMDIChildProcA(window, message, wParam, lParam);
}

void PaintSideBar(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  HBRUSH brush = CreateSolidBrush(GetSectionColor(Shell().captionSection));
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  EndPaint(window, &paint);
}

}  // namespace

#define PLAIN_SECTION(name, code)                                                  \
  LRESULT CALLBACK name(HWND window, UINT message, WPARAM wParam, LPARAM lParam) { \
    return PlainSectionProc(window, message, wParam, lParam, code);                \
  }

PLAIN_SECTION(CalendarWndProc, 150)
PLAIN_SECTION(TodoWndProc, 151)
PLAIN_SECTION(AnniversaryWndProc, 152)
PLAIN_SECTION(PlannerWndProc, 153)
PLAIN_SECTION(AddressWndProc, 154)
PLAIN_SECTION(NotesWndProc, 130)
PLAIN_SECTION(ReportWndProc, 149)
PLAIN_SECTION(LinkManagerWndProc, 301)
PLAIN_SECTION(ExpensesWndProc, 303)
PLAIN_SECTION(GlobeChildWndProc, 304)
PLAIN_SECTION(HomeWndProc, 302)

LRESULT CALLBACK SideBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintSideBar(window);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == 402) InvalidateRect(window, nullptr, FALSE);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Until the sections report their selection, the edit popup shows nothing selected.
void UpdateNotesMenu(int) {
  UpdateMenuStates(130, kSelectionNone, 0, 0);
}
void UpdateReportMenus(int) {
  UpdateMenuStates(149, kSelectionNone, 0, 0);
}
void UpdateCalendarMenu(int) {
  UpdateMenuStates(150, kSelectionNone, 0, 0);
}
void UpdateTodoMenu(int) {
  UpdateMenuStates(151, kSelectionNone, 0, 0);
}
void UpdateAnniversaryMenu(int) {
  UpdateMenuStates(152, kSelectionNone, 0, 0);
}
void UpdatePlannerMenu(int) {
  UpdateMenuStates(153, kSelectionNone, 0, 0);
}
void UpdateAddressMenu(int) {
  UpdateMenuStates(154, kSelectionNone, 0, 0);
}
void UpdateLinksMenu(int) {
  UpdateMenuStates(301, kSelectionNone, 0, 0);
}
void UpdateHomeMenu(int) {
  UpdateMenuStates(302, kSelectionNone, 0, 0);
}
void UpdateExpensesMenu(int) {
  UpdateMenuStates(303, kSelectionNone, 0, 0);
}
void UpdateGlobeMenu(int) {
  UpdateMenuStates(304, kSelectionNone, 0, 0);
}
