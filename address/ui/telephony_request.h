// The request that has the machine's telephony program place a call: "tapiRequestMakeCallA"
// of the assisted-telephony library, bound on the first request of the run and kept (or kept
// missing). The library is loaded from the system folder only.
#pragma once

#include <windows.h>

#include <string>

using MakeCallRequest = LONG(WINAPI*)(LPCSTR destination, LPCSTR application, LPCSTR calledParty,
                                      LPCSTR comment);
// How the request is bound: null when the library or its function is missing.
using TelephonyBinder = MakeCallRequest (*)();

// Asks for a call to the number; the called party's name (a single blank when none). 0 when the
// telephony program took it, else its error, or -1 at once without telephony. Nothing is shown.
LONG RequestPhoneCall(const char* number, const char* calledParty);

// The library's full path: "TAPI32.DLL" in the system folder.
std::string TelephonyLibraryPath();
// Tests bind their own request (never the machine's telephony); the binding is made anew on the
// next request. Null puts the system's library back.
void SetTelephonyBinder(TelephonyBinder binder);
