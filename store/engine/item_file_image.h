// The bytes of the open item file kept in memory, so that chain walks take their records from
// memory instead of reading the disk record by record. The image is the file as the day index
// table read it when the file opened (one read for both) and every write of this process
// through positioned_io goes into it as it goes to the file. While the item file is open it is
// this process's alone, as the day index held in memory already assumes.
//
// A write that failed may have landed in part: only the bytes it covered become unknown. A read
// that needs them goes to the file, and what a read of the file brought back is put into the
// image again; the image is never read again whole, so a failure costs no more file operations
// than the bytes it touched.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/file_io.h"

// Keeps bytes (the whole file as just read) as the image of the open file; any earlier image
// is dropped.
void KeepItemFileImage(FileHandle file, std::vector<std::uint8_t> bytes);
// Drops the image of the file (it is being closed); nothing for another file.
void DropItemFileImage(FileHandle file);

// The count bytes at position in the image of the file, or nullptr when the file has no image
// or any of those bytes is not known.
const std::uint8_t* ItemFileImageBytes(FileHandle file, std::int32_t position, std::int32_t count);
// How much of the file the image holds (the file is at least that long); 0 without an image.
std::int64_t ItemFileImageLength(FileHandle file);

// Called by positioned_io after every write of the file: the bytes of a write that did not
// succeed are unknown from then on.
void NoteItemFileWrite(FileHandle file, std::int32_t position, const void* data, std::int32_t count,
                       bool written);
// Called with bytes just read from the file at position: they are what the file holds.
void NoteItemFileRead(FileHandle file, std::int32_t position, const void* data, std::int32_t count);
