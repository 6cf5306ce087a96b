// A write at a file position, for writers that name the position of every write (a record by
// its number): one call of the system where the system has one (POSIX), else a seek and a
// write (Win32, as for reads: under Wine the positioned WriteFile is the slow one). Whether the
// file position moves is left to the system. Counts as one write for the test fault injector
// (short writes and power loss included).
#pragma once

#include <cstdint>

#include "platform/file_io.h"

// Bytes written, or -1.
std::int32_t WriteFileBytesAt(FileHandle handle, std::int32_t position, const void* buffer,
                              std::int32_t count);
