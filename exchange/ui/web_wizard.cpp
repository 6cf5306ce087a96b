// The "Orvane WebPublish" wizard: the section, its heading and range (or address group), the
// output folder; then the pages written, their pictures copied and page 0 opened.
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <cstring>
#include <string>

#include "exchange/print_job.h"
#include "exchange/ui/exchange_ids.h"
#include "exchange/ui/exchange_ui.h"
#include "exchange/ui/wizard_support.h"
#include "exchange/web_publish.h"
#include "shell/common/ui/center_window.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/shell_services.h"
#include "shell/frame/ui/section_windows.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"

namespace {

// Counts the terminating null, so the edits accept 99 characters and RangePage's buffer always
// holds the whole heading.
constexpr int kHeadingLimit = 100;

// The web options of the run and the output folder, which keeps the last folder used.
ExchangeOptions g_options;
// The range being edited. RangePage fills it and copies it to g_options when the page is left,
// while the summary page reads it directly.
PrintDate g_from, g_to;
// Set only by the Finish notification and cleared before each run, so a cancelled wizard publishes
// nothing.
bool g_finished = false;

// Ties a section to its radio button, its own heading edit, and the name used both as the default
// heading and in the summary.
struct SectionChoice {
  int radio;
  int section;
  int headingEdit;
  const char* name;
};
constexpr SectionChoice kChoices[] = {
    {IDC_WEB_CALENDAR, kWebCalendar, IDC_WEB_HEADING_CALENDAR, "Calendar"},
    {IDC_WEB_ADDRESS, kWebAddressBook, IDC_WEB_HEADING_ADDRESS, "Address Book"},
    {IDC_WEB_TODO, kWebTodo, IDC_WEB_HEADING_TODO, "To Do"},
    {IDC_WEB_PLANNER, kWebPlanner, IDC_WEB_HEADING_PLANNER, "Planner"}};

// Falls back to the first entry, Calendar, when the stored section matches none of the four.
const SectionChoice& Chosen() {
  for (const SectionChoice& choice : kChoices)
    if (choice.section == g_options.section) return choice;
  return kChoices[0];
}

// Selects the radio of the section now active in the program, or Calendar when that section cannot
// be published. The choice reaches g_options only on Next.
INT_PTR WebSectionPage(HWND page, UINT message, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    int active = GetActiveSection(), radio = IDC_WEB_CALENDAR;
    for (const SectionChoice& choice : kChoices)
      if (choice.section == active) radio = choice.radio;
    // Clears every radio with an id between the two ends, so the four section ids must stay
    // consecutive.
    CheckRadioButton(page, IDC_WEB_CALENDAR, IDC_WEB_PLANNER, radio);
    // The page's parent is the wizard sheet, and it is the whole sheet that gets centred.
    CenterOnScreen(GetParent(page));
    return TRUE;
  }
  if (message != WM_NOTIFY) return FALSE;
  switch (reinterpret_cast<NMHDR*>(lParam)->code) {
    case PSN_SETACTIVE:
      SetWizardButtons(page, PSWIZB_NEXT);
      return TRUE;
    case PSN_WIZNEXT:
      // Has to be stored now: the range page reads g_options.section in its PSN_SETACTIVE to
      // decide which controls to show.
      for (const SectionChoice& choice : kChoices)
        if (IsDlgButtonChecked(page, choice.radio) == BST_CHECKED)
          g_options.section = choice.section;
      return TRUE;
  }
  return FALSE;
}

// WM_INITDIALOG comes once, when the page is first shown, so headings and dates survive Back and
// Next. What depends on the chosen section is done in PSN_SETACTIVE, which comes on every visit.
INT_PTR RangePage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      for (const SectionChoice& choice : kChoices) {
        SendDlgItemMessageA(page, choice.headingEdit, EM_LIMITTEXT, kHeadingLimit - 1, 0);
        SetDlgItemTextA(page, choice.headingEdit, choice.name);
      }
      HWND groups = GetDlgItem(page, IDC_WEB_GROUP);
      FillAddressGroupList(groups);
      SendMessageA(groups, CB_SETCURSEL, 0, 0);
      // When today's date cannot be had, both dates keep the values they already hold.
      if (GetToday(&g_from.year, &g_from.month, &g_from.day) == 1) {
        g_to = g_from;
        NextWeek(&g_to.year, &g_to.month, &g_to.day);
      }
      ShowDateText(page, IDC_WEB_FROM_TEXT, g_from);
      ShowDateText(page, IDC_WEB_TO_TEXT, g_to);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_WEB_FROM || LOWORD(wParam) == IDC_WEB_TO) {
        // True only when the range really changed; a cancelled or refused pick leaves the dates
        // and their texts alone.
        if (PickRangeDate(page, LOWORD(wParam) == IDC_WEB_FROM, &g_from, &g_to)) {
          ShowDateText(page, IDC_WEB_FROM_TEXT, g_from);
          ShowDateText(page, IDC_WEB_TO_TEXT, g_to);
        }
        return TRUE;
      }
      return FALSE;
    case WM_NOTIFY:
      switch (reinterpret_cast<NMHDR*>(lParam)->code) {
        case PSN_SETACTIVE: {
          SetWizardButtons(page, PSWIZB_BACK | PSWIZB_NEXT);
          // An address book is published by group and the other sections by date range, so one set
          // of controls replaces the other on the same page.
          bool address = g_options.section == kWebAddressBook;
          ShowControls(page, {IDC_WEB_GROUP_PROMPT, IDC_WEB_GROUP_LABEL, IDC_WEB_GROUP}, address);
          ShowControls(page,
                       {IDC_WEB_DATE_PROMPT, IDC_WEB_FROM_BOX, IDC_WEB_TO_BOX, IDC_WEB_FROM,
                        IDC_WEB_FROM_TEXT, IDC_WEB_TO, IDC_WEB_TO_TEXT},
                       !address);
          // The four heading edits take turns: only the chosen section's edit is visible, and the
          // others keep what was typed in them.
          for (const SectionChoice& choice : kChoices)
            ShowControls(page, {choice.headingEdit}, choice.section == g_options.section);
          return TRUE;
        }
        // Back stores the same values as Next, so g_options matches the page whichever way it is
        // left.
        case PSN_WIZNEXT:
        case PSN_WIZBACK: {
          char heading[kHeadingLimit] = {};
          GetDlgItemTextA(page, Chosen().headingEdit, heading, sizeof heading);
          SetWebHeading(&g_options, heading);
          // The group name is replaced only for the address book, while the dates below are copied
          // for every section.
          if (g_options.section == kWebAddressBook)
            SetWebGroupName(&g_options, SelectedListText(GetDlgItem(page, IDC_WEB_GROUP)));
          g_options.fromDay = g_from.day, g_options.fromMonth = g_from.month;
          g_options.fromYear = g_from.year;
          g_options.toDay = g_to.day, g_options.toMonth = g_to.month, g_options.toYear = g_to.year;
          return TRUE;
        }
      }
      return FALSE;
  }
  return FALSE;
}

