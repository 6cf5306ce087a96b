/*
 * Writes at a given position through the handle's own file pointer, which is left after the
 * written bytes. Threads sharing a handle must therefore not overlap these calls.
 */
#include <windows.h>

#include "platform/fault_injection.h"
#include "platform/file_changes.h"
#include "platform/file_write_at.h"

// A move of the file pointer and a plain write, as ReadFileBytesAt reads.
std::int32_t WriteFileBytesAt(FileHandle handle, std::int32_t position, const void* buffer,
                              std::int32_t count) {
  NoteFileChange();
  // The fault check can change count, so the range tests follow it.
  if (FileFaultCheck(FileOp::Write, &count) || count < 0 || position < 0) return -1;
  HANDLE file = reinterpret_cast<HANDLE>(handle);
  LARGE_INTEGER at;
  at.QuadPart = position;
  if (!SetFilePointerEx(file, at, nullptr, FILE_BEGIN)) return -1;
  DWORD put = 0;
  if (!WriteFile(file, buffer, static_cast<DWORD>(count), &put, nullptr)) return -1;
  return static_cast<std::int32_t>(put);
}
