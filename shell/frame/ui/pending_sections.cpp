// The section windows and the side bar until their own parts are built: a plain window of the
// section's class that keeps the contract of every section window (current section on focus,
// close and next/previous window ignored, SectionClosedMessage when destroyed).
#include "shell/common/command_ids.h"
#include "shell/frame/section_registry.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/pending_services.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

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

PLAIN_SECTION(CalendarWndProc, kSectionCalendar)
PLAIN_SECTION(TodoWndProc, kSectionTodo)
PLAIN_SECTION(AnniversaryWndProc, kSectionAnniversary)
PLAIN_SECTION(PlannerWndProc, kSectionPlanner)
PLAIN_SECTION(AddressWndProc, kSectionAddressBook)
PLAIN_SECTION(NotesWndProc, kSectionNotes)
PLAIN_SECTION(ReportWndProc, kSectionReports)
PLAIN_SECTION(LinkManagerWndProc, kSectionLinks)
PLAIN_SECTION(ExpensesWndProc, kSectionExpenses)
PLAIN_SECTION(GlobeChildWndProc, kSectionGlobe)
PLAIN_SECTION(HomeWndProc, kSectionHome)

LRESULT CALLBACK SideBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintSideBar(window);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDM_SIDE_BAR_SWITCH) InvalidateRect(window, nullptr, FALSE);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Until the sections report their selection, the edit popup shows nothing selected.
void UpdateNotesMenu(int) {
  UpdateMenuStates(kSectionNotes, kSelectionNone, 0, 0);
}
void UpdateReportMenus(int) {
  UpdateMenuStates(kSectionReports, kSelectionNone, 0, 0);
}
void UpdateCalendarMenu(int) {
  UpdateMenuStates(kSectionCalendar, kSelectionNone, 0, 0);
}
void UpdateTodoMenu(int) {
  UpdateMenuStates(kSectionTodo, kSelectionNone, 0, 0);
}
void UpdateAnniversaryMenu(int) {
  UpdateMenuStates(kSectionAnniversary, kSelectionNone, 0, 0);
}
void UpdatePlannerMenu(int) {
  UpdateMenuStates(kSectionPlanner, kSelectionNone, 0, 0);
}
void UpdateAddressMenu(int) {
  UpdateMenuStates(kSectionAddressBook, kSelectionNone, 0, 0);
}
void UpdateLinksMenu(int) {
  UpdateMenuStates(kSectionLinks, kSelectionNone, 0, 0);
}
void UpdateHomeMenu(int) {
  UpdateMenuStates(kSectionHome, kSelectionNone, 0, 0);
}
void UpdateExpensesMenu(int) {
  UpdateMenuStates(kSectionExpenses, kSelectionNone, 0, 0);
}
void UpdateGlobeMenu(int) {
  UpdateMenuStates(kSectionGlobe, kSelectionNone, 0, 0);
}
