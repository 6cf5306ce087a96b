/*
 * Looks for the sync's start file; only a FileExists result of 1 counts.
 */
#include "shell/frame/ui/handheld_sync.h"

#include "platform/file_io.h"
#include "store/engine/database_paths.h"

bool IsSyncStartFilePresent() {
  return FileExists(MakeDatabasePath("start_sync.palm")) == 1;
}
