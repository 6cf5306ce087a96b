// POSIX backend of the file helpers, for the native test build. Windows share modes are
// emulated with flock(): an open without sharing takes an exclusive lock, a shared open a
// shared lock, so that an exclusive holder makes every other open fail, as on Windows.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "platform/fault_injection.h"
#include "platform/file_changes.h"
#include "platform/file_io.h"
#include "platform/file_read_at.h"
#include "platform/file_write_at.h"
#include "platform/posix/power_loss_posix.h"
#include "platform/written_files.h"

const char kPathSeparator = '/';

namespace {

// At 1 the flush helpers call fsync; at another value they do so just when force is 1.
int g_safeFlush = 1;

FileHandle OpenLocked(const std::string& name, int flags, int share) {
  // O_CLOEXEC keeps the descriptor out of programs started by exec, where it would go on holding
  // the lock. The mode 0644 matters just when flags hold O_CREAT.
  int fd = ::open(name.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) return kNoFile;
  // Any sharing at all takes the shared lock: kShareRead and kShareWrite are not told apart.
  int lock = (share == kShareNone) ? LOCK_EX : LOCK_SH;
  // LOCK_NB makes a conflicting lock fail at once instead of waiting for the other holder to
  // close.
  if (::flock(fd, lock | LOCK_NB) != 0) {
    ::close(fd);
    return kNoFile;
  }
  return fd;
}

}  // namespace

FileHandle CreateNewFile(const std::string& name) {
  // Noted before anything can fail, so an open that is faulted or refused moves the count too.
  NoteFileChange();
  if (FileFaultCheck(FileOp::Open)) return kNoFile;
  if (PowerLossArmed()) RememberCreation(name);
  // O_TRUNC is left out on purpose of order: the file is emptied below, once the exclusive lock is
  // held. Truncating in the open would wipe a file that another opener holds before the lock could
  // refuse it.
  FileHandle fd = OpenLocked(name, O_RDWR | O_CREAT, kShareNone);
  if (fd == kNoFile) return kNoFile;
  if (::ftruncate(static_cast<int>(fd), 0) != 0) {
    ::close(static_cast<int>(fd));
    return kNoFile;
  }
  return fd;
}

FileHandle OpenExistingFile(const std::string& name, int access, int share) {
  NoteFileChange();
  if (FileFaultCheck(FileOp::Open)) return kNoFile;
  // An access value other than kAccessRead and kAccessWrite opens for both.
  int flags = access == kAccessRead ? O_RDONLY : access == kAccessWrite ? O_WRONLY : O_RDWR;
  return OpenLocked(name, flags, share);
}

int CloseFile(FileHandle handle) {
  NoteFileChange();
  // Returns before the fault injector is asked, so closing kNoFile does not count as a close.
  if (handle == kNoFile) return 0;
  // Must come before the close, while the handle still names this file.
  FlushWrittenFileBeforeClose(handle);
  bool fail = FileFaultCheck(FileOp::Close);
  int rc = ::close(static_cast<int>(handle));  // closed even when the fault fires
  return (rc == 0 && !fail) ? 1 : 0;
}

namespace {

// Reads until count bytes came, the file ended or the system failed (an interrupted call is
// asked again); readSome(into, wanted, done) is one call of the system.
template <typename ReadSome>
std::int32_t ReadUpTo(void* buffer, std::int32_t count, ReadSome readSome) {
  // Asked once for the whole read, however many system calls the loop makes, so that fault counts
  // do not depend on how the system splits a read.
  if (FileFaultCheck(FileOp::Read)) return -1;
  if (count < 0) return -1;
  std::int32_t total = 0;
  while (total < count) {
    ssize_t got =
        readSome(static_cast<char*>(buffer) + total, static_cast<size_t>(count - total), total);
    // A real error gives -1 even when earlier rounds brought bytes; the caller is not told of a
    // partial result.
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    // The end of the file is no error: asking for 100 bytes with 60 left gets 60, then 0, and
    // returns 60.
    if (got == 0) break;
    total += static_cast<std::int32_t>(got);
  }
  return total;
}

}  // namespace

