// A read at a file position, for readers that name the position of every read (a record by its
// number): one call of the system where a positioned read is not slower (POSIX), else a seek
// and a read (Win32: under Wine the positioned ReadFile is the slow one). Whether the file
// position moves is left to the system; such readers never rely on it. Fails, as a read does,
// under the test fault injector.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_io.h"

// Bytes read (fewer at the end of the file), or -1.
std::int32_t ReadFileBytesAt(FileHandle handle, std::int32_t position, void* buffer,
                             std::int32_t count);

// Asks the system to bring those bytes of the file into its cache and returns at once, so that
// reads spread over several files, or over places of one file that no read can name before the
// last has answered, wait for the disk together rather than one after the other. Only a hint:
// nothing is read into the process, nothing fails, the fault injector counts nothing. Does
// nothing where the system cannot be asked (Win32).
void PrefetchFileBytes(FileHandle handle, std::int32_t position, std::int32_t count);
// The same for the first count bytes of a file by name, ahead of the open that reads them.
void PrefetchFileStart(const std::string& name, std::int32_t count);
