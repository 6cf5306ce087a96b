// The city list ("Edit Cities"), the chooser of one city ("Select a Different City") and the
// facts of one city ("Facts About").
#include "globe/city_tables.h"
#include "globe/ui/city_dialog_helpers.h"
#include "globe/ui/city_dialogs.h"
#include "globe/ui/globe_ids.h"

namespace {

enum class ListKind : LPARAM { kEdit = 1, kChoose = 2 };

ListKind KindOf(HWND dialog) {
  return static_cast<ListKind>(GetWindowLongPtrA(dialog, DWLP_USER));
}

// The current city follows the list's selection: the entry's own city index decides, so
// that of two cities of one name the chosen one becomes current.
void FollowSelection(HWND dialog) {
  int city = GetSelectedCity(GetDlgItem(dialog, IDC_CITY_LIST));
  SetCurrentCity(city);
  if (city < 0) {
    if (KindOf(dialog) == ListKind::kEdit) EnableWindow(GetDlgItem(dialog, IDC_CITY_EDIT), FALSE);
    return;
  }
  if (KindOf(dialog) == ListKind::kEdit) EnableWindow(GetDlgItem(dialog, IDC_CITY_EDIT), TRUE);
  ShowCityFacts(dialog, city);
}

// Refills the list for the chosen country and selects the entry of the city (the first entry
// when the city is not listed).
void Refill(HWND dialog, int select) {
  HWND list = GetDlgItem(dialog, IDC_CITY_LIST);
  FillCityList(list, GetFilterCountry(dialog), -1);
  ShowCityFacts(dialog, -1);
  int entry = 0;
  int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    if (SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0) == select) entry = i;
  }
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(entry), 0);
  FollowSelection(dialog);
}

void EditCurrentCity(HWND dialog) {
  int city = GetCurrentCity();
  if (city < 0) return;
  if (ShowCityEditDialog(city, dialog) == IDOK) Refill(dialog, city);
}

INT_PTR CALLBACK CityListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      FillCountryFilter(dialog);
      Refill(dialog, -1);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_CITY_COUNTRY:
          if (HIWORD(wParam) == CBN_SELCHANGE) Refill(dialog, -1);
          return TRUE;
        case IDC_CITY_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE) FollowSelection(dialog);
          if (HIWORD(wParam) == LBN_DBLCLK && KindOf(dialog) == ListKind::kEdit) {
            EditCurrentCity(dialog);
          }
          return TRUE;
        case IDC_CITY_EDIT:
          if (KindOf(dialog) == ListKind::kEdit) EditCurrentCity(dialog);
          return TRUE;
        case IDOK:
          EndDialog(dialog, KindOf(dialog) == ListKind::kEdit ? IDOK : GetCurrentCity());
          return TRUE;
        case IDCANCEL:
          SetCurrentCity(-1);
          EndDialog(dialog, KindOf(dialog) == ListKind::kEdit ? 0 : -1);
          return TRUE;
        case IDC_CITY_HELP:
          OpenCityHelp(dialog,
                       KindOf(dialog) == ListKind::kEdit ? IDS_HELP_CITY_LIST : IDS_HELP_ONE_CITY);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

INT_PTR CALLBACK CityInfoProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      ShowCityFacts(dialog, GetCurrentCity());
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case IDC_CITY_HELP:
          OpenCityHelp(dialog, IDS_HELP_CITY_LIST);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

INT_PTR ShowCitySelectDialog(HWND owner) {
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), kCityListDialog, owner, CityListProc,
                                   static_cast<LPARAM>(ListKind::kEdit));
  NormalizeCities();
  return result;
}

int PickCity(int city, HWND owner) {
  (void)city;  // the list starts at its first entry whatever city was passed
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), kOneCityDialog, owner, CityListProc,
                                   static_cast<LPARAM>(ListKind::kChoose));
  return result < 0 || !GetCity(static_cast<int>(result)) ? -1 : static_cast<int>(result);
}

INT_PTR ShowCityInfoDialog(int city, HWND owner) {
  SetCurrentCity(city);
  return DialogBoxParamA(GetModuleHandleA(nullptr), kCityInfoDialog, owner, CityInfoProc, 0);
}
