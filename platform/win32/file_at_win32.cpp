#include <windows.h>

#include "platform/file_read_at.h"
#include "platform/file_write_at.h"

// Positioned reads and writes are a move of the file pointer and a plain read or write: under
// Wine a ReadFile or WriteFile given the offset in an OVERLAPPED took many times as long as the
// two calls. The move itself is not a file operation of the fault injector; the read or write is.
namespace {
bool MoveFilePointerTo(FileHandle handle, std::int32_t position) {
  if (position < 0) return false;
  LARGE_INTEGER at;
  at.QuadPart = position;
  return SetFilePointerEx(reinterpret_cast<HANDLE>(handle), at, nullptr, FILE_BEGIN) != 0;
}
}  // namespace

std::int32_t ReadFileBytesAt(FileHandle handle, std::int32_t position, void* buffer,
                             std::int32_t count) {
  return MoveFilePointerTo(handle, position) ? ReadFileBytes(handle, buffer, count) : -1;
}

std::int32_t WriteFileBytesAt(FileHandle handle, std::int32_t position, const void* buffer,
                              std::int32_t count) {
  return MoveFilePointerTo(handle, position) ? WriteFileBytes(handle, buffer, count) : -1;
}
