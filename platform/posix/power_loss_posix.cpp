#include "platform/posix/power_loss_posix.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/fault_injection.h"
#include "platform/file_changes.h"

namespace {

// The bytes a write replaced, or the file before it was created or truncated.
struct Unflushed {
  std::string path;
  off_t offset = 0;
  std::string old;    // the bytes that were there (up to the old end of the file)
  off_t oldSize = 0;  // the file's length before
  bool existed = true;
};
std::vector<Unflushed> g_unflushed;

// One spelling per file: the real path of the folder and the name.
std::string Canonical(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  char real[PATH_MAX];
  if (!::realpath(folder.empty() ? "/" : folder.c_str(), real)) return path;
  return std::string(real) + "/" + path.substr(slash == std::string::npos ? 0 : slash + 1);
}

std::string PathOf(int fd) {
  char link[64], target[PATH_MAX];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t n = ::readlink(link, target, sizeof target - 1);
  return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

Unflushed PreImage(int fd, const std::string& path, off_t offset, std::size_t count) {
  Unflushed entry;
  entry.path = path;
  entry.offset = offset;
  struct stat st;
  entry.oldSize = ::fstat(fd, &st) == 0 ? st.st_size : 0;
  if (offset < entry.oldSize) {
    std::size_t length =
        std::min<std::size_t>(count, static_cast<std::size_t>(entry.oldSize - offset));
    entry.old.resize(length);
    ssize_t got = ::pread(fd, entry.old.data(), length, offset);
    entry.old.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  }
  return entry;
}

}  // namespace

void RememberWrite(int fd, off_t offset, std::size_t count) {
  std::string path = PathOf(fd);
  if (!path.empty()) g_unflushed.push_back(PreImage(fd, path, offset, count));
}

void RememberCreation(const std::string& name) {
  std::string path = Canonical(name);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Unflushed entry;
    entry.path = path;
    entry.existed = false;
    g_unflushed.push_back(entry);
    return;
  }
  struct stat st;
  off_t size = ::fstat(fd, &st) == 0 ? st.st_size : 0;
  g_unflushed.push_back(PreImage(fd, path, 0, static_cast<std::size_t>(size)));
  ::close(fd);
}

void ForgetFlushedFile(int fd) {
  std::string path = PathOf(fd);
  g_unflushed.erase(std::remove_if(g_unflushed.begin(), g_unflushed.end(),
                                   [&](const Unflushed& entry) { return entry.path == path; }),
                    g_unflushed.end());
}

void RenameUnflushed(const std::string& from, const std::string& to) {
  std::string source = Canonical(from), target = Canonical(to);
  // The replaced file is gone with its name; what was written to the renamed one goes with it.
  g_unflushed.erase(std::remove_if(g_unflushed.begin(), g_unflushed.end(),
                                   [&](const Unflushed& entry) { return entry.path == target; }),
                    g_unflushed.end());
  for (Unflushed& entry : g_unflushed)
    if (entry.path == source) entry.path = target;
}

void ForgetDeletedFile(const std::string& name) {
  std::string path = Canonical(name);
  g_unflushed.erase(std::remove_if(g_unflushed.begin(), g_unflushed.end(),
                                   [&](const Unflushed& entry) { return entry.path == path; }),
                    g_unflushed.end());
}

void LosePower() {
  NoteFileChange();
  for (auto it = g_unflushed.rbegin(); it != g_unflushed.rend(); ++it) {
    int fd = ::open(it->path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) continue;  // deleted since: nothing to undo
    if (!it->existed) {
      // Made but never flushed: the name lasts, the data does not.
      (void)::ftruncate(fd, 0);
    } else {
      if (!it->old.empty()) (void)::pwrite(fd, it->old.data(), it->old.size(), it->offset);
      (void)::ftruncate(fd, it->oldSize);
    }
    ::close(fd);
  }
  g_unflushed.clear();
}
