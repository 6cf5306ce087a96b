// Opening the data files of a record table (the records and the ".emp" stack).
#pragma once

#include <string>

#include "platform/file_io.h"

// Opens the file for reading and writing without sharing, creating it when it does not exist.
// An existing file that refuses to open is never replaced by an empty one. A file that can be
// neither opened nor created ends the program with openError, a created file that cannot be
// opened again with reopenError.
FileHandle OpenTableFile(const std::string& name, const std::string& openError,
                         const std::string& reopenError);
