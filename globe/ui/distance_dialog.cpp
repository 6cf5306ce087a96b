// "Time Difference": the distance, time difference and flying times between two cities of the
// combos, or the measured points when an end is no city.
#include <string>

#include "globe/city_editing.h"
#include "globe/city_tables.h"
#include "globe/distance_text.h"
#include "globe/globe_measuring.h"
#include "globe/ui/city_dialog_helpers.h"
#include "globe/ui/city_dialogs.h"
#include "globe/ui/globe_ids.h"
#include "globe/ui/globe_view.h"
#include "globe/world_time.h"

namespace {

// The size of the map the measured texels lie on, as the caller gives it.
struct MapSize {
  int width, height;
};
// ShowDistanceDialog fills this before the dialog starts, since DistanceProc receives no map size
// of its own. Each rebuild of the texts reads it.
MapSize g_map;

// The position in this array is the unit number that is stored and passed to BuildDistanceTexts,
// so the order must not change.
constexpr int kUnitButtons[] = {IDC_DISTANCE_MILES, IDC_DISTANCE_NAUTICAL, IDC_DISTANCE_KILOMETRES};

int CheckedUnit(HWND dialog) {
  for (int unit = 0; unit < 3; ++unit) {
    if (IsDlgButtonChecked(dialog, kUnitButtons[unit]) == BST_CHECKED) return unit;
  }
  return kDistanceMiles;
}

// Returns the city number kept as the row's item data, because a row's position need not equal the
// city's number. Without a selection the result is -1, which means no city.
int ComboCity(HWND dialog, int control) {
  LRESULT entry = SendDlgItemMessageA(dialog, control, CB_GETCURSEL, 0, 0);
  if (entry == CB_ERR) return -1;
  LRESULT city =
      SendDlgItemMessageA(dialog, control, CB_GETITEMDATA, static_cast<WPARAM>(entry), 0);
  return city == CB_ERR ? -1 : static_cast<int>(city);
}

// Looks the city up by item data. If no row carries it, as with -1 for a measured point, chosen
// stays -1 and CB_SETCURSEL clears the selection.
void SelectComboCity(HWND dialog, int control, int city) {
  HWND combo = GetDlgItem(dialog, control);
  int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  WPARAM chosen = static_cast<WPARAM>(-1);
  for (int i = 0; i < count; ++i) {
    if (SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == city) {
      chosen = static_cast<WPARAM>(i);
    }
  }
  SendMessageA(combo, CB_SETCURSEL, chosen, 0);
}

void InitDistanceDialog(HWND dialog) {
  for (int control : {IDC_DISTANCE_FIRST, IDC_DISTANCE_SECOND}) {
    HWND combo = GetDlgItem(dialog, control);
    for (int i = 0; i < GetCityCount(); ++i) {
      std::string name = GetCityField(GetCity(i)->name);
      // CB_ADDSTRING returns the row where the name landed, which in a sorted combo is not i, so
      // the city number is attached to that row. A negative result means that nothing was added.
      LRESULT entry = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
      if (entry >= 0) SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(entry), i);
    }
  }
  GlobeMeasuring& m = GetGlobeMeasuring();
  // The dialog was opened without measured ends: both start at the city of the first row. This
  // needs the filled combos, and it writes to the shared measuring state, so the choice outlives
  // the dialog.
  if (m.pressCity == kPressCityFromDialog) {
    LRESULT first = SendDlgItemMessageA(dialog, IDC_DISTANCE_FIRST, CB_GETITEMDATA, 0, 0);
    m.pressCity = m.mouseCity = first == CB_ERR ? -1 : static_cast<int>(first);
  }
  SelectComboCity(dialog, IDC_DISTANCE_FIRST, m.pressCity);
  SelectComboCity(dialog, IDC_DISTANCE_SECOND, m.mouseCity);
  int unit = GetGlobeDistanceUnit();
  // The unit indexes kUnitButtons below, so a value outside 0 to 2 becomes miles first.
  if (unit < 0 || unit > 2) unit = kDistanceMiles;
  CheckRadioButton(dialog, IDC_DISTANCE_MILES, IDC_DISTANCE_KILOMETRES, kUnitButtons[unit]);
  // Comes last because the texts are built from the selections and the radio button set above.
  BuildDistanceText(dialog, g_map.width, g_map.height);
}

INT_PTR CALLBACK DistanceProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      InitDistanceDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_DISTANCE_FIRST:
        case IDC_DISTANCE_SECOND:
          if (HIWORD(wParam) == CBN_SELCHANGE) BuildDistanceText(dialog, g_map.width, g_map.height);
          return TRUE;
        case IDC_DISTANCE_MILES:
        case IDC_DISTANCE_NAUTICAL:
        case IDC_DISTANCE_KILOMETRES:
          if (HIWORD(wParam) == BN_CLICKED) BuildDistanceText(dialog, g_map.width, g_map.height);
          return TRUE;
        case IDOK:
          // Only OK stores the unit. Until then a clicked radio button changes just the shown
          // texts.
          SetGlobeDistanceUnit(CheckedUnit(dialog));
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          // The stored unit stays as it was. The result code carries no choice, as
          // ShowDistanceDialog ignores it.
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDC_CITY_HELP:
          OpenCityHelp(dialog, IDS_HELP_DISTANCE);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

INT_PTR ShowDistanceDialog(HWND owner, int mapWidth, int mapHeight) {
  g_map = {mapWidth, mapHeight};
  // Modal: the call returns after the dialog has closed, so g_map holds for its whole life.
  DialogBoxParamA(GetModuleHandleA(nullptr), kDistanceDialog, owner, DistanceProc, 0);
  return IDOK;
}

// With a null dialog the ends and the unit come from the measuring state and the stored setting.
// With a dialog its controls replace both cities and the unit, while the texels still come from
// the measuring.
std::string BuildDistanceText(HWND dialog, int mapWidth, int mapHeight) {
  const GlobeMeasuring& m = GetGlobeMeasuring();
  DistanceEnd first{m.pressCity, m.first.texel};
  DistanceEnd second{m.mouseCity, m.second.texel};
  int unit = GetGlobeDistanceUnit();
  if (dialog) {
    first.city = ComboCity(dialog, IDC_DISTANCE_FIRST);
    second.city = ComboCity(dialog, IDC_DISTANCE_SECOND);
    unit = CheckedUnit(dialog);
  }
  DistanceTexts texts =
      BuildDistanceTexts(first, second, unit, mapWidth, mapHeight, !dialog, GetUtcSystemTime());
  if (dialog) {
    SetDlgItemTextA(dialog, IDC_DISTANCE_TIME, texts.time.c_str());
    SetDlgItemTextA(dialog, IDC_DISTANCE_TEXT, texts.distance.c_str());
    SetDlgItemTextA(dialog, IDC_DISTANCE_FLIGHT, texts.flight.c_str());
  }
  return texts.distance;
}
