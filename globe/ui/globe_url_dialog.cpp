/*
 * Runs a modal dialog that lists cities with a web address and opens the one chosen. FillList
 * builds the rows once, at WM_INITDIALOG, and ties each row to its city by storing the city's
 * index as item data. Typing moves the selection through FollowTypedText, while the Go button and
 * a double click both end in Go, which looks the address up afresh through EntryAddress. The list
 * is owner drawn, so DrawEntry paints each row from the text the list holds. The OK button is
 * enabled only once there is a selection to act on.
 */
#include "globe/ui/globe_url_dialog.h"

#include <cstdio>
#include <string>
#include <vector>

#include "globe/city_clocks.h"
#include "globe/city_tables.h"
#include "globe/city_web_address.h"
#include "globe/ui/globe_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/shell_services.h"
#include "shell/common/ui/text_resources.h"

namespace {

constexpr char kProgramHelpFile[] = "Orvane.hlp";
constexpr int kMarkWidth = 12;

// The address an entry opens: the list keeps the city's index as the entry's data.
std::string EntryAddress(HWND list, int entry) {
  // LB_ERR becomes a null record here, so a failed lookup ends in the same empty string as a city
  // without an address, and Go then opens nothing.
  LRESULT city = SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(entry), 0);
  const CityRecord* record = city == LB_ERR ? nullptr : GetCity(static_cast<int>(city));
  char address[261];
  if (!record || !FindCityWebAddress(*record, address, sizeof address)) return "";
  return address;
}

// Cities without an address are skipped, so row numbers and city indexes drift apart: if city 0
// has none, city 1 lands in row 0. That is why the index travels as item data.
void FillList(HWND list) {
  for (int i = 0; i < GetCityCount(); ++i) {
    const CityRecord* city = GetCity(i);
    char address[261];
    if (!FindCityWebAddress(*city, address, sizeof address)) continue;
    char name[64];
    // The name is read up to its field size at most, so a name that fills the whole field without
    // a terminating zero is still read correctly.
    std::string full(city->name, strnlen(city->name, sizeof city->name));
    CopyShortCityName(full.c_str(), name, sizeof name);
    char text[340];
    std::snprintf(text, sizeof text, "%s - %s", name, address);
    LRESULT entry = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    // LB_ADDSTRING returns the row the text landed in, which in a sorting list need not be the
    // last one; a negative result means that the row was not added and there is nothing to tag.
    if (entry >= 0) SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(entry), i);
  }
}

// Selects the first entry not below the typed text (case-insensitive), else the last one.
void FollowTypedText(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_URL_LIST);
  char typed[128] = {};
  GetDlgItemTextA(dialog, IDC_URL_EDIT, typed, sizeof typed);
  int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  // Empty text or an empty list clears the selection (-1 does that) and disables OK, so Go has no
  // stale row to open.
  if (typed[0] == '\0' || count <= 0) {
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
    return;
  }
  // The last row is the fallback. With rows starting "Athens" and "Berlin", typing "b" skips
  // Athens and stops at Berlin, while "z" runs off the end and keeps Berlin.
  int chosen = count - 1;
  for (int i = 0; i < count; ++i) {
    char text[340] = {};
    // LB_GETTEXT takes no buffer size, so the length is asked first; a row of 340 or more
    // characters would leave no room for the terminating zero.
    if (SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >=
        static_cast<LRESULT>(sizeof text))
      continue;
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    if (lstrcmpiA(text, typed) >= 0) {
      chosen = i;
      break;
    }
  }
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
  // LB_SETCURSEL sends no LBN_SELCHANGE to the dialog, so the button has to be enabled here as
  // well.
  EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
}

void Go(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_URL_LIST);
  LRESULT entry = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (entry == LB_ERR) return;
  std::string address = EntryAddress(list, static_cast<int>(entry));
  if (!address.empty()) OpenWebAddress(address.c_str());
}

void DrawEntry(const DRAWITEMSTRUCT& item) {
  // An item number of -1 means that the list is empty and there is no row to paint.
  if (item.itemID == static_cast<UINT>(-1)) return;
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (HBITMAP mark = LoadBitmapPicture(GetModuleHandleA(nullptr), kUrlItemBitmap)) {
    DrawBitmap(item.hDC, mark, item.rcItem.left + 2, item.rcItem.top + 1);
    DeleteGdiObject(mark);
  }
  char text[340] = {};
  SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT box = item.rcItem;
  // The text starts 18 pixels in: 2 before the mark, 12 for the mark and 4 between the two.
  box.left += kMarkWidth + 6;
  DrawTextA(item.hDC, text, -1, &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

INT_PTR CALLBACK UrlDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      FillList(GetDlgItem(dialog, IDC_URL_LIST));
      EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
      return TRUE;
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 15;
      return TRUE;
    case WM_DRAWITEM:
      DrawEntry(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_URL_EDIT:
          if (HIWORD(wParam) == EN_CHANGE) FollowTypedText(dialog);
          return TRUE;
        case IDC_URL_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
          } else if (HIWORD(wParam) == LBN_DBLCLK) {
            EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
            Go(dialog);
          }
          return TRUE;
        case IDOK:
          Go(dialog);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        case IDC_URL_HELP: {
          // The key stays in a named string so that its characters outlive the OpenHelpTopic call
          // that receives their address.
          std::string key = LoadTextString(IDS_GLOBE_HELP_URL);
          OpenHelpTopic(dialog, kProgramHelpFile, HELP_KEY,
                        reinterpret_cast<ULONG_PTR>(key.c_str()));
          return TRUE;
        }
      }
      break;
  }
  return FALSE;
}

}  // namespace

void ShowUrlDialog(HWND owner) {
  DialogBoxParamA(GetModuleHandleA(nullptr), kUrlDialog, owner, UrlDialogProc, 0);
}
