// The contact actions "Phone Call", "Send E-mail" and "Go to Web" (pick one of the contact's
// numbers or addresses, act on it, and log it in the history when the user wishes), and the
// history report of the shown contact.
#pragma once

#include <windows.h>

#include "address/address_record.h"

// Each runs its dialog for the record (null: none) with the field index to preselect (-1: none).
void ShowContactCallDialog(HWND owner, const AddressRecord* record, int field);
void ShowContactMailDialog(HWND owner, const AddressRecord* record, int field);
void ShowContactWebDialog(HWND owner, const AddressRecord* record, int field);

// The pending history entry (type room 30, details room 500) of the last action dialog.
void TakePendingHistoryEntry(char* type, char* details);
// The pending action's target and called party (room 255 each); its kind (0 none, 1 phone call,
// 2 e-mail, 3 web page).
int TakePendingContactAction(char* target, char* calledParty);
// Carries out the pending action (dial, mail, open the page); called by "History Record" half a
// second after it opened while the history pane logs an action.
void CarryOutPendingContactAction();

// Writes "History.txt" for the selected contact and shows it in "History Report". 0 when there is
// nothing to report or the file cannot be made.
int ShowHistoryReport(HWND owner);
