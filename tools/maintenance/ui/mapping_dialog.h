// The dialog "MapAddressFields" of Tavrin95: for one old address group, which current field
// each old field goes into, or none; with "NEWFIELD" the user adds a field of his own. It acts
// on the rebuild's AddressMapping and ends only with "Done".
#pragma once

#include <windows.h>

#include "tools/maintenance/address_mapping.h"

// Shows the dialog for collected group g, owned by the window.
void ShowMappingDialog(HWND owner, AddressMapping* mapping, int group);
