/*
 * Runs a modal search for contacts: the typed text is looked up, the hits fill an owner-drawn
 * list, and the dialog ends with the line the user picked. The list holds nothing but text, so a
 * hit travels as one formatted line that is parsed again both to draw it and to find out which
 * contact was chosen. The choice reaches the caller through g_result, which is set only while the
 * dialog is open, so just one such dialog can run at a time. SearchNotesFlag is likewise raised
 * only for the length of one search.
 */
#include "address/ui/address_search_dialog.h"

#include <cstring>
#include <optional>
#include <unordered_set>
#include <vector>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/address_list.h"
#include "address/address_search.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "address/ui/contact_dialog_ids.h"
#include "shell/common/text_utils.h"
#include "shell/frame/ui/startup_window.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/sections/attached_note_store.h"

namespace {

constexpr int kFindTextLimit = 79;
constexpr int kSearchReadLimit = 1000;
constexpr int kLabelIndent = 5;
constexpr int kGroupGap = 3;

// Points to the record of ShowAddressSearchDialog's caller and is not owned here. It may be null;
// EndWithChoice then ends the dialog as if nothing had been chosen.
AddressRecord* g_result = nullptr;

// The result line of a contact with its group's name; none when the group cannot be read.
void AddSearchResultLine(std::vector<std::string>* lines, const AddressRecord& contact) {
  AddressGroup group{};
  // Records count groups from 1 and GetAddressGroup from 0: group 4 is read at index 3.
  if (GetAddressGroup(contact.group - 1, &group) != 1) return;
  lines->push_back(FormatSearchResultLine(contact, std::string(FixedTextView(group.name))));
}

// Gathers all lines before adding the first, so that the list box can be told their number and
// total size in advance.
void RunAddressSearch(HWND dialog, const char* text) {
  HWND list = GetDlgItem(dialog, IDC_ADDRESS_FIND_LIST);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  ShowWaitCursor();
  // The notes that hold the text are found in one pass, when the search first asks.
  std::optional<std::unordered_set<std::uint64_t>> holders;
  auto noteHolds = [&holders](const AddressRecord& record, const std::string& lowered) {
    // Only the first call's text goes into building the set; later calls just look up the
    // contact's record ids. This relies on one search having one text, and the set ends with the
    // search.
    if (!holders) holders = AttachedNoteOwnersHolding(kSectionAddressBook, lowered.c_str());
    return holders->count(AttachedNoteOwner(static_cast<std::uint32_t>(record.stamp.recordIdLow),
                                            record.stamp.recordIdHigh)) > 0;
  };
  std::vector<std::string> lines;
  SearchAddressesForDialog(
      text, [&lines](const AddressRecord& r) { AddSearchResultLine(&lines, r); }, noteHolds);
  std::size_t bytes = 0;
  // One byte more per line for its terminating zero: lines of 20 and 30 characters ask for 52
  // bytes.
  for (const std::string& line : lines) bytes += line.size() + 1;
  // Redrawing is off while lines are added, so the list does not repaint for each one. Switching
  // it on again does not repaint what was missed, hence the InvalidateRect below.
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_INITSTORAGE, lines.size(), bytes);
  for (const std::string& line : lines)
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
  RestoreCursor();
}

void EnableFindButton(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, IDOK),
               GetWindowTextLengthA(GetDlgItem(dialog, IDC_ADDRESS_FIND_TEXT)) > 0);
}

void FindNow(HWND dialog) {
  std::vector<char> text(kSearchReadLimit + 1, '\0');
  // The limit passed includes the terminating zero, so up to 999 characters are read. Typing is
  // already held to 79 by InitSearchDialog.
  GetDlgItemTextA(dialog, IDC_ADDRESS_FIND_TEXT, text.data(), kSearchReadLimit);
  if (text[0] == '\0') return;
  // The check box is read afresh for each search, and the flag is cleared right after it so that
  // it does not stay set for later ones.
  SearchNotesFlag = IsDlgButtonChecked(dialog, IDC_ADDRESS_FIND_NOTES) == BST_CHECKED ? 1 : 0;
  RunAddressSearch(dialog, text.data());
  SearchNotesFlag = 0;
  ShowWindow(GetDlgItem(dialog, IDC_ADDRESS_FIND_DONE), SW_SHOW);
}

void EndWithChoice(HWND dialog, int choice) {
  HWND list = GetDlgItem(dialog, IDC_ADDRESS_FIND_LIST);
  const LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  // Go To and Edit stay enabled when a new search empties the list, so there may be no selection
  // here; the dialog then stays open.
  if (index == LB_ERR) return;
  // LB_GETTEXTLEN does not count the terminating zero that LB_GETTEXT writes, hence the extra
  // byte.
  std::vector<char> line(static_cast<std::size_t>(SendMessageA(list, LB_GETTEXTLEN, index, 0)) + 1,
                         '\0');
  SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(line.data()));
  std::int32_t id = -1;
  std::string group, label;
  ParseSearchResultLine(line.data(), &id, &group, &label);
  if (!g_result) {
    EndDialog(dialog, kAddressSearchNone);
    return;
  }
  g_result->uniqueId = id;
  // The line carries the group's name and not its number, so the number is looked up by name.
  g_result->group = static_cast<std::uint8_t>(GetGroupFilterByName(group));
  EndDialog(dialog, choice);
}

