// The city editor ("Modify City Information"), working on a copy of one city that is written
// back only after OK. The position, time zone and daylight-saving rule are not edited here.
#include <string>

#include "globe/city_editing.h"
#include "globe/city_tables.h"
#include "globe/ui/city_dialog_helpers.h"
#include "globe/ui/city_dialogs.h"
#include "globe/ui/globe_ids.h"
#include "shell/common/ui/text_resources.h"

namespace {

constexpr int kCityNameLimit = 60;  // typed; the stored name with its country is cut to 59

// The dialog procedure has no other access to the record, so this is filled before the dialog
// opens and read back after it closes. It serves one open editor at a time.
CityRecord g_copy;

std::string ReadText(HWND dialog, int control) {
  char text[300] = {};
  // Text beyond 299 characters is cut, as one byte goes to the terminator.
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return text;
}

void Limit(HWND dialog, int control, int characters) {
  SendDlgItemMessageA(dialog, control, EM_LIMITTEXT, static_cast<WPARAM>(characters), 0);
}

// A field in its edit, which takes as many characters as the field holds.
template <std::size_t N>
void ShowField(HWND dialog, int control, const char (&field)[N]) {
  // One byte stays free for the terminator: a 12-byte field accepts 11 typed characters.
  Limit(dialog, control, static_cast<int>(N - 1));
  SetDlgItemTextA(dialog, control, GetCityField(field).c_str());
}

void OnInit(HWND dialog) {
  HWND combo = GetDlgItem(dialog, IDC_CITY_COUNTRY);
  for (int i = 0; i < GetCountryCount(); ++i) {
    LRESULT entry =
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetCountryName(i)));
    // The country index travels as item data, so OnOk can read it without relying on the entry's
    // position.
    if (entry >= 0) SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(entry), i);
    if (i == g_copy.countryIndex) SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
  }
  Limit(dialog, IDC_EDIT_NAME, kCityNameLimit);
  // Name and web address do not go through ShowField, because the text shown is an editable form
  // and not the raw field.
  Limit(dialog, IDC_EDIT_WEB, sizeof g_copy.webAddress - 1);
  SetDlgItemTextA(dialog, IDC_EDIT_NAME, EditableCityName(g_copy).c_str());
  SetDlgItemTextA(dialog, IDC_EDIT_WEB, EditableWebAddress(g_copy).c_str());
  ShowField(dialog, IDC_EDIT_POPULATION, g_copy.population);
  ShowField(dialog, IDC_EDIT_CURRENCY, g_copy.currency);
  ShowField(dialog, IDC_EDIT_LANGUAGE, g_copy.language);
  ShowField(dialog, IDC_EDIT_AREA_CODE, g_copy.areaCode);
  ShowField(dialog, IDC_EDIT_COUNTRY_CODE, g_copy.countryCode);
  CheckDlgButton(dialog, IDC_EDIT_SHOWN, g_copy.shown ? BST_CHECKED : BST_UNCHECKED);
}

void Warn(HWND dialog, int text, int control) {
  std::string message = LoadTextString(text);
  MessageBoxA(nullptr, message.c_str(), nullptr, MB_OK | MB_ICONWARNING);
  // The focus moves after the message box has closed, leaving the user at the control to correct.
  SetFocus(GetDlgItem(dialog, control));
}

// Reads the form into the copy; false (with the warning shown) when the name or the
// population is refused, and then nothing more of the form is taken.
bool OnOk(HWND dialog) {
  // With no entry selected in the combo the city keeps the country it had.
  std::int32_t country = g_copy.countryIndex;
  LRESULT entry = SendDlgItemMessageA(dialog, IDC_CITY_COUNTRY, CB_GETCURSEL, 0, 0);
  if (entry != CB_ERR) {
    country = static_cast<std::int32_t>(SendDlgItemMessageA(
        dialog, IDC_CITY_COUNTRY, CB_GETITEMDATA, static_cast<WPARAM>(entry), 0));
  }
  std::string name = TrimCityName(ReadText(dialog, IDC_EDIT_NAME));
  // Tested after trimming, on the text that would be stored.
  if (name.empty()) {
    Warn(dialog, IDS_CITY_NEEDS_NAME, IDC_EDIT_NAME);
    return false;
  }
  std::string population = ReadText(dialog, IDC_EDIT_POPULATION);
  if (!BeginsWithWholeNumber(population)) {
    Warn(dialog, IDS_CITY_NEEDS_NUMBER, IDC_EDIT_POPULATION);
    return false;
  }
  // The copy is changed from here on. Both refusals come earlier, so a refused form leaves it
  // untouched for the next try.
  g_copy.countryIndex = country;
  // The stored name is built from the typed name and the country's name, so the country has to be
  // settled first, and a new country changes the stored name too.
  SetCityField(g_copy.name, StoredCityName(name, GetCountryName(country)));
  std::string web = ReadText(dialog, IDC_EDIT_WEB);
  // An empty web address is stored as a single space.
  SetCityField(g_copy.webAddress, web.empty() ? std::string(" ") : web);
  SetCityField(g_copy.population, population);
  SetCityField(g_copy.currency, ReadText(dialog, IDC_EDIT_CURRENCY));
  SetCityField(g_copy.language, ReadText(dialog, IDC_EDIT_LANGUAGE));
  SetCityField(g_copy.areaCode, ReadText(dialog, IDC_EDIT_AREA_CODE));
  SetCityField(g_copy.countryCode, ReadText(dialog, IDC_EDIT_COUNTRY_CODE));
  g_copy.shown = IsDlgButtonChecked(dialog, IDC_EDIT_SHOWN) == BST_CHECKED ? 1 : 0;
  return true;
}

INT_PTR CALLBACK CityEditProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          // A refused form keeps the dialog open.
          if (OnOk(dialog)) EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case IDC_CITY_HELP:
          OpenCityHelp(dialog, IDS_HELP_CITY_EDIT);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

INT_PTR ShowCityEditDialog(int city, HWND owner) {
  CityRecord* record = GetCity(city);
  // An unknown city returns the same 0 as Cancel, and the current city is not changed.
  if (!record) return 0;
  SetCurrentCity(city);
  // Must precede the dialog, whose WM_INITDIALOG fills the controls from the copy while
  // DialogBoxParamA is still running.
  g_copy = *record;
  INT_PTR result =
      DialogBoxParamA(GetModuleHandleA(nullptr), kCityEditDialog, owner, CityEditProc, 0);
  // Covers Cancel and also a dialog that could not be created, for which DialogBoxParamA returns 0
  // or -1.
  if (result != IDOK) return 0;
  // The record is looked up again because the earlier pointer dates from before the dialog's
  // message loop.
  if (CityRecord* again = GetCity(city)) *again = g_copy;
  NormalizeCities();
  return IDOK;
}