std::int32_t ReadFileBytes(FileHandle handle, void* buffer, std::int32_t count) {
  return ReadUpTo(buffer, count, [handle](char* into, size_t wanted, std::int32_t) {
    return ::read(static_cast<int>(handle), into, wanted);
  });
}

std::int32_t ReadFileBytesAt(FileHandle handle, std::int32_t position, void* buffer,
                             std::int32_t count) {
  if (position < 0) {
    FileFaultCheck(FileOp::Read);  // counted as the read it stands for
    return -1;
  }
  return ReadUpTo(buffer, count, [handle, position](char* into, size_t wanted, std::int32_t done) {
    // Adding done moves each further call past the bytes already read: after 100 bytes from
    // position 4096 the next call starts at 4196. The handle's own file position stays put.
    return ::pread(static_cast<int>(handle), into, wanted, static_cast<off_t>(position) + done);
  });
}

std::int32_t WriteFileBytes(FileHandle handle, const void* buffer, std::int32_t count) {
  NoteFileChange();
  NoteWrittenFile(handle);
  // The injector gets the address of count and can lower it for a short write; the loop and the
  // result then follow the lowered count.
  if (FileFaultCheck(FileOp::Write, &count)) return -1;
  if (count < 0) return -1;
  // Recorded before the loop, as the writes below move the file position that lseek reports here
  // and replace the bytes stored there.
  if (PowerLossArmed())
    RememberWrite(static_cast<int>(handle), ::lseek(static_cast<int>(handle), 0, SEEK_CUR),
                  static_cast<std::size_t>(count));
  std::int32_t total = 0;
  while (total < count) {
    ssize_t put = ::write(static_cast<int>(handle), static_cast<const char*>(buffer) + total,
                          static_cast<size_t>(count - total));
    if (put < 0) {
      // An interrupted call wrote nothing, so the same part is asked for again.
      if (errno == EINTR) continue;
      return -1;
    }
    total += static_cast<std::int32_t>(put);
  }
  return total;
}

std::int32_t WriteFileBytesAt(FileHandle handle, std::int32_t position, const void* buffer,
                              std::int32_t count) {
  NoteFileChange();
  NoteWrittenFile(handle);
  if (FileFaultCheck(FileOp::Write, &count)) return -1;
  // Tested after the injector was asked, so a refused write still counts as one.
  if (count < 0 || position < 0) return -1;
  if (PowerLossArmed())
    RememberWrite(static_cast<int>(handle), position, static_cast<std::size_t>(count));
  std::int32_t total = 0;
  while (total < count) {
    ssize_t put =
        ::pwrite(static_cast<int>(handle), static_cast<const char*>(buffer) + total,
                 static_cast<size_t>(count - total), static_cast<off_t>(position) + total);
    if (put < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    total += static_cast<std::int32_t>(put);
  }
  return total;
}

std::int32_t SeekFile(FileHandle handle, std::int32_t distance, int origin) {
  if (FileFaultCheck(FileOp::Seek)) return -1;
  // An origin other than kSeekStart and kSeekCurrent counts from the end.
  int whence = origin == kSeekStart ? SEEK_SET : origin == kSeekCurrent ? SEEK_CUR : SEEK_END;
  off_t pos = ::lseek(static_cast<int>(handle), distance, whence);
  // A position above 2147483647 does not fit the result and is reported as -1.
  if (pos < 0 || pos > INT32_MAX) return -1;
  return static_cast<std::int32_t>(pos);
}

std::int32_t TellFile(FileHandle handle) {
  // Moves by 0 to learn the position, and so counts as a seek for the fault injector.
  return SeekFile(handle, 0, kSeekCurrent);
}

int FileExists(const std::string& name) {
  if (FileFaultCheck(FileOp::Exists)) return -1;
  int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  // The lock belongs to this one open, so a handle that this very process holds on the file makes
  // it fail as well. Closing the descriptor lets the trial lock go.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return ok ? 1 : -1;
}

FileAccessCheck CheckFileAccess(const std::string& name) {
  if (FileFaultCheck(FileOp::Access)) return FileAccessCheck::kDenied;
  int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC);
  // ENOTDIR means that a part of the path is no folder, so the file cannot exist; other errors
  // leave open that it does and count as denied.
  if (fd < 0)
    return errno == ENOENT || errno == ENOTDIR ? FileAccessCheck::kMissing
                                               : FileAccessCheck::kDenied;
  struct stat st;
  FileAccessCheck result = FileAccessCheck::kOpenable;
  // The kind of file is settled before the lock is tried, so something other than a plain file is
  // reported as denied, never as in use.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    result = FileAccessCheck::kDenied;
  else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    result = FileAccessCheck::kInUse;
  ::close(fd);
  return result;
}

