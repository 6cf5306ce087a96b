// Stand-ins for the contact history's actions that the detail pane calls, until they are built:
// they open nothing.
#include "address/ui/address_parts.h"

void ShowContactAction(HWND, int, const AddressRecord&, int) {}
