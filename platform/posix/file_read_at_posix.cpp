/*
 * Reads a byte range at a position with pread, which leaves the descriptor's own offset unmoved,
 * and returns the bytes read, or -1.
 */
#include <unistd.h>

#include <cerrno>

#include "platform/fault_injection.h"
#include "platform/file_read_at.h"

std::int32_t ReadFileBytesAt(FileHandle handle, std::int32_t position, void* buffer,
                             std::int32_t count) {
  if (FileFaultCheck(FileOp::Read)) return -1;
  if (count < 0 || position < 0) return -1;
  std::int32_t total = 0;
  while (total < count) {
    ssize_t got = ::pread(static_cast<int>(handle), static_cast<char*>(buffer) + total,
                          static_cast<size_t>(count - total), static_cast<off_t>(position) + total);
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    // End of file: the caller gets the shorter total, not an error.
    if (got == 0) break;
    total += static_cast<std::int32_t>(got);
  }
  return total;
}
