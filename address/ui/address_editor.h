// The contact editor, dialog "Address Book" (3088).
#pragma once

#include <windows.h>

#include "address/address_record.h"

// Stores the fields of an edited record (fields 0 up to the group's named ones) into the
// selected contact, marks it changed for the handheld and stores the pending note; the other
// parts of the contact stay. The update's result, -1 when it failed (the note is then dropped).
int StoreEditedAddress(HWND window, const AddressRecord& edited);

// Shows a new contact the editor has just stored.
using ShowStoredContact = void (*)(const AddressRecord& stored);

// The contact editor: mode 1 edits a copy of the record, mode 0 enters a new contact (preset in
// the group named, or none); 1 when confirmed, the record then receiving the result. A new
// contact is stored by the editor's OK; `show`, when given, is called with it as soon as the
// editor is put away, before the dialog and its ninety controls are destroyed (which under Wine
// takes longer than showing the contact).
int EditAddressRecord(HWND owner, AddressRecord* record, int mode, const char* groupName,
                      ShowStoredContact show = nullptr);
