// The clean-exit flag "bck.fl" of a database: one byte, 0 while the program runs on the
// database (or after a run that ended uncleanly), 1 after a clean exit. The start-up code
// checks it and takes the repair path when a run did not end cleanly. The module also knows
// the database's "backup" folder. Failures are reported by results only.
#pragma once

#include <string>

// Prepares the paths of "bck.fl" and of the "backup" folder in the database folder; 1 when
// "bck.fl" exists, else 0.
int CheckCleanExitFlag(const std::string& databaseFolder);
// Prepares the paths only, for a start that looked at the flag already (LookAtCleanExitFlag).
void SetCleanExitFlagFolder(const std::string& databaseFolder);

// What CheckCleanExitFlag and then ReadCleanExitFlag answer for a folder, read without
// touching the module's paths (safe on a thread of its own).
struct CleanExitFlagLook {
  int exists = 0;
  int value = 0;
};
CleanExitFlagLook LookAtCleanExitFlag(const std::string& databaseFolder);
// Creates "bck.fl" holding one 0 byte, written under another name first so that no empty flag
// is ever left; 1, or 0 when it cannot be created.
int CreateCleanExitFlag();
// Marks a run in progress (0); 1, or 0 when the file cannot be opened or written.
int SetSessionRunning();
// Marks a clean exit (1); 1, or 0 when the file cannot be opened or written.
int SetCleanExit();
// The flag byte as a signed value; 0 when the file cannot be opened or is empty (an empty flag
// means "not closed cleanly" here and to the repair tool alike).
int ReadCleanExitFlag();
// The path of a file of that name in the database's backup folder.
std::string MakeBackupPath(const std::string& name);
