// The address book's dialogs that the frame's commands open.
#pragma once

#include <windows.h>

// The phone call's dialogs (phone_dialogs.cpp): "Phone Call" with a preset number (or none),
// IDOK when the user chose to call; "Call - Notes" for a contact's name (or none), which places
// the call and can log it in the calendar; IDOK or 0.
int ShowPhoneCallDialog(HWND owner, const char* presetNumber);
int ShowCallNotesDialog(HWND owner, const char* contactName);
// The "Internet Book" dialog and what follows the user's choice.
void ShowInternetBook(HWND owner);
// The address book's groups and fields: the record index (0..5) of the group chosen with
// "Done", else -1; presetGroup (or null) names the group shown first.
int ShowGroupsAndFieldsDialog(HWND owner, const char* presetGroup);
