// "DLG_INPUTUSER" (frame command 119): one user, whose database opens at once at start-up, or
// more users, who choose their database each time.
#pragma once

#include <windows.h>

void ShowNumberOfUsersDialog(HWND owner);
