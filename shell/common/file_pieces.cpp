/*
 * Splits large transfers into fixed pieces through one shared loop, to which reading and writing
 * each hand their own file call, and answers two questions about files.
 */
#include "shell/common/file_pieces.h"

#include <algorithm>

namespace {

template <typename Mover>
std::int32_t MoveInPieces(std::int32_t length, Mover move) {
  std::int32_t done = 0;
  for (std::int32_t piece = 0; piece < length / kFilePieceSize; ++piece) {
    if (move(done, kFilePieceSize) != kFilePieceSize) return done;
    done += kFilePieceSize;
  }
  std::int32_t last = length % kFilePieceSize;
  if (last <= 0) return done;
  // A failed last piece (negative result) counts as nothing moved. With length 70000, two pieces
  // move 65536 and 4464 remain; if only 1000 of those move, the result is 70000 - 3464 = 66536.
  std::int32_t moved = std::max<std::int32_t>(move(done, last), 0);
  return length - (last - moved);
}

}  // namespace

std::int32_t ReadInPieces(FileHandle file, void* buffer, std::int32_t length) {
  auto* bytes = static_cast<char*>(buffer);
  return MoveInPieces(length, [&](std::int32_t at, std::int32_t count) {
    return ReadFileBytes(file, bytes + at, count);
  });
}

std::int32_t WriteInPieces(FileHandle file, const void* buffer, std::int32_t length) {
  const auto* bytes = static_cast<const char*>(buffer);
  return MoveInPieces(length, [&](std::int32_t at, std::int32_t count) {
    return WriteFileBytes(file, bytes + at, count);
  });
}

bool CanOpenFile(const std::string& path) {
  return FileExists(path) == 1;
}

std::int32_t GetOpenFileSize(FileHandle file) {
  std::int32_t here = TellFile(file);
  if (here < 0) return -1;
  std::int32_t size = SeekFile(file, 0, kSeekEnd);
  // Puts the position back even when the seek to the end failed.
  SeekFile(file, here, kSeekStart);
  return size;
}