void DrawListItem(const DRAWITEMSTRUCT* draw) {
  // Windows passes -1 as the item when the list is empty and there is no line to draw.
  if (draw->itemID == static_cast<UINT>(-1)) return;
  const bool selected = (draw->itemState & ODS_SELECTED) != 0;
  const bool whole = (draw->itemAction & ODA_DRAWENTIRE) != 0;
  const bool changed = (draw->itemAction & ODA_SELECT) != 0;
  // A change of focus alone is passed over, as no focus rectangle is drawn.
  if (!whole && !changed) return;
  const LRESULT length = SendMessageA(draw->hwndItem, LB_GETTEXTLEN, draw->itemID, 0);
  if (length == LB_ERR) return;
  std::vector<char> line(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(draw->hwndItem, LB_GETTEXT, draw->itemID, reinterpret_cast<LPARAM>(line.data()));
  DrawSearchResultItem(draw->hDC, draw->rcItem, line.data(), selected);
}

void InitSearchDialog(HWND dialog) {
  SendDlgItemMessageA(dialog, IDC_ADDRESS_FIND_TEXT, EM_LIMITTEXT, kFindTextLimit, 0);
  EnableFindButton(dialog);
  // Both stay disabled until the first LBN_SELCHANGE from the list.
  EnableWindow(GetDlgItem(dialog, IDC_ADDRESS_FIND_GO_TO), FALSE);
  EnableWindow(GetDlgItem(dialog, IDC_ADDRESS_FIND_EDIT), FALSE);
  ShowWindow(GetDlgItem(dialog, IDC_ADDRESS_FIND_DONE), SW_HIDE);
}

INT_PTR CALLBACK AddressSearchProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitSearchDialog(dialog);
      return TRUE;
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      HDC dc = GetDC(dialog);
      HGDIOBJ old =
          SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
      TEXTMETRICA metrics{};
      GetTextMetricsA(dc, &metrics);
      SelectObject(dc, old);
      ReleaseDC(dialog, dc);
      measure->itemHeight = static_cast<UINT>(metrics.tmHeight + 4);
      return TRUE;
    }
    case WM_DRAWITEM:
      if (wParam != IDC_ADDRESS_FIND_LIST) return FALSE;
      DrawListItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          FindNow(dialog);
          return TRUE;
        case IDC_ADDRESS_FIND_TEXT:
          if (HIWORD(wParam) != EN_CHANGE) return FALSE;
          EnableFindButton(dialog);
          // The mark belongs to the last search; once the text changes it no longer applies.
          ShowWindow(GetDlgItem(dialog, IDC_ADDRESS_FIND_DONE), SW_HIDE);
          return TRUE;
        case IDC_ADDRESS_FIND_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            EnableWindow(GetDlgItem(dialog, IDC_ADDRESS_FIND_GO_TO), TRUE);
            EnableWindow(GetDlgItem(dialog, IDC_ADDRESS_FIND_EDIT), TRUE);
          } else if (HIWORD(wParam) == LBN_DBLCLK) {
            // Posted, so that the list box finishes handling the double click before the dialog
            // ends.
            PostMessageA(dialog, WM_COMMAND, IDC_ADDRESS_FIND_GO_TO, 0);
          }
          return TRUE;
        case IDC_ADDRESS_FIND_GO_TO:
          EndWithChoice(dialog, kAddressSearchGoTo);
          return TRUE;
        case IDC_ADDRESS_FIND_EDIT:
          EndWithChoice(dialog, kAddressSearchEdit);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, kAddressSearchNone);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// DT_NOPREFIX shows an ampersand in a name as it is instead of underlining the next letter. Text
// too wide for the cell ends in an ellipsis.
void DrawCellText(HDC dc, const std::string& text, RECT cell) {
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &cell,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

}  // namespace

int ShowAddressSearchDialog(HWND parent, AddressRecord* result) {
  g_result = result;
  const INT_PTR chosen =
      DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ADDRESS_SEARCH), parent,
                      AddressSearchProc, 0);
  g_result = nullptr;
  SearchNotesFlag = 0;
  // Maps any other result to "none", including the -1 that DialogBoxParamA returns when the dialog
  // cannot be created.
  return chosen == kAddressSearchGoTo || chosen == kAddressSearchEdit ? static_cast<int>(chosen)
                                                                      : kAddressSearchNone;
}

void DrawSearchResultItem(HDC dc, const RECT& rect, const std::string& line, bool selected) {
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldText =
      SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  // Filled before the line is parsed, so a line that cannot be parsed or has no group shows as an
  // empty row.
  FillRect(dc, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  std::int32_t id = 0;
  std::string group, label;
  if (ParseSearchResultLine(line, &id, &group, &label) && !group.empty()) {
    // The columns divide at two thirds of the right edge, with the fraction cut off: a right edge
    // of 300 gives 200, so the label runs from left + 5 to 200 and the group from 203 to 300.
    const int split = static_cast<int>(rect.right / 1.5);
    if (!label.empty())
      DrawCellText(dc, label, {rect.left + kLabelIndent, rect.top, split, rect.bottom});
    DrawCellText(dc, group, {split + kGroupGap, rect.top, rect.right, rect.bottom});
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveToEx(dc, split, rect.top, nullptr);
    LineTo(dc, split, rect.bottom);
    MoveToEx(dc, rect.left, rect.bottom - 1, nullptr);
    LineTo(dc, rect.right, rect.bottom - 1);
    // The pen must be out of the context before it is deleted.
    SelectObject(dc, oldPen);
    DeleteObject(pen);
  }
  SetTextColor(dc, oldText);
  SetBkMode(dc, oldMode);
}
