// The mail merge's e-mail through the default e-mail client's Simple MAPI: one logon for a run,
// made on the user-interface thread, whose session the sending workers use.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Binds "MAPI32.DLL" of the system folder (never the search path) and logs on over the frame:
// 1 when logged on; 4 when one of the twelve entries is missing (bound without a session, so
// every send fails); 0 when the library is missing or the logon failed (nothing stays loaded).
int BindMapi(HWND frame);
// Logs off when logged on and frees the library; the bind result is 0 again.
void UnbindMapi(HWND frame);
// Non-zero while the mail merge holds a Simple MAPI session open (the bind result).
int IsMapiSessionOpen();

// Sends one message to one address through the session; true when the client took it.
bool SendThroughMapi(HWND frame, const std::string& address, const std::string& subject,
                     const std::string& body, const std::vector<std::string>& attachments);

// Tests name the library to bind instead of the system's (empty: the system's again).
void SetMapiLibraryForTests(const std::string& fullPath);
