/*
 * Runs the dialog of totals by type with its list of one type's expenses, and the dialog that
 * prepares the expense report. The range in g_totals outlives the dialog and filters both the
 * totals and the list; an expense chosen in the list closes both dialogs by way of their results
 * and is then selected in the store. ShowExpenseReport has two uses: without a header it takes the
 * user to the Reports view and notes this in g_report, and with a header it runs the report dialog
 * and, unless that ends with OK, goes back to Expenses if the note is set.
 */
#include "sections/ui/expense_reports.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "exchange/report_file.h"
#include "sections/expense_report.h"
#include "sections/ui/expense_cards_pane.h"
#include "sections/ui/expense_details.h"
#include "sections/ui/expense_list_dialogs.h"
#include "sections/ui/expense_texts.h"
#include "sections/ui/expenses_ids.h"
#include "shell/common/command_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/screen_animations.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/frame_parts.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/records/report_header.h"
#include "store/sections/expense_store.h"

namespace {

constexpr int kReportsKindList = 1004;  // the Reports view's list of report kinds
constexpr int kReportsParameters = 1000;
// Must match the place of the expenses entry in the Reports view's list of kinds.
constexpr int kExpensesKindPosition = 4;
// Stands for all types in the report header; other values are places in the type list.
constexpr int kAllTypes = -1;
// Distance from the From button up to the top handed to the date picker.
constexpr int kPickerHeight = 120;

// A calendar date. Index turns it into one day number, so ranges are compared as integers and not
// part by part.
struct Date {
  int year = 0, month = 0, day = 0;
  int Index() const { return GetDayIndex(year, month, day); }
};

// The totals' range lasts for the run and is shared with the list of one type.
struct TotalsState {
  // Set at the first opening, so the range starts as today once per run and keeps the user's
  // choice afterwards.
  bool initialised = false;
  bool rangeOn = false;
  Date from, to;
  ExpenseTotals totals;
  // Hands the type from OpenTypeList to ExpensesOfTypeProc; chosenId brings the chosen expense
  // back to ShowExpenseTotals.
  int chosenType = -1;
  std::int32_t chosenId = -1;
  // Exists only while ShowExpenseTotals runs its dialog.
  HFONT itemFont = nullptr;
};
TotalsState g_totals;

ExpenseStore* Store() {
  return TheExpenseStore();
}

// The two day numbers are filled in even when the range is off; the first member says whether they
// count.
ExpenseDayRange Range() {
  return {g_totals.rangeOn, g_totals.from.Index(), g_totals.to.Index()};
}

std::string ShortDate(const Date& date) {
  char text[32];
  FormatShortDate(text, sizeof text, date.day, date.month, date.year);
  return text;
}

std::string TotalText(double total) {
  char text[64];
  std::snprintf(text, sizeof text, "Total: %.2f", total);
  return text;
}

std::vector<std::string> TypeNames() {
  ExpenseTypeList types = {};
  ReadExpenseTypes(&types);
  return ExpenseTypeNames(types);
}

Date Today() {
  Date date;
  GetToday(&date.year, &date.month, &date.day);
  return date;
}

// A picked date is taken only when from stays before to; otherwise a beep.
bool PickRangeDate(HWND owner, Date* from, Date* to, bool pickFrom, int x, int y) {
  Date date = pickFrom ? *from : *to;
  if (PickDate(owner, &date.year, &date.month, &date.day, nullptr, x, y) != 1) return false;
  // Equal dates pass, so a range may start and end on the same day. The check is made on a copy,
  // and a refused date leaves both ends as they were.
  if (pickFrom ? date.Index() > to->Index() : date.Index() < from->Index()) {
    MessageBeep(0);
    return false;
  }
  (pickFrom ? *from : *to) = date;
  return true;
}

// The list of one type ------------------------------------------------------------------------

int ItemHeight(HWND window, HFONT font, int extra) {
  // Measures with the font selected into the window's device context and puts the old font back
  // before the context is released.
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return metrics.tmHeight + metrics.tmExternalLeading + extra;
}

void DrawExpenseItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1) || !Store()) return;
  // The whole item is painted white first, so the XOR frame below is drawn on fresh ground and
  // cannot cancel one left from an earlier drawing.
  FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  char text[32] = "";
  SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text));
  ExpenseRecord record{};
  // The item's text is the expense's position in the store as a decimal number, not something to
  // show. The record is read from the store at each drawing, and if that fails the item stays
  // white.
  if (Store()->ReadExpenseAt(&record, static_cast<std::int32_t>(std::atol(text))) == 1) {
    RECT target = item.rcItem;
    InflateRect(&target, -5, -5);
    DrawExpenseDetails(nullptr, item.hDC, record, &target);
  }
  if (item.itemState & (ODS_SELECTED | ODS_FOCUS)) {
    RECT frame = item.rcItem;
    InflateRect(&frame, -3, -3);
    DrawXorRect(item.hDC, frame);
  }
}

