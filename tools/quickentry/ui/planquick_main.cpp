// "planquick": notes a planner project (two dates and a text) for the user's database without
// the main program, appended to the database's "Planner.ext".
#include <windows.h>

#include "tools/quickentry/ui/quick_entry_ids.h"
#include "tools/quickentry/ui/quick_entry_window.h"

namespace {

// Notes a project with a start date, an end date and a text, and appends it to the user's planner
// inbox. Both dates live in g_entry, start out as today and are changed through the mini calendar,
// after which the labels are rewritten from them. OK checks the order of the dates first, then
// reads the text, builds the block and stores both. The window closes only after a successful
// store; a refusal or a failure leaves the entry open for correction.
struct PlannerEntry {
  QuickDate start, end;
} g_entry;

void ShowDates(HWND window) {
  bool monthFirst = QuickEntry().monthFirst;
  SetDlgItemTextA(window, IDC_PLAN_FROM_TEXT, FormatQuickDate(g_entry.start, monthFirst).c_str());
  SetDlgItemTextA(window, IDC_PLAN_TO_TEXT, FormatQuickDate(g_entry.end, monthFirst).c_str());
}

void OnInit(HWND window) {
  // On false the window no longer exists, so the controls must not be used.
  if (!StartQuickEntry(window)) return;
  SendDlgItemMessageA(window, IDC_QUICK_TEXT, EM_LIMITTEXT, kQuickEntryTextMax, 0);
  // Has to follow StartQuickEntry, which may set a fixed today for the Example user.
  g_entry.start = g_entry.end = QuickToday();
  ShowDates(window);
  // The text is still empty; the edit's change notification enables OK later.
  EnableWindow(GetDlgItem(window, IDOK), FALSE);
  SetFocus(GetDlgItem(window, IDC_QUICK_TEXT));
}

void OnCommand(HWND window, int id, int code) {
  if (id == IDC_QUICK_TEXT && code == EN_CHANGE) {
    EnableWindow(GetDlgItem(window, IDOK),
                 GetWindowTextLengthA(GetDlgItem(window, IDC_QUICK_TEXT)) != 0);
  } else if (id == IDC_PLAN_FROM || id == IDC_PLAN_TO) {
    // The reference lets the calendar write straight into the chosen date; on cancel
    // ShowMiniCalendar leaves it as it was, so no copy is needed.
    QuickDate& date = id == IDC_PLAN_FROM ? g_entry.start : g_entry.end;
    if (ShowMiniCalendar(window, &date)) ShowDates(window);
  } else if (id == IDOK) {
    // Checked only on OK, not while picking, so the user may change the two dates in either order
    // and pass through a wrong pair.
    if (!PlannerDatesInOrder(g_entry.start, g_entry.end)) {
      ShowQuickMessage(window, IDS_QUICK_DATE_ORDER);
      return;
    }
    std::string text = ReadQuickEntryText(window);
    if (StoreQuickEntry(window, kPlannerInboxName,
                        MakePlannerBlock(g_entry.start, g_entry.end, text), text))
      DestroyWindow(window);
  } else if (id == IDCANCEL) {
    DestroyWindow(window);
  }
}

LRESULT CALLBACK PlannerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(window);
      return 0;
    case WM_GETMINMAXINFO:
      KeepWindowSize(reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_COMMAND:
      OnCommand(window, LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    // Cancel, closing and a successful store all end in DestroyWindow and so arrive here, where
    // the message loop is told to quit.
    case WM_DESTROY:
      EndQuickEntry();
      return 0;
  }
  return DefDlgProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show) {
  return RunQuickEntry(instance, commandLine, "PlannerClass", PlannerWindowProc, show);
}
