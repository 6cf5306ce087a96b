// The bytes of the open item file kept in memory, so that chain walks take their records from
// memory instead of reading the disk record by record. The image is made of pages, each read
// from the file in one piece the first time a read needs it: opening the file reads nothing
// more, and a walk over the whole file reads it once, in large pieces. Every write of this
// process through positioned_io goes into the pages already read as it goes to the file. While
// the item file is open it is this process's alone, as the day index held in memory already
// assumes, so nothing else changes it underneath.
//
// A write that failed may have landed in part: only the pages it touched are given up, and the
// next read that needs them reads them again. A failure costs one page read, never a read of
// the whole file.
#pragma once

#include <cstdint>

#include "platform/file_io.h"

// Begins the image of the item file just opened, length bytes long (nothing is read yet); any
// earlier image is dropped.
void KeepItemFileImage(FileHandle file, std::int64_t length);
// Drops the image of the file (it is being closed); nothing for another file.
void DropItemFileImage(FileHandle file);

// Copies count bytes at position from the image of the file into buffer, reading the pages
// that are not in memory yet. 1 copied; 0 when the image does not hold them (no image of the
// file, or bytes past its known end); -1 when reading a page failed.
int ReadItemFileImage(FileHandle file, std::int32_t position, void* buffer, std::int32_t count);
// The length of the file as the image knows it (the file is at least that long); 0 without an
// image.
std::int64_t ItemFileImageLength(FileHandle file);

// Gives up every page read so far, so that the next reads go to the file again: for tests that
// sweep the failures of those reads.
void ForgetItemFileImagePages();

// Called by positioned_io after every write of the file; written false when the write did not
// succeed (part of it may have landed).
void NoteItemFileWrite(FileHandle file, std::int32_t position, const void* data, std::int32_t count,
                       bool written);
