// "Search History": finds the shown contact's entries by a text in their type or details and
// lets the user open one.
#include <string>
#include <vector>

#include "address/history_search.h"
#include "address/ui/history_dialog_ids.h"
#include "address/ui/history_dialogs.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/startup_window.h"

namespace {

// Runs a modal search dialog over the history entries and leaves the unique id of the chosen one
// for the caller. FindNow fills g_found and the list box together, and each row's item data holds
// its index in g_found. EditChosen follows that index back to the record, stores its id in
// g_searchResult and ends the dialog. The id outlives the dialog, so a caller runs
// ShowSearchHistoryDialog first and reads GetHistorySearchResult after it returns 1.
constexpr int kTextLimit = 254;

std::vector<HistoryRecord> g_found;  // the results of one run of the dialog
// Stays -1 unless an entry is chosen.
std::int32_t g_searchResult = -1;

HWND FoundList(HWND dialog) {
  return GetDlgItem(dialog, IDC_HISTORY_FIND_LIST);
}

void InitSearchDialog(HWND dialog) {
  g_found.clear();
  SendDlgItemMessageA(dialog, IDC_HISTORY_FIND_TEXT, EM_LIMITTEXT, kTextLimit, 0);
  EnableItem(dialog, IDOK, false);
  EnableItem(dialog, IDC_HISTORY_FIND_EDIT, false);
  ShowWindow(GetDlgItem(dialog, IDC_HISTORY_FIND_DONE), SW_HIDE);
}

// The list's widest line sets how far it scrolls sideways.
void FitListWidth(HWND dialog, const std::vector<std::string>& lines) {
  // A fresh device context carries the system font, so the list's own font is selected before
  // measuring; otherwise the widths would not match the drawn rows.
  HDC dc = GetDC(FoundList(dialog));
  HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(FoundList(dialog), WM_GETFONT, 0, 0)));
  int widest = 0;
  for (const std::string& line : lines) {
    SIZE size{};
    GetTextExtentPoint32A(dc, line.c_str(), static_cast<int>(line.size()), &size);
    if (size.cx > widest) widest = size.cx;
  }
  SelectObject(dc, old);
  ReleaseDC(FoundList(dialog), dc);
  // Leaves 8 pixels of room after the longest line: 300 wide gives an extent of 308. With no lines
  // the extent drops to 8, which undoes the width of an earlier search.
  SendMessageA(FoundList(dialog), LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 8), 0);
}

void FindNow(HWND dialog) {
  char text[kTextLimit + 1] = "";
  GetDlgItemTextA(dialog, IDC_HISTORY_FIND_TEXT, text, sizeof text);
  if (text[0] == '\0') {
    ShowInfoById(dialog, IDS_HISTORY_SEARCH_EMPTY);
    return;
  }
  ShowWaitCursor();
  HWND list = FoundList(dialog);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  // Emptying the list also drops its selection, so there is nothing to edit until a new row is
  // picked.
  EnableItem(dialog, IDC_HISTORY_FIND_EDIT, false);
  // The search writes into a plain array, so the vector is first grown to the limit and then cut
  // to the number of records returned.
  g_found.assign(kHistorySearchLimit, HistoryRecord{});
  g_found.resize(static_cast<std::size_t>(
      SearchLoadedHistory(text, g_found.data(), static_cast<int>(g_found.size()))));
  std::vector<std::string> lines;
  for (const HistoryRecord& entry : g_found) lines.push_back(FormatHistorySearchLine(entry));
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LRESULT row =
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lines[i].c_str()));
    // Ties the row to its record by the position LB_ADDSTRING returned, so the two need not be in
    // the same order.
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(row), static_cast<LPARAM>(i));
  }
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  FitListWidth(dialog, lines);
  InvalidateRect(list, nullptr, TRUE);
  ShowWindow(GetDlgItem(dialog, IDC_HISTORY_FIND_DONE), SW_SHOW);
  RestoreCursor();
}

void EditChosen(HWND dialog) {
  const LRESULT row = SendMessageA(FoundList(dialog), LB_GETCURSEL, 0, 0);
  if (row == LB_ERR) return;
  const auto index =
      static_cast<std::size_t>(SendMessageA(FoundList(dialog), LB_GETITEMDATA, row, 0));
  if (index >= g_found.size()) return;
  g_searchResult = g_found[index].uniqueId;
  EndDialog(dialog, 1);
}

INT_PTR CALLBACK SearchHistoryProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      InitSearchDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_HISTORY_FIND_TEXT:
          if (HIWORD(wParam) != EN_CHANGE) return FALSE;
          EnableItem(dialog, IDOK,
                     GetWindowTextLengthA(GetDlgItem(dialog, IDC_HISTORY_FIND_TEXT)) > 0);
          // The shown results belong to the previous text once it is edited, so the finished
          // notice goes away until the next search.
          ShowWindow(GetDlgItem(dialog, IDC_HISTORY_FIND_DONE), SW_HIDE);
          return TRUE;
        case IDOK:
          // IDOK starts a search and keeps the dialog open; a chosen entry or Cancel closes it.
          FindNow(dialog);
          return TRUE;
        case IDC_HISTORY_FIND_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE) EnableItem(dialog, IDC_HISTORY_FIND_EDIT, true);
          if (HIWORD(wParam) == LBN_DBLCLK) EditChosen(dialog);
          return TRUE;
        case IDC_HISTORY_FIND_EDIT:
          EditChosen(dialog);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      // Assigning an empty vector gives the memory back, where clear() would keep the capacity.
      g_found = std::vector<HistoryRecord>();
      return FALSE;
  }
  return FALSE;
}

}  // namespace

int ShowSearchHistoryDialog(HWND owner) {
  // Forgets the choice of an earlier run, so a cancelled dialog reports -1.
  g_searchResult = -1;
  const INT_PTR chosen = DialogBoxParamA(
      GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_HISTORY_SEARCH), owner, SearchHistoryProc, 0);
  return chosen == 1 ? 1 : 0;
}

std::int32_t GetHistorySearchResult() {
  return g_searchResult;
}
