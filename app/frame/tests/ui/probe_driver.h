// Drives the dialogs of a shell_probe process from the test: finds them by title, fills
// their items, presses their buttons and reads message texts (testsupport/ui/screen_shot.h saves
// their pictures).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

class ProbeRun {
 public:
  // Starts "shell_probe FOLDER ARGS...".
  bool Start(const std::string& programFolder, const std::vector<std::string>& args);
  // The first visible, enabled dialog of the probe whose title is the given one; null when none
  // came within the time.
  HWND WaitForDialog(const std::string& title, DWORD timeoutMs = 20000);
  // The exit code, or -2 when the probe did not end in time.
  int WaitForExit(DWORD timeoutMs = 20000) { return process_.WaitForExit(timeoutMs); }
  DWORD id() const { return process_.id(); }

 private:
  TestProcess process_;
};

void SetItemText(HWND dialog, int id, const std::string& text);
// Presses the button and waits until the dialog has closed or is disabled by another one.
void PressAndWait(HWND dialog, int buttonId);
// The text of a message box.
std::string MessageBoxText(HWND box);
// Selects the list box entry at the index as a user's click would (LBN_SELCHANGE).
void SelectListEntry(HWND dialog, int listId, int index);
int CountVisibleDialogs(DWORD processId, const std::string& title);
