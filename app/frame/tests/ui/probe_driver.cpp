/*
 * Finds and operates the dialogs of a separate probe process through window handles and messages.
 * ProbeRun starts the process and polls for a dialog by title; the handle it returns is what the
 * free functions fill, press and read. Both the waiting and the counting go through FindDialogs,
 * which differs between them only in whether disabled dialogs are accepted.
 */
#include "app/frame/tests/ui/probe_driver.h"

#include <fstream>

#include "platform/file_io.h"
#include "platform/system.h"
#include "testsupport/ui/screen_shot.h"

namespace {

struct DialogSearch {
  DWORD processId;
  std::string title;
  bool mustBeEnabled;
  std::vector<HWND> found;
};

// Returns TRUE for rejected windows too, because FALSE would end the enumeration before later
// matches are collected.
BOOL CALLBACK MatchDialog(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<DialogSearch*>(param);
  char className[16];
  char title[256];
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  if (search->mustBeEnabled && !IsWindowEnabled(window)) return TRUE;
  // "#32770" is the system's window class for dialogs, message boxes included.
  if (!GetClassNameA(window, className, sizeof className) || lstrcmpA(className, "#32770") != 0)
    return TRUE;
  GetWindowTextA(window, title, sizeof title);
  if (search->title == title) search->found.push_back(window);
  return TRUE;
}

std::vector<HWND> FindDialogs(DWORD processId, const std::string& title, bool mustBeEnabled) {
  DialogSearch search = {processId, title, mustBeEnabled, {}};
  EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

bool ProbeRun::Start(const std::string& programFolder, const std::vector<std::string>& args) {
  // The folder goes first because the probe reads it as its first argument and the mode as its
  // second: {"start", "0"} becomes FOLDER start 0.
  std::vector<std::string> all = {programFolder};
  all.insert(all.end(), args.begin(), args.end());
  return process_.Start(JoinPath(GetProgramFolder(), "shell_probe.exe"), all);
}

HWND ProbeRun::WaitForDialog(const std::string& title, DWORD timeoutMs) {
  HWND dialog = nullptr;
  WaitForProcessState(
      process_.id(),
      [&] {
        // A dialog with a modal box above it is disabled, so requiring an enabled one yields a
        // dialog that can take input.
        std::vector<HWND> found = FindDialogs(process_.id(), title, true);
        dialog = found.empty() ? nullptr : found.front();
        return dialog != nullptr;
      },
      timeoutMs);
  return dialog;
}

void SetItemText(HWND dialog, int id, const std::string& text) {
  SendMessageA(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void PressAndWait(HWND dialog, int buttonId) {
  PressDialogButton(dialog, buttonId);
  DWORD processId = 0;
  GetWindowThreadProcessId(dialog, &processId);
  WaitForProcessState(
      processId,
      [&] { return !IsWindow(dialog) || !IsWindowVisible(dialog) || !IsWindowEnabled(dialog); },
      10000);
}

std::string MessageBoxText(HWND box) {
  char text[512] = {};
  // 0xFFFF is the control id of a message box's text; anything beyond 511 characters is cut off.
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
  return text;
}

void SelectListEntry(HWND dialog, int listId, int index) {
  HWND list = GetDlgItem(dialog, listId);
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // LB_SETCURSEL does not notify the dialog by itself, so its selection handler runs only through
  // this message.
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

int CountVisibleDialogs(DWORD processId, const std::string& title) {
  // Disabled dialogs count as well, so one lying under its own message box is included.
  return static_cast<int>(FindDialogs(processId, title, false).size());
}