// The first summary line serves two purposes: the group under "Type:" for the address book, the
// from date for other sections. The to date is filled in either way and then hidden for the
// address book.
void ShowSummary(HWND page) {
  bool address = g_options.section == kWebAddressBook;
  SetDlgItemTextA(page, IDC_WEB_SUMMARY_SECTION, Chosen().name);
  SetDlgItemTextA(page, IDC_WEB_SUMMARY_FROM_LABEL, address ? "Type:" : "From Date:");
  if (address)
    SetDlgItemTextA(page, IDC_WEB_SUMMARY_FROM, WebGroupName(g_options).c_str());
  else
    ShowDateText(page, IDC_WEB_SUMMARY_FROM, g_from);
  ShowDateText(page, IDC_WEB_SUMMARY_TO, g_to);
  ShowControls(page, {IDC_WEB_SUMMARY_TO_LABEL, IDC_WEB_SUMMARY_TO}, !address);
  SetDlgItemTextA(page, IDC_WEB_SUMMARY_HEADING, WebHeading(g_options).c_str());
}

INT_PTR SummaryPage(HWND page, UINT message, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SendDlgItemMessageA(page, IDC_WEB_FOLDER, EM_LIMITTEXT, kExchangeFileSize - 1, 0);
    // The default folder is used only while none is stored; a folder accepted earlier in the same
    // program run is offered again.
    if (g_options.file[0] == '\0')
      CopyFixedText(g_options.file, (GetDatabaseFolder() + "\\Web").c_str());
    SetDlgItemTextA(page, IDC_WEB_FOLDER, g_options.file);
    return TRUE;
  }
  if (message != WM_NOTIFY) return FALSE;
  switch (reinterpret_cast<NMHDR*>(lParam)->code) {
    case PSN_SETACTIVE:
      SetWizardButtons(page, PSWIZB_BACK | PSWIZB_FINISH);
      ShowSummary(page);
      return TRUE;
    case PSN_WIZFINISH:
      // The folder is read from the edit only on Finish, so cancelling leaves the stored one
      // unchanged.
      GetDlgItemTextA(page, IDC_WEB_FOLDER, g_options.file, sizeof g_options.file);
      g_finished = true;
      return TRUE;
  }
  return FALSE;
}

// The reply is set to acceptance before the page sees the notification, because a TRUE result
// makes the sheet read DWLP_MSGRESULT. A page that wants to refuse must overwrite it afterwards.
INT_PTR CALLBACK SectionPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_NOTIFY) AcceptPageChange(page);
  return WebSectionPage(page, message, lParam);
}
INT_PTR CALLBACK RangePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY) AcceptPageChange(page);
  return RangePage(page, message, wParam, lParam);
}
INT_PTR CALLBACK SummaryPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_NOTIFY) AcceptPageChange(page);
  return SummaryPage(page, message, lParam);
}

}  // namespace

// Publishes with the options now in g_options under a wait cursor, which is restored before any
// message appears. The result is false only for kPublishNoSection; an empty group or a failed run
// is reported to the user and still returns true.
bool PublishWebPages(HWND owner) {
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  std::string firstPage;
  bool folderMissing = false;
  int result = PublishSectionPages(&g_options, &firstPage, &folderMissing);
  SetCursor(previous);
  if (result == kPublishEmptyGroup) ShowInfoById(owner, IDS_EMPTY_ADDRESS_TYPE);
  if (result == kPublishFailed) MessageBeep(MB_OK);
  if (result != kPublished) return result != kPublishNoSection;
  ShellOpen(firstPage.c_str());
  return true;
}

void RunWebPublishWizard(HWND parent, HINSTANCE instance) {
  g_finished = false;
  RunWizardSheet(parent, instance, "Orvane WebPublish",
                 {{IDD_WEB_SECTION, SectionPageProc},
                  {IDD_WEB_RANGE, RangePageProc},
                  {IDD_WEB_SUMMARY, SummaryPageProc}});
  if (!g_finished) return;
  HWND main = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
  // Publishing runs on this thread and holds up painting, so the area the wizard covered is
  // redrawn at once, before the work starts.
  if (main) RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PublishWebPages(main);
}
