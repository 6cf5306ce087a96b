// What the start tells once about the last run: what a repair after it could not keep, an id
// counter the open had to make again, and an import it cut short.
#pragma once

#include <windows.h>

// Shows the summary the repair tool left in the current database folder, if any, and removes
// it.
void TellRepairSummary(HWND owner);
// Tells that the open made the lost id counter of the database again.
void TellIdCounterRebuilt(HWND owner);
// Tells of an import that the end of the last run cut short: its file and how many records it
// had stored.
void TellInterruptedImport(HWND owner);
