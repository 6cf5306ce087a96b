// The checks before a database's files are opened, and the hand-over to the maintenance
// tools. Each tool takes over the database after the program has ended.
#pragma once

#include <windows.h>

// Before anything opens the data files: files that are not whole (FindDamagedDataFiles) are
// named and the repair tool is offered; Yes hands the database to it, No ends the program.
// Either way nothing is written first and the program ends with 1.
void CheckDatabaseDamage(HWND owner);
// Returns when the database is of the current data version. A stamp no version wrote is
// reported as damage and handed to the repair tool. Otherwise shows "Convert data";
// "Convert" starts the matching converter; in every case the program then ends with -1.
void CheckDataVersion(HWND owner);
// CheckDatabaseDamage, then CheckDataVersion, on one read of the data stamp (nothing writes in
// between).
void CheckDatabaseDamageAndVersion(HWND owner);
// Starts the converter of the stamp; reports a missing one with "Cannot find" and its path.
void RunConverter(HWND owner, int stamp);
// Starts "Tavrin95.exe" on the current database (string 2199 with its name and the program
// folder when it cannot be started) and
// ends the program with exit code 1.
[[noreturn]] void RunRepairTool(HWND owner);
// Offers compaction when the database's holes reach the user's threshold; Yes runs the repair
// tool (which ends the program).
void CheckFragmentation(HWND owner);
