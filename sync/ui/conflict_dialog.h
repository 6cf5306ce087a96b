// Dialog 4049 "Conflict": a record changed differently on the handheld and here; the user picks
// which one stays. The program installs it as the merge's conflict decision (SyncConflictHooks).
#pragma once

// Shows the dialog over the frame (the sync console hidden meanwhile); 1 when the device record
// is to replace the desktop's ("Replace Desktop record with PDA record" at Ok), else 0. The
// exchange record is the desktop's in device form (its stamp first).
int RunConflictDialog(int section, const void* exchange, const void* device);