INT_PTR CALLBACK ExpensesOfTypeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      std::vector<std::string> names = TypeNames();
      // A type index beyond the names gives an empty name, so the caption is then empty or shows
      // just the range.
      std::string name = g_totals.chosenType < static_cast<int>(names.size())
                             ? names[g_totals.chosenType]
                             : std::string();
      std::string caption = name;
      if (g_totals.rangeOn)
        caption += " from " + ShortDate(g_totals.from) + " to " + ShortDate(g_totals.to);
      SetWindowTextA(dialog, caption.c_str());
      double sum = 0;
      HWND list = GetDlgItem(dialog, IDC_OF_TYPE_LIST);
      for (const ExpenseRecord& record : ExpensesOfType(*Store(), g_totals.chosenType, Range())) {
        char position[16];
        // An expense at position 12 becomes the item "12". DrawExpenseItem and the Go To command
        // turn it back with atol, so the box must keep its strings.
        std::snprintf(position, sizeof position, "%ld", static_cast<long>(record.position));
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(position));
        // Summed over the very records that are listed, so the total fits the range shown in the
        // caption.
        sum += ExpenseAmountValue(record.amount);
      }
      SetDlgItemTextA(dialog, IDC_OF_TYPE_SUM, TotalText(sum).c_str());
      SendMessageA(list, LB_SETCURSEL, 0, 0);
      // The first expense is already selected here, so Go To works at once unless the list is
      // empty.
      EnableWindow(GetDlgItem(dialog, IDC_OF_TYPE_GO_TO),
                   SendMessageA(list, LB_GETCOUNT, 0, 0) > 0);
      return TRUE;
    }
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // Room for eight lines with 4 pixels added to each: a font 12 pixels high without external
      // leading gives 8 * 16 = 128.
      measure->itemHeight = 8 * static_cast<UINT>(ItemHeight(dialog, Shell().fonts.small9, 4));
      return TRUE;
    }
    case WM_DRAWITEM:
      DrawExpenseItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CTLCOLORLISTBOX:
      // Colours the part of the box below the last item like the items themselves.
      return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_OF_TYPE_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE)
            EnableWindow(GetDlgItem(dialog, IDC_OF_TYPE_GO_TO), TRUE);
          return TRUE;
        case IDC_OF_TYPE_GO_TO: {
          HWND list = GetDlgItem(dialog, IDC_OF_TYPE_LIST);
          LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
          char text[32] = "";
          ExpenseRecord record{};
          // The tests run in this order because each needs the result of the one before: a
          // selection, its text, then the record at that position. If one fails, the dialog beeps
          // and stays open.
          if (index == LB_ERR ||
              SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text)) == LB_ERR ||
              Store()->ReadExpenseAt(&record, static_cast<std::int32_t>(std::atol(text))) != 1) {
            MessageBeep(0);
            return TRUE;
          }
          // The id is handed over rather than the position, because ShowExpenseTotals selects the
          // expense by id.
          g_totals.chosenId = record.id;
          EndDialog(dialog, IDOK);
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// "Total & type" ------------------------------------------------------------------------------

