// The read-only looks of a direct start ("sync:") at its database folder, made on a thread of
// their own while the main thread makes the frame (under Wine each file open is a call to the
// server); started once the frame's window exists (frame_window.cpp). The start's checks take what
// was found for the folder they look at, so that they show the same messages in the same order; a
// look not taken soon after it was made is made again by the check itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/frame/database_folders.h"

// Starts the looks at the folder of the database named (nothing for an empty name or one that
// cannot be a database folder).
void StartLookAhead(const std::string& databaseName);

// What CheckDatabaseFolder would answer for the folder; false when no fresh look at exactly
// that folder was made (waits for the thread when it is still looking).
bool TakeFolderLook(const std::string& folder, DatabaseFolderState* state);
// The folder's data stamp and, for the current stamp, its damaged files (FindDamagedDataFiles);
// false as above.
bool TakeDamageLook(const std::string& folder, std::int32_t* stamp,
                    std::vector<std::string>* damaged);
