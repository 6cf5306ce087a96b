/*
 * Leads away from the Home page, either to a web page or mail address through a header link, or to
 * another section on the page's date. Calendar, to-do and anniversary jumps store the new date or
 * month before they post the date-changed command, so its receivers already find it there. The
 * dialog for a new record only returns a choice; its caller opens the editor.
 */
#include "app/home/ui/home_go_to.h"

#include "app/home/home_styles.h"
#include "app/home/ui/home_ids.h"
#include "sections/ui/planner_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/shell_services.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

// The addresses behind the header links: the product's pages and the support address.
constexpr struct {
  const char* address;
  bool mail;
} kHomeLinks[] = {
    {"https://orvane.example/", false},
    {"support@orvane.example", true},
    {"https://orvane.example/publisher/", false},
    {"https://orvane.example/developers/", false},
};

// Posted messages are handled in the order they were posted, after the current handler returns.
// Without a side bar the command is dropped.
void PostToSideBar(WPARAM command, LPARAM lParam) {
  if (Shell().sideBar) PostMessageA(Shell().sideBar, WM_COMMAND, command, lParam);
}
void PostToFrame(WPARAM command) {
  if (Shell().frame) PostMessageA(Shell().frame, WM_COMMAND, command, 0);
}

// Ends the dialog with a New action, all of which are above 0, so that 0 is left to mean Cancel.
INT_PTR CALLBACK SelectSectionProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDC_SELECT_CALENDAR:
      EndDialog(dialog, kNewAppointment);
      return TRUE;
    case IDC_SELECT_TODO:
      EndDialog(dialog, kNewTodo);
      return TRUE;
    case IDC_SELECT_PLANNER:
      EndDialog(dialog, kNewPlannerProject);
      return TRUE;
    case IDC_SELECT_ANNIVERSARY:
      EndDialog(dialog, kNewAnniversary);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
  }
  return FALSE;
}

}  // namespace

void OpenHomeLink(int link) {
  if (link < 0 || link >= static_cast<int>(std::size(kHomeLinks))) return;
  if (kHomeLinks[link].mail) {
    ShellMailTo(kHomeLinks[link].address);
  } else {
    ShellOpen(kHomeLinks[link].address);
  }
}

void GoToSectionOfHomeDate(int code) {
  switch (code) {
    case kSectionCalendar:
      SetModuleDate(kSectionCalendar, HomeDate.day, HomeDate.month, HomeDate.year);
      PostToSideBar(IDM_VIEW_DATE_CHANGED, 0);
      PostToFrame(kSectionCalendar);
      PostToFrame(IDM_VIEW_DATE_CHANGED);
      break;
    case kSectionTodo:
      SetModuleDate(kSectionTodo, HomeDate.day, HomeDate.month, HomeDate.year);
      PostToSideBar(IDM_SIDE_BAR_SWITCH, kSectionTodo);
      PostToSideBar(IDM_VIEW_DATE_CHANGED, 0);
      PostToFrame(kSectionTodo);
      PostToFrame(IDM_VIEW_DATE_CHANGED);
      break;
    case kSectionAnniversary:
      // Sent, not posted: the frame has finished switching sections before the month is set below,
      // so nothing done during the switch can overwrite it.
      if (Shell().frame) SendMessageA(Shell().frame, WM_COMMAND, kSectionAnniversary, 0);
      AnniversaryPeriod.firstMonth = FirstMonthOfQuarter(HomeDate.month);
      PostToFrame(IDM_VIEW_DATE_CHANGED);
      break;
    case kSectionPlanner:
      PlannerYear = HomeDate.year;
      GoToPlannerProject(-1, HomeDate.year, 0, 1);
      break;
  }
}

int ChooseSectionForNewRecord(HWND owner) {
  INT_PTR choice = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SELECT_SECTION),
                                   owner, SelectSectionProc, 0);
  // DialogBoxParam returns -1 when the dialog cannot be made; that counts as a cancel too.
  return choice > 0 ? static_cast<int>(choice) : 0;
}
