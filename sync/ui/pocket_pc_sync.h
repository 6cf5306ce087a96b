// The Pocket PC synchronisation: command 1202 checks the remote access libraries and the
// device's binding, then one worker thread drives "Hanvik.dll" over the to-do, calendar and
// address sections. The thread does no desktop work: each step is a blocking send of the
// frame's sync message, answered on the user-interface thread. While it runs the program
// refuses to close, to set up the Pocket PC and to close the sync console.
#pragma once

#include <windows.h>

// 1 when the thread was started; 0 without a message while a run goes on.
int StartPocketPcSync();
int IsPocketPcSyncRunning();
// "PocketPC sync in progress.\r\nPlease wait." over the frame.
void ShowPocketPcSyncBusy();

// 1 when "rapi.dll" and "ceutil.dll" can both be loaded; otherwise, with `show`, the user is
// told which one is missing.
int CheckRemoteApi(HWND owner, int show);

// Binds and releases "Hanvik.dll" with its six entries; a missing library or entry is named to
// the user and nothing stays bound.
int BindSyncLibrary();
void UnbindSyncLibrary();

// 1 when the connected Pocket PC is bound to the current database, after the user bound a
// device seen for the first time.
int CheckPocketPcBinding();
