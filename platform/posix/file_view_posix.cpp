#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "platform/file_view.h"

// MADV_RANDOM below keeps a fault to its page.
const bool kViewFaultsReadAround = false;

// Never past the file's real end: a page of the view past it would fault when read.
bool MapFileForReading(FileHandle handle, std::int32_t length, FileMapping* mapping) {
  struct stat st;
  int fd = static_cast<int>(handle);
  if (length <= 0 || ::fstat(fd, &st) != 0 || st.st_size < length) return false;
  void* at = ::mmap(nullptr, static_cast<size_t>(length), PROT_READ, MAP_SHARED, fd, 0);
  if (at == MAP_FAILED) return false;
  // Records are read anywhere in the file: left to itself the system reads around each page
  // first touched by as much as the device's read-ahead (megabytes), so a few records read
  // from a file not yet cached would read most of it. Runs ask for their pages themselves.
  ::madvise(at, static_cast<size_t>(length), MADV_RANDOM);
  mapping->bytes = static_cast<const std::uint8_t*>(at);
  mapping->length = length;
  return true;
}

void PrefetchMapped(const FileMapping& mapping, std::int32_t position, std::int32_t count) {
  const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(mapping.bytes + position);
  const std::uintptr_t start = from & ~(page - 1);
  ::madvise(reinterpret_cast<void*>(start), from + static_cast<std::uintptr_t>(count) - start,
            MADV_WILLNEED);
}

void UnmapFile(FileMapping* mapping) {
  ::munmap(const_cast<std::uint8_t*>(mapping->bytes), static_cast<size_t>(mapping->length));
  *mapping = FileMapping{};
}
