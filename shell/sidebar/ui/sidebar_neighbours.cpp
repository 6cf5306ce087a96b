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

void DropNoteOnFolder(int) {}
void DropAnniversaryOnMonth(int) {}

COLORREF GetNoteColor(int index) {
  static const COLORREF kColors[] = {RGB(255, 255, 160), RGB(190, 240, 170), RGB(255, 200, 220),
                                     RGB(180, 215, 255), RGB(255, 255, 255)};
  return index >= 0 && index < 5 ? kColors[index] : kColors[0];
}

HWND CreateGlobePanel(HWND parent) {
  return CreateWindowExA(WS_EX_STATICEDGE, "STATIC", "", WS_CHILD | SS_ETCHEDFRAME, 0, 0, 85, 110,
                         parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

HWND GetGlobeWindow() {
  return nullptr;
}
