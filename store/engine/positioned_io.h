// Whole-block reads and writes at a file position, on top of the file helpers. A write that
// fails can put the bytes it was replacing back, so that a failed update of a small field
// (a chain link, a day entry, a page of the free-space map) leaves the old value in the
// file instead of a torn one.
//
// Reads and writes of the open item file also go to and come from its image in memory
// (store/engine/item_file_image.h).
#pragma once

#include <cstdint>

#include "platform/file_io.h"

namespace positioned_io {

// 1 when all count bytes were read at the position, else -1.
int ReadAt(FileHandle file, std::int32_t position, void* buffer, std::int32_t count);

// 1 when all count bytes were written at the position, else -1. When the write fails and
// previous is given (count bytes that stood there before), they are written back.
int WriteAt(FileHandle file, std::int32_t position, const void* data, std::int32_t count,
            const void* previous = nullptr);

}  // namespace positioned_io
