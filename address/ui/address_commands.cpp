// The commands of the address window (its children, its keys and menus, and what the frame
// and the side bar pass on).
#include <algorithm>

#include "address/address_base.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "address/ui/contact_commands.h"
#include "address/ui/picture_window.h"
#include "shell/common/command_ids.h"
#include "shell/frame/ui/pending_services.h"
#include "store/engine/result_tables.h"
#include "store/engine/section_codes.h"

// The search dialog, the sort combo, the colour switch and the custom scroll bar; the rest of
// the address book's commands (quick search, record editor, delete, clipboard, groups and
// fields, photo, ...) come with their own parts.
LRESULT HandleAddressCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  AddressViewState& v = AddressView();
  switch (LOWORD(wParam)) {
    case IDM_SEARCH_KEY:  // F3, and posted by the menu's Search
      RunAddressSearchCommand(window);
      return 0;
    case IDM_PHONE_CALL:  // passed on by the frame (a card dropped on the phone button)
      RunAddressPhoneCommand(window);
      return 0;
    case IDC_ADDRESS_SORT: {
      if (HIWORD(wParam) != CBN_SELCHANGE) return 0;
      HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
      SetAddressSortIndex(static_cast<std::uint8_t>(GetSortSelection()));
      v.recordSelected = 0;
      SetRecordButtons(false);
      ReloadAddressList();
      SetCursor(old);
      RepaintAddressCards(window);
      ResetDetailScroll();
      FocusAddressPane();
      return 0;
    }
    case IDC_ADDRESS_PHOTO:
      if (v.photoShown && IsPictureWindowOpen()) {
        ClosePictureWindow();
        v.photoShown = 0;
      } else {
        ShowAddressPicture(window);
        v.photoShown = 1;
      }
      return 0;
    case IDC_ADDRESS_GROUPS: {
      const int tab = v.currentTab;
      const char* preset = tab > 0 ? v.tabs[tab].name : nullptr;
      const int chosen = ShowGroupsAndFieldsDialog(window, preset);
      if (chosen >= 0 && v.tabs[chosen + 1].visible) SelectGroupTab(window, chosen + 1, -1);
      return 0;
    }
    case IDC_ADDRESS_COLOR:
      ToggleAddressColor();
      RepaintAddressPane();
      return 0;
    case IDC_ADDRESS_SCROLL_BAR: {
      ResultList& list = AddressResultList();
      list.top = std::clamp<std::int32_t>(static_cast<std::int32_t>(lParam), 0,
                                          std::max(list.count - 1, 0));
      RepaintAddressCards(window);
      return 0;
    }
  }
  return 0;
}
