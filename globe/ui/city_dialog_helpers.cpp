/*
 * Fills and reads the controls that the city dialogs have in common, working straight from the
 * city tables. The country combo encodes a country by its position, while a city list carries the
 * city index as item data, since filtering makes positions and indexes differ. A dialog fills the
 * country filter first, reads the chosen country back from it and passes that to the list filler.
 * The selected entry then leads back to a city index, from which the facts text is shown.
 */
#include "globe/ui/city_dialog_helpers.h"

#include <string>

#include "globe/city_editing.h"
#include "globe/city_tables.h"
#include "globe/ui/globe_ids.h"
#include "shell/common/ui/shell_services.h"
#include "shell/common/ui/text_resources.h"

namespace {
constexpr char kHelpFile[] = "Orvane.hlp";
}

void OpenCityHelp(HWND dialog, int stringId) {
  // The help call receives a bare pointer into key, so the string has to live until the call
  // returns.
  std::string key = LoadTextString(stringId);
  OpenHelpTopic(dialog, kHelpFile, HELP_KEY, reinterpret_cast<ULONG_PTR>(key.c_str()));
}

void FillCountryFilter(HWND dialog) {
  HWND combo = GetDlgItem(dialog, IDC_CITY_COUNTRY);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("All states"));
  // Country i must land at entry i + 1, so the combo must keep the order of insertion.
  for (int i = 0; i < GetCountryCount(); ++i) {
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetCountryName(i)));
  }
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

int GetFilterCountry(HWND dialog) {
  LRESULT entry = SendDlgItemMessageA(dialog, IDC_CITY_COUNTRY, CB_GETCURSEL, 0, 0);
  // Entry 0 gives -1 and entry 5 gives country 4; no selection also counts as all countries.
  return entry == CB_ERR ? -1 : static_cast<int>(entry) - 1;
}

void FillCityList(HWND list, int country, int shown) {
  // Redrawing is off while the list is rebuilt, so it does not flicker; the InvalidateRect at the
  // end paints the result once.
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (int i = 0; i < GetCityCount(); ++i) {
    const CityRecord* city = GetCity(i);
    if (country >= 0 && city->countryIndex != country) continue;
    // Both sides are reduced to true or false, so a flag of any nonzero value matches shown = 1.
    if (shown >= 0 && (city->shown != 0) != (shown != 0)) continue;
    std::string name = GetCityField(city->name);
    LRESULT entry = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    if (entry >= 0) SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(entry), i);
  }
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

int GetSelectedCity(HWND list) {
  LRESULT entry = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (entry == LB_ERR) return -1;
  LRESULT city = SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(entry), 0);
  // An index that no longer names a city is reported as no selection.
  return city == LB_ERR || !GetCity(static_cast<int>(city)) ? -1 : static_cast<int>(city);
}

void ShowCityFacts(HWND dialog, int city) {
  const CityRecord* record = GetCity(city);
  std::string text = record ? CityFactsText(*record) : "";
  SetDlgItemTextA(dialog, IDC_CITY_FACTS, text.c_str());
}
