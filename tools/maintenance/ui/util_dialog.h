// The dialog "Util" of the maintenance tools: the database's name, the pass that runs and a
// progress bar painted by hand. About a second after it appears the work runs (the dialog
// handles no messages meanwhile); when the work asks for it, the main program is started about
// 1.5 s after the work ended, and the dialog ends. The user cannot close it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "tools/maintenance/pass_progress.h"

struct UtilOutcome {
  bool startMainProgram = false;
  UINT message = 0;  // a string shown before the dialog ends early; 0 none
};

struct UtilWork {
  std::string databaseName;
  // The bar counts records instead of filling (the count is not known in advance).
  bool countRecords = false;
  // Runs the passes.
  std::function<UtilOutcome(PassProgress* progress)> run;
};

// Runs the dialog; 1 when the work ended and the main program was started (or could not be
// found, which a message box said), 0 when the work stopped early.
INT_PTR RunUtilDialog(HINSTANCE instance, UtilWork* work);

// A text of the program's string table.
std::string LoadToolString(UINT id);
