// Which database a handheld serves, as the user sees it: the check before every handheld
// command, "Database Configuration" (a new Pocket PC picks its database), "Users/Databases"
// (the bindings of one device kind, reassigned or removed through "Assign") and the start of a
// run's desktop side (the start marker; the process's open dialogs closed).
#pragma once

#include <windows.h>

#include <string>

// 1 when the current database may be used with that kind of device; otherwise the user is told
// which kind it serves and 0.
int CheckDeviceBinding(int kind);

// "Database Configuration" for a Pocket PC of that name: 1 with the database it is now bound to,
// 0 when cancelled.
int ShowDatabaseConfiguration(HWND owner, const std::string& deviceName, std::string* database);

// "Users/Databases" for the device kind (1 Palm, 2 Pocket PC); 1 when closed.
int ShowUserDatabasesDialog(HWND owner, int kind);

// Ends the dialogs open in this process but the sync console: each gets Cancel and, when still
// there, No. Unsaved edits in them are lost, as a run that changes the data asks.
void CloseProcessDialogs();