bool NameExists(const std::string& name) {
  if (FileFaultCheck(FileOp::Exists)) return true;
  struct stat st;
  // Just ENOENT counts as absent; a folder on the way that may not be searched, for instance,
  // gives true.
  return ::stat(name.c_str(), &st) == 0 || errno != ENOENT;
}

std::int32_t GetFileLength(FileHandle handle) {
  if (FileFaultCheck(FileOp::Length)) return -1;
  struct stat st;
  // Lengths are 32-bit for the callers, so a file of 2 GiB or more gives -1 rather than a wrapped
  // number.
  if (::fstat(static_cast<int>(handle), &st) != 0 || st.st_size > INT32_MAX) return -1;
  return static_cast<std::int32_t>(st.st_size);
}

std::int32_t GetFileLengthByName(const std::string& name) {
  if (FileFaultCheck(FileOp::Length)) return -1;
  struct stat st;
  if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > INT32_MAX) return -1;
  return static_cast<std::int32_t>(st.st_size);
}

int FlushIfSafe(FileHandle handle, int force) {
  // A flush that is not due returns before the injector is asked and so does not count as one.
  if (force != 1 && g_safeFlush != 1) return 0;
  if (FileFaultCheck(FileOp::Flush)) return -1;
  if (::fsync(static_cast<int>(handle)) != 0) return -1;
  // Reached after a successful fsync alone: a failed flush must leave the file's writes on record
  // as not yet on the disk.
  if (PowerLossArmed()) ForgetFlushedFile(static_cast<int>(handle));
  return 1;
}

// Every file's writes are started on their way to the disk before the first flush waits, so that
// the disk takes them together; each flush then finds its writes done or under way and waits for
// little more than the disk's own flush. A thread for each flush cost more than it saved: on the
// 8-core virtual machine a thread took 0.3-0.5 ms to start, ten flushes of a 512-byte write took
// 6-18 ms on threads, 2-3 ms in turn and 0.7-2.4 ms started first. The fault injector is asked
// once per handle in their order, as for a flush of each in turn.
int FlushFilesTogether(const std::vector<FileHandle>& handles, int force) {
  if (force != 1 && g_safeFlush != 1) return 0;
  // With a single file there is nothing to start together. An empty list goes on, passes through
  // the loops and returns 1.
  if (handles.size() == 1) return FlushIfSafe(handles.front(), force);
  std::vector<char> due(handles.size(), 0);
  for (std::size_t i = 0; i < handles.size(); ++i) due[i] = !FileFaultCheck(FileOp::Flush);
  for (std::size_t i = 0; i < handles.size(); ++i) {
    // Offset 0 and length 0 mean the whole file. The call starts the writing without waiting for
    // it, and its result can be ignored because the fsync below decides whether the file is on the
    // disk.
    if (due[i]) ::sync_file_range(static_cast<int>(handles[i]), 0, 0, SYNC_FILE_RANGE_WRITE);
  }
  bool failed = false;
  for (std::size_t i = 0; i < handles.size(); ++i) {
    // A faulted handle counts as failed without an fsync, and the loop goes on so that the
    // remaining files are still flushed.
    if (!due[i] || ::fsync(static_cast<int>(handles[i])) != 0) {
      failed = true;
    } else if (PowerLossArmed()) {
      ForgetFlushedFile(static_cast<int>(handles[i]));
    }
  }
  return failed ? -1 : 1;
}

