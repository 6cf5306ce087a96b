/*
 * Opens files, asks the system to read ranges of them ahead, and reads bytes either waiting for
 * the disk or only if they are cached already. A failed open gives kNoFile, which the functions
 * taking a handle check for before any system call.
 */
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>

#include "platform/warming_read.h"

namespace {

// Loops because preadv2 may return less than asked; a total below count means that the file ended.
std::int32_t ReadAt(FileHandle handle, std::int32_t position, void* buffer, std::int32_t count,
                    int flags) {
  if (handle == kNoFile || position < 0 || count < 0) return -1;
  std::int32_t total = 0;
  while (total < count) {
    iovec part{static_cast<char*>(buffer) + total, static_cast<size_t>(count - total)};
    const ssize_t got = ::preadv2(static_cast<int>(handle), &part, 1, position + total, flags);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    total += static_cast<std::int32_t>(got);
  }
  return total;
}

}  // namespace

bool CanAskForFileBytes() {
  return true;
}

FileHandle OpenForWarming(const std::string& name) {
  int fd;
  do {
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd < 0 ? kNoFile : fd;
}

void CloseForWarming(FileHandle handle) {
  if (handle != kNoFile) ::close(static_cast<int>(handle));
}

// Just a hint, whose result is not looked at. A count of 0 is kept out because posix_fadvise takes
// it as everything up to the file's end.
void AskForFileBytes(FileHandle handle, std::int32_t position, std::int32_t count) {
  if (handle != kNoFile && position >= 0 && count > 0)
    ::posix_fadvise(static_cast<int>(handle), position, count, POSIX_FADV_WILLNEED);
}

std::int32_t ReadForWarming(FileHandle handle, std::int32_t position, void* buffer,
                            std::int32_t count) {
  return ReadAt(handle, position, buffer, count, 0);
}

// A read that would wait answers EAGAIN, or stops short at the first byte not cached.
std::int32_t ReadIfCached(FileHandle handle, std::int32_t position, void* buffer,
                          std::int32_t count) {
  // A negative count would turn into a huge size_t, so 0 stands in until the next line refuses it.
  iovec whole{buffer, static_cast<size_t>(count < 0 ? 0 : count)};
  if (handle == kNoFile || position < 0 || count < 0) return -1;
  const ssize_t got = ::preadv2(static_cast<int>(handle), &whole, 1, position, RWF_NOWAIT);
  // All or nothing: with 4096 bytes asked for and 1000 cached, the answer is -1, though the buffer
  // may have changed.
  return got == count ? count : -1;
}
