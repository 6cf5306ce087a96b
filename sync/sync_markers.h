// The markers of a run and the deleted-id logs. The start marker "start_sync.palm" in the
// database folder says that a synchronisation was started for this database; the ready marker
// "ok_sync.palm" in the program folder tells the handheld side that the desktop's data are
// written. A deleted-id log holds the handheld ids of paired records the desktop deleted since
// the last run of its section (the stores append to it, store/engine/sync_stamp.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// True when the start marker exists and can be opened for reading and writing.
int IsSyncStartPending();
// 1 when the marker was deleted.
int RemoveSyncStartMarker();
// Writes "ok_sync.palm" holding the byte "1"; 1, or 0 when it cannot be written.
int WriteSyncReadyMarker();
// Writes the start marker holding "1" into the folder of the named database (under the program
// folder); 1, or 0 when it cannot be written or the name is no plain folder name.
int WriteSyncStartMarker(const std::string& database);

// The ids of the section's log (by section code), whole; empty when it is missing, empty or
// cannot be read whole.
std::vector<std::int32_t> ReadDeletedIds(int sectionCode);
// Deletes the section's log; 1 on success.
int RemoveDeletedIdLog(int sectionCode);
