// "IME": naming a new database and giving it an optional password.
#pragma once

#include <windows.h>

#include <string>

// True when a database was listed; its name is handed back.
bool ShowNewDatabaseDialog(HWND owner, std::string* name);