void ShowTotals(HWND dialog) {
  // The result is kept in g_totals because DrawTotalItem and OpenTypeList look sums up in it by
  // item place. Item i is type i, so the box must not sort.
  g_totals.totals = ComputeExpenseTotals(*Store(), Range());
  HWND list = GetDlgItem(dialog, IDC_TOTALS_LIST);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  std::vector<std::string> names = TypeNames();
  for (std::size_t i = 0; i < names.size() && i < kExpenseTypeCapacity; ++i) {
    char text[64];
    // Name and sum share one item text, split by a line feed, such as "Hotel" and "120.00";
    // DrawTotalItem separates them again. Its buffer also has 64 bytes, so a text cut here still
    // fits there.
    std::snprintf(text, sizeof text, "%s\n%.2f", names[i].c_str(), g_totals.totals.byType[i]);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SetDlgItemTextA(dialog, IDC_TOTALS_SUM, TotalText(g_totals.totals.all).c_str());
}

void ShowRange(HWND dialog) {
  SetDlgItemTextA(dialog, IDC_TOTALS_FROM_TEXT, ShortDate(g_totals.from).c_str());
  SetDlgItemTextA(dialog, IDC_TOTALS_TO_TEXT, ShortDate(g_totals.to).c_str());
  // The check box means all dates, the reverse of rangeOn; the date buttons and texts are enabled
  // just while a range is on.
  CheckDlgButton(dialog, IDC_TOTALS_ALL, g_totals.rangeOn ? BST_UNCHECKED : BST_CHECKED);
  EnableItems(dialog, {IDC_TOTALS_FROM, IDC_TOTALS_FROM_TEXT, IDC_TOTALS_TO, IDC_TOTALS_TO_TEXT},
              g_totals.rangeOn);
}

// The dialog's right edge on the side bar's second Expenses button, its top at that button's
// bottom.
void PlaceBySidebar(HWND dialog) {
  HWND button = InstalledHooks<ExpensesButtonHooks>().getExpensesSidebarButton();
  // Without a visible button there is nothing to align to, and the dialog stays where it was
  // created.
  if (!button || !IsWindowVisible(button)) return;
  RECT anchor, own;
  GetWindowRect(button, &anchor);
  GetWindowRect(dialog, &own);
  // The left edge is the button's right edge less the dialog's width: a button ending at 800 and a
  // dialog 300 wide give 500.
  SetWindowPos(dialog, nullptr, anchor.right - (own.right - own.left), anchor.bottom, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
}

void DrawTotalItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1)) return;
  char text[64] = "";
  SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text));
  std::string whole = text;
  std::size_t split = whole.find('\n');
  std::string name = whole.substr(0, split);
  // A text without a line feed counts as a name alone, with an empty sum.
  std::string total = split == std::string::npos ? "" : whole.substr(split + 1);
  // Types with a sum of zero are drawn grey. OpenTypeList makes the same test, so a grey item does
  // not open.
  bool zero = item.itemID < kExpenseTypeCapacity && g_totals.totals.byType[item.itemID] == 0;
  FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HGDIOBJ old = SelectObject(item.hDC, g_totals.itemFont);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, zero ? GetSysColor(COLOR_BTNSHADOW) : RGB(0, 0, 0));
  RECT text_rect = item.rcItem;
  InflateRect(&text_rect, -3, 0);
  DrawTextA(item.hDC, name.c_str(), -1, &text_rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  DrawTextA(item.hDC, total.c_str(), -1, &text_rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  SelectObject(item.hDC, old);
  if (item.itemState & (ODS_SELECTED | ODS_FOCUS)) {
    RECT inverted = item.rcItem;
    // Leaves the lowest pixel row out, so a white line stays between the inverted item and the
    // next one.
    inverted.bottom -= 1;
    InvertRect(item.hDC, &inverted);
  }
}

void OpenTypeList(HWND dialog) {
  LRESULT index = SendDlgItemMessageA(dialog, IDC_TOTALS_LIST, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR || index >= kExpenseTypeCapacity || g_totals.totals.byType[index] == 0)
    return;
  // Must be set before the dialog starts, because ExpensesOfTypeProc reads it while handling
  // WM_INITDIALOG.
  g_totals.chosenType = static_cast<int>(index);
  if (DialogBoxParamA(Shell().instance, MAKEINTRESOURCEA(IDD_EXPENSES_OF_TYPE), dialog,
                      ExpensesOfTypeProc, 0) == IDOK) {
    // Passes the choice up one level: this result tells ShowExpenseTotals that chosenId is valid.
    EndDialog(dialog, kExpenseChosenInList);
  }
}

void PickTotalsDate(HWND dialog, bool from) {
  RECT button;
  GetWindowRect(GetDlgItem(dialog, IDC_TOTALS_FROM), &button);
  // Both places are measured from the From button. If it spans 300 to 320, the picker's y is 180
  // for the from date and 200 for the to date.
  int y = (from ? button.top : button.bottom) - kPickerHeight;
  if (PickRangeDate(dialog, &g_totals.from, &g_totals.to, from, button.right, y)) {
    ShowRange(dialog);
    ShowTotals(dialog);
  }
  SetFocus(dialog);
}

INT_PTR CALLBACK ExpenseTotalsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      PlaceBySidebar(dialog);
      if (!g_totals.initialised) {
        g_totals.initialised = true;
        g_totals.from = g_totals.to = Today();
        g_totals.rangeOn = false;
      }
      ShowRange(dialog);
      ShowTotals(dialog);
      return TRUE;
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      measure->itemHeight = static_cast<UINT>(ItemHeight(dialog, g_totals.itemFont, 2));
      return TRUE;
    }
    case WM_DRAWITEM:
      DrawTotalItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_TOTALS_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE) OpenTypeList(dialog);
          return TRUE;
        case IDC_TOTALS_ALL:
          // Reads the state after the click, so the control has to be a check box that toggles
          // itself.
          g_totals.rangeOn = IsDlgButtonChecked(dialog, IDC_TOTALS_ALL) != BST_CHECKED;
          ShowRange(dialog);
          ShowTotals(dialog);
          return TRUE;
        case IDC_TOTALS_FROM:
        case IDC_TOTALS_TO:
          PickTotalsDate(dialog, LOWORD(wParam) == IDC_TOTALS_FROM);
          return TRUE;
        case IDC_TOTALS_TYPES:
          ShowExpensesOptionsDialog(dialog);
          // Types may have been renamed, moved or deleted, so both the names and the sums are
          // loaded again.
          ShowTotals(dialog);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// "Expense Report" ----------------------------------------------------------------------------

