#include <sys/mman.h>
#include <sys/stat.h>

#include "platform/file_view.h"

// Never past the file's real end: a page of the view past it would fault when read.
bool MapFileForReading(FileHandle handle, std::int32_t length, FileMapping* mapping) {
  struct stat st;
  int fd = static_cast<int>(handle);
  if (length <= 0 || ::fstat(fd, &st) != 0 || st.st_size < length) return false;
  void* at = ::mmap(nullptr, static_cast<size_t>(length), PROT_READ, MAP_SHARED, fd, 0);
  if (at == MAP_FAILED) return false;
  mapping->bytes = static_cast<const std::uint8_t*>(at);
  mapping->length = length;
  return true;
}

void UnmapFile(FileMapping* mapping) {
  ::munmap(const_cast<std::uint8_t*>(mapping->bytes), static_cast<size_t>(mapping->length));
  *mapping = FileMapping{};
}
