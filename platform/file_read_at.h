// A read at a file position, for readers that name the position of every read (a record by its
// number): one call of the system where a positioned read is not slower (POSIX), else a seek
// and a read (Win32: under Wine the positioned ReadFile is the slow one). Whether the file
// position moves is left to the system; such readers never rely on it. Fails, as a read does,
// under the test fault injector.
#pragma once

#include <cstdint>

#include "platform/file_io.h"

// Bytes read (fewer at the end of the file), or -1.
std::int32_t ReadFileBytesAt(FileHandle handle, std::int32_t position, void* buffer,
                             std::int32_t count);
