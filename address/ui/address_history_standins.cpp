// Stand-ins for the contact history's parts that the detail pane calls, until the history pane
// and its contact actions are built: they show nothing and open nothing.
#include "address/ui/address_parts.h"

void ShowAddressHistory() {}
void SetHistoryColorMode(int) {}
void ShowContactAction(HWND, int, const AddressRecord&, int) {}
