// The tests' own telephony and shell: what a contact would have been called on or sent to is
// recorded instead of reaching the machine's telephony or mail program.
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
