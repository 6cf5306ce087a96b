// The Address Book's edit popup and context menu (address.rc) as the selected contact makes
// them: the hooks of its registry row.
#pragma once

#include <windows.h>

void PrepareAddressContextMenu(HMENU menu, int selection, int linkState, int itemState);
void UpdateAddressMenuStates(HMENU menu, int selection, int linkState, int itemState);
