// The tests' own telephony and shell: what a contact would have been called on or sent to is
// recorded instead of reaching the machine's telephony or mail program. Also the commands that a
// window of the book sends itself, caught before its procedure sees them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "address/ui/telephony_request.h"

// "number|called party" of each call requested; each target the shell was asked to open.
inline std::vector<std::string> g_calls;
inline std::vector<std::string> g_opened;

inline LONG WINAPI RecordCall(LPCSTR number, LPCSTR, LPCSTR calledParty, LPCSTR) {
  g_calls.push_back(std::string(number) + "|" + calledParty);
  return 0;
}
inline MakeCallRequest BindRecorder() {
  return RecordCall;
}
inline void RecordOpen(const char* target) {
  g_opened.push_back(target);
}

// Put in place of a window's procedure (its own kept in g_recordedProc): each WM_COMMAND is noted
// in g_commands and not passed on; every other message goes to the window's procedure.
inline std::vector<WPARAM> g_commands;
inline WNDPROC g_recordedProc = nullptr;
inline LRESULT CALLBACK RecordCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    g_commands.push_back(wParam);
    return 0;
  }
  return CallWindowProcA(g_recordedProc, window, message, wParam, lParam);
}
