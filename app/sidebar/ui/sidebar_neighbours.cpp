// Stand-ins for the neighbours of the side bar (see sidebar_neighbours.h): they answer as a view
// that is not open would.
#include "app/sidebar/ui/sidebar_neighbours.h"

HWND CreateGlobePanel(HWND parent) {
  return CreateWindowExA(WS_EX_STATICEDGE, "STATIC", "", WS_CHILD | SS_ETCHEDFRAME, 0, 0, 85, 110,
                         parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

HWND GetGlobeWindow() {
  return nullptr;
}
