#include <windows.h>

#include "platform/file_view.h"

// The section object is closed at once: the view keeps it alive until it is unmapped.
bool MapFileForReading(FileHandle handle, std::int32_t length, FileMapping* mapping) {
  if (length <= 0) return false;
  HANDLE file = reinterpret_cast<HANDLE>(handle);
  HANDLE section = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
  if (section == nullptr) return false;
  void* at = MapViewOfFile(section, FILE_MAP_READ, 0, 0, static_cast<SIZE_T>(length));
  CloseHandle(section);
  if (at == nullptr) return false;
  mapping->bytes = static_cast<const std::uint8_t*>(at);
  mapping->length = length;
  return true;
}

// A view is mapped without advice of its use: the first touch of a page not cached reads the
// device's whole read-ahead around it (megabytes under Wine).
const bool kViewFaultsReadAround = true;

// A run is read through the file ahead of the copy, which reads ahead of sequential reads.
void PrefetchMapped(const FileMapping&, std::int32_t, std::int32_t) {}

void UnmapFile(FileMapping* mapping) {
  UnmapViewOfFile(mapping->bytes);
  *mapping = FileMapping{};
}
