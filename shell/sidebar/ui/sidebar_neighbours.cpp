// Stand-ins for the neighbours of the side bar (see sidebar_neighbours.h): they answer as a view
// that is not open would.
#include "shell/sidebar/ui/sidebar_neighbours.h"

#include "address/address_base.h"

void FindAddressByLetter(char) {}

// The address window redraws itself with the new number once it exists.
void SetAddressCardsPerPage(int count) {
  StoreAddressPageSize(count);
}

int GetSelectedAddressName(char*, int) {
  return -1;
}

HWND CreateGlobePanel(HWND parent) {
  return CreateWindowExA(WS_EX_STATICEDGE, "STATIC", "", WS_CHILD | SS_ETCHEDFRAME, 0, 0, 85, 110,
                         parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

HWND GetGlobeWindow() {
  return nullptr;
}
