// Choosing the database at start-up: the default database directly (asking its password), the
// chooser, or the database named by a handheld synchronisation ("sync:" on the command line).
#pragma once

#include <windows.h>

#include <string>

// The switches "0" (show the chooser even when a default database exists) and "New" (show it
// ready to create a database).
void SetDatabaseStartSwitches(bool showChooser, bool newDatabase);

// 1 when a database was chosen (its name and folder are the current ones), 0 when the start
// must end. An empty sync name chooses as ChooseDatabase does; otherwise the name must be
// listed in the users file, not in use, and a protected database asks its password.
int OpenDatabaseAtStart(HWND frame, const std::string& syncName);
// Creates the users file on the first start, reads the safe-flush setting, then opens the
// default database (asking its password when it has one) or runs the chooser. 1 or 0.
int ChooseDatabase(HWND owner);

// "DLG_LOZ2": the password of the default database. IDOK (1) when it is right, 13 when wrong,
// 0 for Cancel and -100 for "Choose Database".
constexpr int kWrongPasswordAnswer = 13;
constexpr int kChooseDatabaseAnswer = -100;
int AskDatabasePassword(HWND owner, const std::string& name, const std::string& folder);
