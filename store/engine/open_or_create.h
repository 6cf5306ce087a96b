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
