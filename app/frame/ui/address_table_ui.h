// What the frame window shows for the address table: its storage messages and the "Compact"
// window while the table's indexes are rebuilt after a refused delete.
#pragma once

#define IDD_REPACKING "dlg_Repacking"

// The program's answers to the address table (the program installs them): its storage
// messages over the frame, the "Compact" window, the address window's reset, and the links, the
// handheld's deleted log and the contact history of a deleted contact.
#ifndef RC_INVOKED
struct AddressTableHooks;  // address/address_table_hooks.h
AddressTableHooks ProgramAddressTableHooks();
#endif

// The modeless "Compact" window owned by the frame; closing posts WM_CLOSE to it.
void ShowRepackingWindow();
void CloseRepackingWindow();
