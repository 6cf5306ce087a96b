// "Cities on Globe": the cities not shown of the chosen country on the left, every city shown
// on the right; ">" and "<" move the selected ones across. Cancel puts the flags back.
#include <vector>

#include "globe/city_tables.h"
#include "globe/ui/city_dialog_helpers.h"
#include "globe/ui/city_dialogs.h"
#include "globe/ui/globe_ids.h"

namespace {

// The shown flags at opening, one per city at its table index. Cancel relies on the table keeping
// its order while the dialog is open.
std::vector<std::int32_t> g_remembered;

void Refill(HWND dialog) {
  // The country filter applies to the left list; the right one passes -1 and so lists the shown
  // cities of all countries.
  FillCityList(GetDlgItem(dialog, IDC_SHOW_HIDDEN), GetFilterCountry(dialog), 0);
  FillCityList(GetDlgItem(dialog, IDC_SHOW_SHOWN), -1, 1);
}

// Sets the shown flag of every selected city of the list.
void Move(HWND dialog, int control, int shown) {
  HWND list = GetDlgItem(dialog, control);
  int count = static_cast<int>(SendMessageA(list, LB_GETSELCOUNT, 0, 0));
  // Zero means nothing is selected, and LB_ERR is negative; both would make the array size below
  // useless.
  if (count <= 0) return;
  std::vector<int> entries(static_cast<std::size_t>(count));
  // The count is replaced by the number of entries really copied; an error makes it negative and
  // the loop does not run.
  count = static_cast<int>(SendMessageA(list, LB_GETSELITEMS, static_cast<WPARAM>(count),
                                        reinterpret_cast<LPARAM>(entries.data())));
  for (int i = 0; i < count; ++i) {
    LRESULT city = SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(entries[i]), 0);
    if (CityRecord* record = GetCity(static_cast<int>(city))) record->shown = shown;
  }
  // Refilled after the loop, since rebuilding the lists earlier would invalidate the entry numbers
  // still to be read.
  Refill(dialog);
}

INT_PTR CALLBACK CityShowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // The vector outlives the dialog, so flags from an earlier opening are dropped first.
      g_remembered.clear();
      for (int i = 0; i < GetCityCount(); ++i) g_remembered.push_back(GetCity(i)->shown);
      // The filter must have its selection before Refill reads the country from it.
      FillCountryFilter(dialog);
      Refill(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_CITY_COUNTRY:
          if (HIWORD(wParam) == CBN_SELCHANGE) {
            // The right list does not depend on the country, so it is left alone and keeps its
            // selection and scroll position.
            FillCityList(GetDlgItem(dialog, IDC_SHOW_HIDDEN), GetFilterCountry(dialog), 0);
          }
          return TRUE;
        case IDC_SHOW_ADD:
          Move(dialog, IDC_SHOW_HIDDEN, 1);
          return TRUE;
        case IDC_SHOW_REMOVE:
          Move(dialog, IDC_SHOW_SHOWN, 0);
          return TRUE;
        case IDOK:
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          // Moves write to the table at once, so Cancel has to undo them city by city.
          for (std::size_t i = 0; i < g_remembered.size(); ++i) {
            if (CityRecord* city = GetCity(static_cast<int>(i))) city->shown = g_remembered[i];
          }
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

INT_PTR ShowCityShowDialog(HWND owner) {
  INT_PTR result =
      DialogBoxParamA(GetModuleHandleA(nullptr), kCityShowDialog, owner, CityShowProc, 0);
  // Runs after OK and Cancel alike, once the dialog has closed, so the flags have been restored by
  // index before the table is normalised.
  NormalizeCities();
  return result;
}
