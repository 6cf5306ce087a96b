/*
 * Fills list boxes with the anniversary entries of a month or quarter and keeps them in step when
 * an anniversary is added or removed. The store is changed first and the list box after it, so a
 * refused store change leaves the display as it was.
 */
#include "store/sections/ui/anniversary_lists.h"

#include <string>
#include <vector>

#include "store/sections/ui/anniversary_lists_ids.h"

namespace {

// Adds the entries; false when the list refused one (the notice has been shown then).
bool AddEntries(HWND list, const std::vector<std::string>& entries, bool* noticeShown) {
  for (const std::string& entry : entries) {
    LRESULT added = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    if (added != LB_ERR && added != LB_ERRSPACE) continue;
    // The caller owns the flag, so several lists can share one notice; the beep still sounds for
    // each list that refuses an entry.
    if (!*noticeShown) {
      char text[256] = {};
      LoadStringA(GetModuleHandleA(nullptr), IDS_ANNIVERSARY_LIST_FULL, text, sizeof text);
      InstalledHooks<AnniversaryListHooks>().showNotice(list, text);
      *noticeShown = true;
    }
    MessageBeep(MB_OK);
    return false;
  }
  return true;
}

int Fill(HWND list, const std::vector<std::string>& entries, bool* noticeShown) {
  // Drawing is off while the list is emptied and refilled, which avoids flicker; it must be turned
  // on again before the repaint below.
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  AddEntries(list, entries, noticeShown);
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
  UpdateWindow(list);
  // The answer reflects the month's entries, not how many the list box accepted.
  return entries.empty() ? -1 : 1;
}

}  // namespace

void ShowAnniversaryListNotice(HWND list, const char* text) {
  MessageBoxA(GetParent(list), text, "Orvane", MB_OK | MB_ICONINFORMATION);
}

int FillAnniversaryMonthListBox(HWND list, int month, int year) {
  bool noticeShown = false;
  return Fill(list, AnniversaryMonthEntries(month, year), &noticeShown);
}

int FillAnniversaryQuarterLists(int firstMonth, HWND const lists[3], int year) {
  bool noticeShown = false;
  for (int i = 0; i < 3; ++i)
    Fill(lists[i], AnniversaryMonthEntries(firstMonth + i, year), &noticeShown);
  return 1;
}

int InsertAnniversaryIntoList(AnniversaryRecord* record, const char* text, std::int32_t textLength,
                              HWND list, int year) {
  if (InsertAnniversary(record, text, textLength) != 1) return -1;
  if (list) {
    std::string entry = MakeAnniversaryListText(*record, text, year);
    LRESULT index = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    // A negative index means the list refused the entry; the anniversary is stored all the same
    // and the answer stays 1.
    if (index >= 0) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
  return 1;
}

int UpdateAnniversaryLists(const AnniversaryRecord& record, int firstMonth, HWND const lists[3],
                           int year) {
  if (UpdateAnniversary(record) != 1) return -1;
  // With firstMonth 4, a record of May gives slot 1 and refills the second list; August gives 4
  // and no list is touched.
  int slot = record.month - firstMonth;
  if (lists && slot >= 0 && slot < 3) FillAnniversaryMonthListBox(lists[slot], record.month, year);
  return 1;
}
