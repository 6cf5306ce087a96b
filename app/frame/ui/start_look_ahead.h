// The read-only looks of a direct start ("sync:") at its database and at the settings its start
// reads, made on a thread of their own while the main thread makes the frame (under Wine each
// file open and registry read is a call to the server); started once the frame's window exists
// (frame_window.cpp). The start's steps take what was found for the folder they look at, so that
// they show the same messages in the same order; a look not taken soon after it was made is made
// again by the step itself.
//
// The thread reads the users file, the database's "user.mli" and the Home styles file through
// the profile files kept in memory (platform/profile.h), which have no lock: the main thread
// reads no profile file before its first Take... below, which waits for the thread's looks. The
// thread then reads the Home style's pictures, offered with the style to the Home window
// (home_style_read.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/common/regional_format.h"
#include "shell/frame/database_folders.h"
#include "store/engine/clean_exit_flag.h"

// Starts the looks at the folder of the database named (nothing for an empty name or one that
// cannot be a database folder).
void StartLookAhead(const std::string& databaseName);

// WIN.INI's regional format (LookUpRegionalFormat); false when no fresh look was made (waits for
// the thread).
bool TakeRegionalLook(RegionalFormat* format);

// The users file as the direct start reads it, when it exists and is not damaged (so that the
// start neither makes it nor tells about it): the database listed under the name looked for
// (FindListedDatabase, empty when none) and its [FileFlush] value (ReadSafeFlushValue).
struct UsersFileLook {
  std::string listedName;
  int safeFlush = -1;
};
// True while a fresh look saw such a users file; the look stays there to be taken.
bool LookSawUsersFile();
// The look for a direct start of exactly that name; false as above.
bool TakeUsersFileLook(const std::string& syncName, UsersFileLook* look);

// What CheckDatabaseFolder and HasDatabasePassword would answer for the folder; false when no
// fresh look at exactly that folder was made.
bool TakeFolderLook(const std::string& folder, DatabaseFolderState* state, int* hasPassword);
// The folder's data stamp and, for the current stamp, its damaged files (FindDamagedDataFiles);
// false as above.
bool TakeDamageLook(const std::string& folder, std::int32_t* stamp,
                    std::vector<std::string>* damaged);
// Whether compaction is offered (ShouldOfferCompactionIn) and the clean-exit flag
// (LookAtCleanExitFlag): looked at only for a folder in use by no one, with the current stamp
// and no damage; false as above.
bool TakeCompactionLook(const std::string& folder, bool* offer);
bool TakeCleanExitLook(const std::string& folder, CleanExitFlagLook* flag);
