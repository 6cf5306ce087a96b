#include <windows.h>

#include "platform/warming_read.h"

bool CanAskForFileBytes() {
  return false;
}

FileHandle OpenForWarming(const std::string& name) {
  HANDLE file = CreateFileA(name.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  return file == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<FileHandle>(file);
}

void CloseForWarming(FileHandle handle) {
  if (handle != kNoFile) CloseHandle(reinterpret_cast<HANDLE>(handle));
}

void AskForFileBytes(FileHandle, std::int32_t, std::int32_t) {}

// The handle is this reader's own, so that moving its file pointer and reading (the faster pair
// under Wine, see file_at_win32.cpp) disturbs no other reader.
std::int32_t ReadForWarming(FileHandle handle, std::int32_t position, void* buffer,
                            std::int32_t count) {
  if (handle == kNoFile || position < 0 || count < 0) return -1;
  HANDLE file = reinterpret_cast<HANDLE>(handle);
  LARGE_INTEGER at;
  at.QuadPart = position;
  DWORD got = 0;
  if (!SetFilePointerEx(file, at, nullptr, FILE_BEGIN) ||
      !ReadFile(file, buffer, static_cast<DWORD>(count), &got, nullptr)) {
    return -1;
  }
  return static_cast<std::int32_t>(got);
}

std::int32_t ReadIfCached(FileHandle, std::int32_t, void*, std::int32_t) {
  return -1;
}
