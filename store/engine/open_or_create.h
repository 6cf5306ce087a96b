// Opening a data file for reading and writing without sharing, creating it when it is missing.
#pragma once

#include <string>

#include "platform/file_io.h"

enum class OpenOrCreateResult {
  kOpened,        // the file existed
  kCreated,       // the file was missing and is now an empty file, open
  kCannotOpen,    // neither opened nor created
  kCannotReopen,  // created, but it could not be opened again
};

// An existing file that cannot be opened is never created anew (that would truncate it).
OpenOrCreateResult OpenOrCreateFile(const std::string& path, FileHandle* handle);

// As OpenOrCreateFile, but a missing file is made as path + ".new" (kCreated, the handle on
// it) and takes its name only in FinishCreation, once its first contents are written: a crash
// before that leaves no half-made file behind, so the next start makes it again.
OpenOrCreateResult OpenOrCreateAside(const std::string& path, FileHandle* handle);
// Flushes and closes a file made by OpenOrCreateAside and gives it its name; false when that
// fails (the file then stays missing).
bool FinishCreation(const std::string& path, FileHandle handle);
