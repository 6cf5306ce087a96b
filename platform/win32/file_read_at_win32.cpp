#include <windows.h>

#include "platform/fault_injection.h"
#include "platform/file_read_at.h"

std::int32_t ReadFileBytesAt(FileHandle handle, std::int32_t position, void* buffer,
                             std::int32_t count) {
  if (FileFaultCheck(FileOp::Read) || count < 0 || position < 0) return -1;
  // On a handle opened for plain reads the offset of the OVERLAPPED makes the read positioned;
  // it also leaves the file pointer after the bytes read.
  OVERLAPPED at = {};
  at.Offset = static_cast<DWORD>(position);
  DWORD got = 0;
  if (!ReadFile(reinterpret_cast<HANDLE>(handle), buffer, static_cast<DWORD>(count), &got, &at)) {
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
  }
  return static_cast<std::int32_t>(got);
}