struct ReportDialogState {
  // Belongs to the caller of ShowExpenseReport. The dates below are working values that only
  // MakeExpenseReport writes back to it.
  ReportHeader* header = nullptr;
  Date from, to;
  // Set when the user is sent to the Reports view, and used up by the next call that has a header.
  bool cameFromExpenses = false;
};
ReportDialogState g_report;

void ShowReportDates(HWND dialog) {
  SetDlgItemTextA(dialog, IDC_EXPREP_FROM_TEXT, ShortDate(g_report.from).c_str());
  SetDlgItemTextA(dialog, IDC_EXPREP_TO_TEXT, ShortDate(g_report.to).c_str());
}

// Make needs either all types or one chosen type. Disabling the list does not clear its selection,
// so unticking the box brings the earlier choice back.
void ApplyAllTypes(HWND dialog) {
  bool all = IsDlgButtonChecked(dialog, IDC_EXPREP_ALL) == BST_CHECKED;
  EnableWindow(GetDlgItem(dialog, IDC_EXPREP_TYPES), !all);
  bool typeChosen = SendDlgItemMessageA(dialog, IDC_EXPREP_TYPES, LB_GETCURSEL, 0, 0) != LB_ERR;
  EnableWindow(GetDlgItem(dialog, IDC_EXPREP_MAKE), all || typeChosen);
}

