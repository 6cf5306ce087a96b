// The address window's commands that change or move data: the quick search, the editor's New
// and Edit, Delete, the record clipboard, and the searches and runs that keep the selection.
// HandleAddressCommand (address_window.h) dispatches to them.
#pragma once

#include <windows.h>

#include <string>

#include "address/address_record.h"

// Quick search (16): the first contact of the group at or after the search box's text in the
// sort order becomes the selected one. 1.
int QuickSearchAddress(HWND window);
// Edit (17) and New (18). 1.
int EditSelectedAddress(HWND window);
int NewAddress(HWND window);
// Delete (19); lParam 19 is a drop on the side bar's basket (no question). 1 after the contact
// was deleted, 0 when refused, declined or the table kept it.
int DeleteSelectedContact(HWND window, LPARAM lParam);
// Cut, Copy, Paste, Cut Special and Copy Special.
int CutAddress(HWND window, bool withNote);
int CopyAddress(HWND window, bool withNote);
int PasteAddress(HWND window);
// The address search (173) and the mail merge (7164): the selection as it was, or the chosen
// contact, is shown afterwards. 0.
int SearchAddresses(HWND window);
int RunAddressMailMerge(HWND window);
// Command 171: the phone call dialogs for the selected contact (or for nobody). 0.
int CallSelectedAddress(HWND window);
// The number that a call of the contact dials: its first filled field under a telephone label
// of its group; empty when it has none.
std::string AddressCallNumber(const AddressRecord& record);
