#include <windows.h>

#include "platform/fault_injection.h"
#include "platform/file_read_at.h"

// A move of the file pointer and a plain read: under Wine a ReadFile given the offset in an
// OVERLAPPED took many times as long as the two calls.
std::int32_t ReadFileBytesAt(FileHandle handle, std::int32_t position, void* buffer,
                             std::int32_t count) {
  if (FileFaultCheck(FileOp::Read) || count < 0 || position < 0) return -1;
  HANDLE file = reinterpret_cast<HANDLE>(handle);
  LARGE_INTEGER at;
  at.QuadPart = position;
  if (!SetFilePointerEx(file, at, nullptr, FILE_BEGIN)) return -1;
  DWORD got = 0;
  if (!ReadFile(file, buffer, static_cast<DWORD>(count), &got, nullptr)) return -1;
  return static_cast<std::int32_t>(got);
}
