/*
 * Sets the contact commands of two menus from the selection and link state by handing command ids
 * to shared helpers, keeping no state between calls.
 */
#include "address/ui/address_menus.h"
#include "links/ui/shared_entries.h"

#include "shell/common/command_ids.h"
#include "shell/frame/ui/section_menus.h"
#include "store/engine/section_codes.h"

// The unnamed last parameter, itemState in the header, has no influence here.
void PrepareAddressContextMenu(HMENU menu, int selection, int linkState, int) {
  SetRecordContextEntries(menu, selection, SharedEntriesOf(kSectionAddressBook));
  SetItemEntries(menu, selection,
                 {IDM_CUT_SPECIAL, IDM_COPY_SPECIAL, IDM_ATTACHED_NOTES, IDM_EDIT_PHONE_CALL,
                  IDM_EDIT_SEND_E_MAIL, IDM_EDIT_GO_TO_WEB, IDM_EDIT_ATTACH_PHOTO});
  SetLinkEntries(menu, IDM_EDIT_ADDRESS_LINKS, selection, linkState);
}

void UpdateAddressMenuStates(HMENU menu, int selection, int linkState, int) {
  UpdateRecordEntries(menu, selection, SharedEntriesOf(kSectionAddressBook));
  UpdateSpecialEntries(menu, selection);
  // PrepareAddressContextMenu lists these four ids separately, so a change here does not reach the
  // context menu.
  for (int id :
       {IDM_EDIT_PHONE_CALL, IDM_EDIT_SEND_E_MAIL, IDM_EDIT_GO_TO_WEB, IDM_EDIT_ATTACH_PHOTO}) {
    SetMenuEntryBySelection(menu, id, selection);
  }
  // Enabled on every call, whatever the selection or link state.
  SetMenuEntryEnabled(menu, IDM_EDIT_ADDRESS_SEARCH, true);
  SetMenuEntryEnabled(menu, IDM_EDIT_ADDRESS_LINKS, LinksOn(selection, linkState));
}
