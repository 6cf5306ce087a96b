// Moving large blocks to and from open files in pieces, and small file questions.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_io.h"

constexpr std::int32_t kFilePieceSize = 32768;

// Read (write) length bytes in pieces of 32768, the remainder last. When a whole piece moves
// fewer bytes the transfer stops and the result counts only the pieces before it; otherwise the
// result is length less whatever the last piece did not move.
std::int32_t ReadInPieces(FileHandle file, void* buffer, std::int32_t length);
std::int32_t WriteInPieces(FileHandle file, const void* buffer, std::int32_t length);

// The file exists and can be opened read/write without sharing.
bool CanOpenFile(const std::string& path);
// The size of an open file found by seeking to its end; the position is restored. -1 on failure.
std::int32_t GetOpenFileSize(FileHandle file);
