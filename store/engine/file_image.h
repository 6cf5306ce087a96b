// The bytes of one file kept in memory between operations, so that walks over it take their
// records from memory instead of reading the file record by record. The item file registers
// itself when it opens and drops its image when it closes.
//
// Writes of this process through positioned_io go into the image as they go to the file. A
// change made any other way (another process, another handle) is found by the file's length
// and last write time, looked up on the handle at the start of every operation (CheckFileImage):
// the image is then read again whole. A change that keeps the size and lands within the tick of the
// last write time it was compared against is the one such a look-up cannot see.
#pragma once

#include <cstdint>

#include "platform/file_io.h"

// Registers the open file whose image is kept; any earlier image is dropped.
void KeepFileImage(FileHandle file);
// Drops the image of the file (it is being closed); nothing for another file.
void ForgetFileImage(FileHandle file);

// At the start of an operation on the file: makes the image agree with the file, reading the
// file again when it changed. 1 the image is ready, 0 no image is kept for the file (read the
// file itself), -1 the file could not be read (the operation fails as a failed read would).
int CheckFileImage(FileHandle file);
// The count bytes at position in the image of the file, or nullptr when no image is ready
// or the bytes lie past its end.
const std::uint8_t* FileImageBytes(FileHandle file, std::int32_t position, std::int32_t count);
// Called after every positioned write: a write that did not succeed may have landed in part,
// so the image is dropped; a good one goes into the image.
void NoteImageWrite(FileHandle file, std::int32_t position, const void* data, std::int32_t count,
                    bool written);
