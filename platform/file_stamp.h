// The length and last write time of an open file, to tell cheaply whether it changed.
#pragma once

#include <cstdint>

#include "platform/file_io.h"

// The length and last write time (in the system's own units) of the open file, in one query
// that does not move the file pointer; false on failure.
bool GetFileStamp(FileHandle handle, std::int64_t* length, std::int64_t* writeTime);
