// The handheld setup: which sections the desktop's sync managers hand to this program. For a
// Palm, the program's conduits are registered through the conduit installer "Pylorak.dll"
// ("IDD_CONDUITS", remembered in "conduit.nfo"); for a Pocket PC, the sync manager's own sync
// of the chosen kinds is switched off through "Hanvik.dll" and the sync manager restarted
// ("IDD_CONDUITS1", remembered in "provider.nfo", then the notice 4055).
#pragma once

#include <windows.h>

#include "sync/provider_settings.h"

int ShowPalmConduitDialog();
// Installs or removes the program's conduit of the section (0..3); 1 when the installer
// reported success.
int InstallPalmConduits(int section, int install);

// The dialog's result; 0 without a dialog while a Pocket PC synchronisation runs.
int ShowPocketPcSetup();
// Switches the sync manager's own sync off for the chosen sections and on for the others; 1
// when all three were switched (the choice is then saved and the sync manager restarted).
int SetUpPocketPcSections(HWND owner, const ProviderSettings& settings);

// Quits and restarts the sync manager: its installed folder first, then each of its two
// programs' registered paths; 1 when one way started it again.
int RestartSyncManager();
// How long a restart waits between quitting and starting the sync manager (7000 ms); the
// tests shorten it.
void SetSyncManagerRestartWait(DWORD milliseconds);
