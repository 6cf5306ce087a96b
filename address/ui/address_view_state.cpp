/*
 * Holds the single state object shared by the parts of the address window, created on first use,
 * with small helpers around its tabs, record buttons and search box.
 */
#include "address/ui/address_view_state.h"

#include <cstring>
#include <string>

#include "address/address_base.h"

AddressViewState& AddressView() {
  static AddressViewState state;
  return state;
}

void GetVisibleTabs(int (&visible)[kGroupTabCount]) {
  for (int tab = 0; tab < kGroupTabCount; ++tab) visible[tab] = AddressView().tabs[tab].visible;
}

void SetRecordButtons(bool on) {
  AddressViewState& v = AddressView();
  if (v.editButton) EnableWindow(v.editButton, on);
  if (v.deleteButton) EnableWindow(v.deleteButton, on);
}

bool RecordButtonsOn() {
  // The Delete button's enabled state is itself the answer, with no separate flag; before the
  // button exists the result is false.
  return AddressView().deleteButton && IsWindowEnabled(AddressView().deleteButton);
}

void ShowSortKeyInSearchBox() {
  AddressViewState& v = AddressView();
  if (!v.searchBox) return;
  int field = GetSortField(TheAddressBase().sortIndex);
  const char* text = v.current.fields[field];
  SetWindowTextA(v.searchBox, std::string(text, strnlen(text, kAddressFieldSize)).c_str());
}
