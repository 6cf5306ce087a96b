/*
 * Connects the address table to the program's windows and to the other stores that a deleted
 * contact touches, through a set of function hooks. Two of the hooks open and close a modeless
 * window around a long rebuild, and g_repacking holds its handle between the calls.
 */
#include "app/frame/ui/address_table_ui.h"

#include <windows.h>

#include "address/address_table_hooks.h"
#include "address/contact_history.h"
#include "address/ui/address_window.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/item_link_hooks.h"

namespace {

// Null while no such window exists, which also limits it to one at a time.
HWND g_repacking = nullptr;

INT_PTR CALLBACK RepackingProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(dialog);
      return TRUE;
    case WM_DESTROY:
      // Clearing the handle here covers every way the window can be destroyed, including with its
      // owner.
      if (g_repacking == dialog) g_repacking = nullptr;
      return TRUE;
  }
  return FALSE;
}

void ShowAddressMessage(int stringId) {
  ShowInfoById(Shell().frame, stringId);
}

}  // namespace

AddressTableHooks ProgramAddressTableHooks() {
  AddressTableHooks hooks;
  hooks.showMessage = ShowAddressMessage;
  hooks.showRepacking = ShowRepackingWindow;
  hooks.closeRepacking = CloseRepackingWindow;
  hooks.refreshView = RefreshAddressView;
  hooks.logDeleted = [](const SyncStamp& stamp) {
    LogDeletedSyncRecord(kSectionAddressBook, stamp);
  };
  hooks.deleteHistory = [](std::int32_t uniqueId) { DeleteAddressHistory(uniqueId); };
  hooks.removeLinks = [](std::int32_t uniqueId, std::int32_t recordNumber) {
    RemoveItemLinks(kSectionAddressBook, uniqueId, recordNumber);
  };
  return hooks;
}

void ShowRepackingWindow() {
  if (g_repacking) return;
  HINSTANCE instance = Shell().instance ? Shell().instance : GetModuleHandleA(nullptr);
  g_repacking = CreateDialogParamA(instance, IDD_REPACKING, Shell().frame, RepackingProc, 0);
  // The rebuild runs before the message loop gets another turn: paint the window now.
  if (g_repacking) UpdateWindow(g_repacking);
}

void CloseRepackingWindow() {
  // Posting returns at once; the window goes, and g_repacking becomes null, when the message loop
  // delivers WM_CLOSE.
  if (g_repacking) PostMessageA(g_repacking, WM_CLOSE, 0, 0);
}
