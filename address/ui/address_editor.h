// The contact editor, dialog "Address Book" (3088). EditAddressRecord is declared with the
// frame's entry points (pending_services.h), which call it for their new-contact command.
#pragma once

#include <windows.h>

#include "address/address_record.h"
#include "shell/frame/ui/pending_services.h"

// Stores the fields of an edited record (fields 0 up to the group's named ones) into the
// selected contact, marks it changed for the handheld and stores the pending note; the other
// parts of the contact stay. The update's result, -1 when it failed (the note is then dropped).
int StoreEditedAddress(HWND window, const AddressRecord& edited);
