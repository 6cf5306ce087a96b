// Rewriting a whole file so that a failure never leaves it half-written: the bytes go to a
// temporary file beside it ("NAME.new"), which replaces the file only once it is complete.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/file_io.h"

// True when the file now holds exactly the bytes; on false the old file is untouched and the
// temporary file is gone.
bool ReplaceFileContents(const std::string& path, const void* bytes, std::int32_t count);
// The same for contents written piece by piece: write gets the temporary file, open for
// writing, and answers whether every piece went in.
bool ReplaceFileByWriting(const std::string& path, const std::function<bool(FileHandle)>& write);
