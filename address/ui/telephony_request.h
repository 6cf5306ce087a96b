// The request that has the machine's telephony program place a call: "tapiRequestMakeCallA"
// of the assisted-telephony library, bound on the first request of the run and kept (or kept
// missing). The library is loaded from the system folder only.
#pragma once

#include <windows.h>

#include <string>

#include "platform/hook_table.h"

using MakeCallRequest = LONG(WINAPI*)(LPCSTR destination, LPCSTR application, LPCSTR calledParty,
                                      LPCSTR comment);
// Binds the system's request: null when the library or its function is missing.
MakeCallRequest BindSystemTelephony();

// Asks for a call to the number; the called party's name (a single blank when none). 0 when the
// telephony program took it, else its error, or -1 at once without telephony. Nothing is shown.
LONG RequestPhoneCall(const char* number, const char* calledParty);

// The library's full path: "TAPI32.DLL" in the system folder.
std::string TelephonyLibraryPath();
// How the request is bound: the system's library, or a test's own request (never the machine's
// telephony). A binder other than the one that bound the kept request binds anew.
struct TelephonyHooks {
  MakeCallRequest (*bind)() = BindSystemTelephony;
};
