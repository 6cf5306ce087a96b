// The checks before a database's files are opened, and the hand-over to the maintenance
// tools. Each tool takes over the database after the program has ended.
#pragma once

#include <windows.h>

// Returns when the database is of the current data version. Otherwise shows "Convert data";
// "Convert" starts the matching converter; in every case the program then ends with -1.
void CheckDataVersion(HWND owner);
// Starts the converter of the stamp; reports a missing one with "Cannot find" and its path.
void RunConverter(HWND owner, int stamp);
// Starts "Tavrin95.exe" on the current database (string 2199 when it cannot be started) and
// ends the program with exit code 1.
[[noreturn]] void RunRepairTool(HWND owner);
// Offers compaction when the database's holes reach the user's threshold; Yes runs the repair
// tool (which ends the program).
void CheckFragmentation(HWND owner);
