// Reads whose only purpose is to bring a file's bytes into the system's cache before the reader
// that needs them asks: a walk that knows which blocks several readers will want next asks the
// system for all of them at once, so that the disk serves them at the same time instead of one
// after another. The handle is its own, read-only and sharing everything with every other
// opener: it moves no other handle's file position and locks nothing. None of these calls is
// counted by the test fault injector, so that a look ahead neither shifts a fault sweep's
// numbering nor takes its fault. The handle must be closed before the file is opened without
// sharing (an index file, on Windows).
//
// Only the POSIX backend asks without waiting (posix_fadvise); the Win32 one says it cannot (it
// has no such request of its own), so that its callers leave the reads to their readers, one
// after another as before.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_io.h"

// Whether AskForFileBytes starts a read without waiting for it.
bool CanAskForFileBytes();
// kNoFile when the file cannot be opened for reading.
FileHandle OpenForWarming(const std::string& name);
void CloseForWarming(FileHandle handle);
// Asks the system to start reading those bytes into its cache; returns without waiting.
void AskForFileBytes(FileHandle handle, std::int32_t position, std::int32_t count);
// Bytes read (fewer at the end of the file), or -1; waits for the disk where it must.
std::int32_t ReadForWarming(FileHandle handle, std::int32_t position, void* buffer,
                            std::int32_t count);
// The same without ever waiting for the disk: -1 also when any of the bytes is not in the
// system's cache (always, where that cannot be told).
std::int32_t ReadIfCached(FileHandle handle, std::int32_t position, void* buffer,
                          std::int32_t count);