int SetSafeFlush(int on) {
  int previous = g_safeFlush;
  g_safeFlush = on;
  return previous;
}
int GetSafeFlush() {
  return g_safeFlush;
}

bool DeleteFileByName(const std::string& name) {
  NoteFileChange();
  if (FileFaultCheck(FileOp::Delete)) return false;
  if (::unlink(name.c_str()) != 0) return false;
  if (PowerLossArmed()) ForgetDeletedFile(name);
  return true;
}

bool RenameFileByName(const std::string& from, const std::string& to) {
  NoteFileChange();
  if (FileFaultCheck(FileOp::Rename)) return false;
  if (::rename(from.c_str(), to.c_str()) != 0) return false;
  // Done after the rename succeeded, so that the records keep the old name when the system
  // refuses.
  if (PowerLossArmed()) RenameUnflushed(from, to);
  return true;
}

bool CopyFileByName(const std::string& from, const std::string& to) {
  NoteFileChange();
  if (FileFaultCheck(FileOp::Copy)) return false;
  // Must precede the open of the target, since O_TRUNC empties a file already there.
  if (PowerLossArmed()) RememberCreation(to);
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) {
    ::close(in);
    return false;
  }
  char buffer[65536];
  bool ok = true;
  for (;;) {
    ssize_t got = ::read(in, buffer, sizeof buffer);
    // An error and the end of the file both leave the loop on the next line; just the error marks
    // the copy as failed.
    if (got < 0) ok = false;
    if (got <= 0) break;
    // A short write counts as a failure too, and what was written so far stays in the target.
    if (::write(out, buffer, static_cast<size_t>(got)) != got) {
      ok = false;
      break;
    }
  }
  ::close(in);
  // The close stands first so that it also runs after a failed copy; its own failure makes the
  // result false.
  return ::close(out) == 0 && ok;
}

bool CreateFolder(const std::string& path) {
  if (FileFaultCheck(FileOp::Folder)) return false;
  if (::mkdir(path.c_str(), 0755) == 0) return true;
  // mkdir also fails when the name is taken, which is a success here if a folder has it. This
  // second look asks the fault injector again.
  return FolderExists(path);
}

bool FolderExists(const std::string& path) {
  if (FileFaultCheck(FileOp::Folder)) return false;
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool RemoveEmptyFolder(const std::string& path) {
  if (FileFaultCheck(FileOp::Folder)) return false;
  return ::rmdir(path.c_str()) == 0;
}

namespace {

// The names of the folder's files, subfolders or both; false when it cannot be listed.
bool ListEntries(const std::string& path, bool files, bool folders,
                 std::vector<std::string>* names) {
  names->clear();
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return false;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    struct stat st;
    // stat follows links, so a link is listed as what it points to. An entry whose target is
    // missing, or that vanished since it was listed, is skipped without failing the listing.
    if (name == "." || name == ".." || ::stat(JoinPath(path, name).c_str(), &st) != 0) continue;
    if ((files && S_ISREG(st.st_mode)) || (folders && S_ISDIR(st.st_mode))) names->push_back(name);
  }
  ::closedir(dir);
  return true;
}

}  // namespace

bool ListFolderFiles(const std::string& path, std::vector<std::string>* names) {
  // Cleared before the injector is asked, so that a faulted listing does not leave the caller with
  // old names.
  names->clear();
  if (FileFaultCheck(FileOp::List)) return false;
  return ListEntries(path, true, false, names);
}

bool ListSubfolders(const std::string& path, std::vector<std::string>* names) {
  return ListEntries(path, false, true, names);
}

bool ListFolderNames(const std::string& path, std::vector<std::string>* names) {
  names->clear();
  if (FileFaultCheck(FileOp::List)) return false;
  return ListEntries(path, true, true, names);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  // Without this an empty folder would turn "a.dat" into "/a.dat", a path from the root.
  if (folder.empty()) return name;
  // Both "data" and "data/" joined with "a.dat" give "data/a.dat".
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}
