// "PDA Settings" (4045): the per-section filters of the handheld synchronisation, edited through
// "Date Range" and "Address Options", and a preview of the records each section lets through,
// where single records are taken in or left out (kept in their stamps, stored at Ok only).
#pragma once

#include <windows.h>

// The dialog for a Palm (1) or a Pocket PC (2) over the frame; its result (1 Ok, 0 Cancel).
int ShowPalmSyncSettings();
int ShowPocketPcSyncSettings();

// The options of the section (a section code): "Address Options" for the address book, "Date
// Range" for the others; 1 after Ok. An address mapping changed at Ok marks every synchronised
// contact for sending again.
int ShowSectionOptions(HWND owner, int kind, int sectionCode);
