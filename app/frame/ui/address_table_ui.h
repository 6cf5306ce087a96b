// What the frame window shows for the address table: its storage messages and the "Compact"
// window while the table's indexes are rebuilt after a refused delete.
#pragma once

#define IDD_REPACKING "dlg_Repacking"

// Installs the address table's hooks (address/address_table_hooks.h); the start-up calls it
// before the data files are opened.
void InstallAddressTableHooks();

// The modeless "Compact" window owned by the frame; closing posts WM_CLOSE to it.
void ShowRepackingWindow();
void CloseRepackingWindow();
