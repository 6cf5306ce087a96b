// "Upis", the database chooser: open, create, delete, protect or compact a database, mark the
// default one, switch OpenGL and start the background reminder program.
#pragma once

#include <windows.h>

#include <string>

// The command-line switches the chooser follows: "New" opens it ready to create a database
// (the switch is cleared once that was offered).
void SetNewDatabaseSwitch(bool on);
bool GetNewDatabaseSwitch();

// Runs the chooser modally; 1 when a database was opened (its name and folder are then the
// current ones), 0 when cancelled.
int RunDatabaseChooser(HWND owner);

// When a file of the database folder refuses to be opened for writing, tells the user which
// one (string 1105) and answers true: the database cannot be opened.
bool ReportDeniedDatabaseFile(HWND owner, const std::string& folder);
// The same for the file already found (FindDeniedDatabaseFile); false for an empty path.
bool ReportDeniedFile(HWND owner, const std::string& denied);
