// The dialog "Util" of the maintenance tools: the database's name, the pass that runs and a
// progress bar painted by hand. About a second after it appears the work runs (the dialog
// handles no messages meanwhile); when the work went through, the next program of the chain is
// started about 1.5 s later (the main program after a repair, the repair tool after a
// conversion) and the dialog ends. The user cannot close it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "tools/maintenance/pass_progress.h"

// A message box of the tool: its text and caption from the string table; 0 none. A text with
// "%s" takes the argument.
struct UtilMessage {
  UINT text = 0;
  UINT caption = 0;
  std::string argument;
};

struct UtilOutcome {
  bool startNext = false;
  UtilMessage message;  // shown before the dialog ends early
};

struct UtilWork {
  std::string databaseName;
  // The bar counts records instead of filling (the count is not known in advance).
  bool countRecords = false;
  // The bar is hidden once the work went through.
  bool hideBarAfterWork = false;
  // Runs the passes.
  std::function<UtilOutcome(PassProgress* progress)> run;
  // Starts the next program; a message when that failed.
  std::function<UtilMessage()> startNext;
};

// Runs the dialog; 1 when the work went through and the next program was started (or a message
// said why not), 0 when the work stopped early.
INT_PTR RunUtilDialog(HINSTANCE instance, UtilWork* work);

// The dialog while it runs; null before and after.
HWND UtilDialogWindow();

// A text of the program's string table.
std::string LoadToolString(UINT id);
// A text of the string table with its "%s" filled in.
std::string FormatToolString(UINT id, const std::string& argument);
