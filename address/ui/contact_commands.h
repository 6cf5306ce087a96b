// The address window's commands that find and reach contacts (its F3 search and the call of
// the selected contact that the frame's phone command passes on).
#pragma once

#include <windows.h>

#include <string>

#include "address/address_record.h"

// Remembers the selection, runs the address search dialog and shows the chosen contact (and
// opens it for editing, posting 17); without a choice, a view that had no selection is left
// without one.
void RunAddressSearchCommand(HWND window);
// "Phone Call" preset with the selected contact's first phone number, then "Call - Notes" with
// its name; both empty without a selection.
void RunAddressPhoneCommand(HWND window);
// The first phone number of a contact: the fields whose group label names a telephone, in
// field order (a number has five digits or more); empty when it has none.
std::string FirstPhoneNumber(const AddressRecord& record);