void MakeExpenseReport(HWND dialog) {
  ReportHeader& h = *g_report.header;
  char path[kReportPathSize] = "";
  GetReportFilePath(kReportExpenses, path);
  bool all = IsDlgButtonChecked(dialog, IDC_EXPREP_ALL) == BST_CHECKED;
  LRESULT type = SendDlgItemMessageA(dialog, IDC_EXPREP_TYPES, LB_GETCURSEL, 0, 0);
  SetExpenseReportType(&h, all || type == LB_ERR ? kAllTypes : static_cast<int>(type));
  // The header gets its type and range before WriteExpenseReport, which receives it together with
  // the path.
  h.fromYear = g_report.from.year, h.fromMonth = g_report.from.month, h.fromDay = g_report.from.day;
  h.toYear = g_report.to.year, h.toMonth = g_report.to.month, h.toDay = g_report.to.day;
  if (Store()) WriteExpenseReport(*Store(), path, &h, TypeNames(), FormatShortDate);
  EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK ExpenseReportProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  // Bound at every message, including those that arrive before WM_INITDIALOG, so g_report.header
  // must be set before the dialog is created.
  ReportHeader& h = *g_report.header;
  switch (message) {
    case WM_INITDIALOG: {
      HWND list = GetDlgItem(dialog, IDC_EXPREP_TYPES);
      for (const std::string& name : TypeNames())
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
      g_report.from = {h.fromYear, h.fromMonth, h.fromDay};
      g_report.to = {h.toYear, h.toMonth, h.toDay};
      ShowReportDates(dialog);
      int type = GetExpenseReportType(h);
      if (type == kAllTypes) {
        CheckDlgButton(dialog, IDC_EXPREP_ALL, BST_CHECKED);
      } else {
        // A type place beyond the list selects nothing, and ApplyAllTypes below then disables
        // Make.
        SendMessageA(list, LB_SETCURSEL, type, 0);
      }
      // Comes last because it reads the check box and the selection set just above.
      ApplyAllTypes(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_EXPREP_TODAY:
          g_report.from = g_report.to = Today();
          ShowReportDates(dialog);
          return TRUE;
        case IDC_EXPREP_MONTH: {
          Date today = Today();
          g_report.from = {today.year, today.month, 1};
          // The last day follows the month's length: in February 2024 the range runs from the 1st
          // to the 29th.
          g_report.to = {today.year, today.month, GetDaysInMonth(today.year, today.month)};
          ShowReportDates(dialog);
          return TRUE;
        }
        case IDC_EXPREP_YEAR: {
          Date today = Today();
          g_report.from = {today.year, 1, 1};
          g_report.to = {today.year, 12, 31};
          ShowReportDates(dialog);
          return TRUE;
        }
        case IDC_EXPREP_FROM:
        case IDC_EXPREP_TO:
          if (PickRangeDate(dialog, &g_report.from, &g_report.to, LOWORD(wParam) == IDC_EXPREP_FROM,
                            0, 0))
            ShowReportDates(dialog);
          return TRUE;
        case IDC_EXPREP_ALL:
          ApplyAllTypes(dialog);
          return TRUE;
        case IDC_EXPREP_TYPES:
          if (HIWORD(wParam) == LBN_SELCHANGE)
            EnableWindow(GetDlgItem(dialog, IDC_EXPREP_MAKE), TRUE);
          return TRUE;
        case IDC_EXPREP_MAKE:
          MakeExpenseReport(dialog);
          return TRUE;
        case IDOK:
          // Gives the same result as Make but writes no report and leaves the header unchanged.
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// Plays the zoom animation over the screen area of the MDI client; without such a window it does
// nothing.
void ZoomToMdiClient() {
  if (!Shell().mdiClient) return;
  RECT client;
  GetWindowRect(Shell().mdiClient, &client);
  AnimateZoomRect(client, client.left, client.top, client.right);
}

}  // namespace

int ShowExpenseTotals(HWND parent) {
  if (!Store()) return 0;
  // Created before the dialog because WM_MEASUREITEM, which measures this font, can arrive before
  // WM_INITDIALOG. It is deleted once the dialog has closed and no item can be drawn with it.
  g_totals.itemFont =
      CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, "MS Sans Serif");
  auto result = static_cast<int>(DialogBoxParamA(
      Shell().instance, MAKEINTRESOURCEA(IDD_EXPENSE_TOTALS), parent, ExpenseTotalsProc, 0));
  DeleteObject(g_totals.itemFont);
  g_totals.itemFont = nullptr;
  if (result != kExpenseChosenInList) return result;
  // The expense is selected before the view is refreshed, so the refresh finds it as the current
  // one.
  Store()->SelectExpenseById(g_totals.chosenId);
  RefreshExpensesView();
  return 1;
}

int ShowExpenseReport(HWND parent, ReportHeader* header) {
  if (!header) {
    ZoomToMdiClient();
    // Sent, not posted, so the frame has handled the section command before the window slot is
    // read below.
    if (Shell().frame) SendMessageA(Shell().frame, WM_COMMAND, kSectionReports, 0);
    HWND reports = GetSectionWindowSlot(kSectionReports);
    if (!reports) return 0;
    HWND kinds = GetDlgItem(reports, kReportsKindList);
    SendMessageA(kinds, CB_SETCURSEL, kExpensesKindPosition, 0);
    // A selection set by the program raises no CBN_SELCHANGE, so the notification is sent by hand
    // to let the Reports view react to the new kind.
    SendMessageA(reports, WM_COMMAND, MAKEWPARAM(kReportsKindList, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(kinds));
    // Posted, so it is handled after this function has gone on to set cameFromExpenses, and not in
    // the middle of this call.
    PostMessageA(reports, WM_COMMAND, kReportsParameters, 0);
    g_report.cameFromExpenses = true;
    return 0;
  }
  g_report.header = header;
  INT_PTR result = DialogBoxParamA(Shell().instance, MAKEINTRESOURCEA(IDD_EXPENSE_REPORT), parent,
                                   ExpenseReportProc, 0);
  // The note is copied and cleared before the first return. Otherwise a later report opened from
  // the Reports view itself could end with a jump to Expenses.
  bool came = g_report.cameFromExpenses;
  g_report.cameFromExpenses = false;
  if (result == IDOK) return 1;
  // The report was not completed, so a user who came from Expenses is taken back there; one who
  // started in Reports stays.
  if (came) {
    ZoomToMdiClient();
    if (Shell().frame) SendMessageA(Shell().frame, WM_COMMAND, kSectionExpenses, 0);
  }
  return 0;
}
