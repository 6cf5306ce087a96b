// Stand-ins for the contact history's parts that the detail pane calls and for the address
// search dialog, until they are built: they show nothing, open nothing and choose nothing.
#include "address/ui/address_parts.h"

void ShowAddressHistory() {}
void SetHistoryColorMode(int) {}
void ShowContactAction(HWND, int, const AddressRecord&, int) {}
int ShowAddressSearchDialog(HWND, AddressRecord*) {
  return 0;
}
