// Windows backend of the file helpers: the Windows file interface with its share modes.
#include <windows.h>

#include "platform/fault_injection.h"
#include "platform/file_changes.h"
#include "platform/file_io.h"
#include "platform/win32/test_power_loss_win32.h"
#include "platform/written_files.h"

const char kPathSeparator = '\\';

namespace {

// At 1, flushes are carried out; at any other value the two flush functions skip the disk unless
// the caller passes force 1.
int g_safeFlush = 1;

HANDLE H(FileHandle handle) {
  return reinterpret_cast<HANDLE>(handle);
}

// Translates the Windows failure value, so that callers have just kNoFile to test for.
FileHandle FromHandle(HANDLE handle) {
  return handle == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<FileHandle>(handle);
}

// With neither share bit the result is 0, which makes the open exclusive: further opens for
// reading or writing fail until the handle is closed.
DWORD ShareFlags(int share) {
  DWORD flags = 0;
  if (share & kShareRead) flags |= FILE_SHARE_READ;
  if (share & kShareWrite) flags |= FILE_SHARE_WRITE;
  return flags;
}

DWORD AccessFlags(int access) {
  DWORD flags = 0;
  if (access & kAccessRead) flags |= GENERIC_READ;
  if (access & kAccessWrite) flags |= GENERIC_WRITE;
  return flags;
}

}  // namespace

// Empties a file that already has this name, and opens it unshared for reading and writing.
FileHandle CreateNewFile(const std::string& name) {
  NoteFileChange();
  if (FileFaultCheck(FileOp::Open)) return kNoFile;
  const bool followed = TestPowerLossArmed();
  // The power-loss hook has to run before CreateFileA, because CREATE_ALWAYS discards the old
  // content of an existing file. The armed state is read once, so both hooks of this call follow
  // the same answer.
  if (followed) PowerLossBeforeCreation(name);
  FileHandle file = FromHandle(CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (followed && file != kNoFile) PowerLossOpened(file, name);
  return file;
}

FileHandle OpenExistingFile(const std::string& name, int access, int share) {
  NoteFileChange();
  if (FileFaultCheck(FileOp::Open)) return kNoFile;
  FileHandle file = FromHandle(CreateFileA(name.c_str(), AccessFlags(access), ShareFlags(share),
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file != kNoFile && TestPowerLossArmed()) PowerLossOpened(file, name);
  return file;
}

// Answers 1 when the file was closed and 0 on failure or for kNoFile. The flush of written data
// comes first, while the handle is still valid. An injected fault changes just the answer: the
// handle is closed all the same, so a fault run leaks none.
int CloseFile(FileHandle handle) {
  NoteFileChange();
  if (handle == kNoFile) return 0;
  FlushWrittenFileBeforeClose(handle);
  bool fail = FileFaultCheck(FileOp::Close);
  if (TestPowerLossArmed()) PowerLossClosed(handle);
  BOOL ok = CloseHandle(H(handle));
  return (ok && !fail) ? 1 : 0;
}

std::int32_t ReadFileBytes(FileHandle handle, void* buffer, std::int32_t count) {
  // A read at the end of the file succeeds with 0 bytes, which callers can tell from the -1 of a
  // failure.
  if (FileFaultCheck(FileOp::Read) || count < 0) return -1;
  DWORD got = 0;
  if (!ReadFile(H(handle), buffer, static_cast<DWORD>(count), &got, nullptr)) return -1;
  return static_cast<std::int32_t>(got);
}

std::int32_t WriteFileBytes(FileHandle handle, const void* buffer, std::int32_t count) {
  NoteFileChange();
  NoteWrittenFile(handle);
  // The fault check receives the address of count and so can change it. The test for a negative
  // count therefore stands after it, and the write below uses whatever count is left.
  if (FileFaultCheck(FileOp::Write, &count) || count < 0) return -1;
  if (TestPowerLossArmed()) PowerLossBeforeWrite(handle, count);
  DWORD put = 0;
  if (!WriteFile(H(handle), buffer, static_cast<DWORD>(count), &put, nullptr)) return -1;
  return static_cast<std::int32_t>(put);
}

std::int32_t SeekFile(FileHandle handle, std::int32_t distance, int origin) {
  if (FileFaultCheck(FileOp::Seek)) return -1;
  // Any origin other than start or current is taken as the end of the file.
  DWORD method = origin == kSeekStart     ? FILE_BEGIN
                 : origin == kSeekCurrent ? FILE_CURRENT
                                          : FILE_END;
  LARGE_INTEGER move, now;
  move.QuadPart = distance;
  if (!SetFilePointerEx(H(handle), move, &now, method)) return -1;
  // Callers hold positions as signed 32-bit numbers, so 2147483647 is the highest one reported and
  // a position beyond it gives -1.
  if (now.QuadPart > 0x7FFFFFFF) return -1;
  return static_cast<std::int32_t>(now.QuadPart);
}

// Asks by moving zero bytes from the current place, so the fault injector counts it as a seek.
std::int32_t TellFile(FileHandle handle) {
  return SeekFile(handle, 0, kSeekCurrent);
}

// Answers 1 or -1, not 0 or 1. The test is an unshared open for reading and writing, so a file
// that is there but in use or write-protected also gives -1; NameExists answers whether the name
// is taken.
int FileExists(const std::string& name) {
  if (FileFaultCheck(FileOp::Exists)) return -1;
  HANDLE h = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return -1;
  CloseHandle(h);
  return 1;
}

// Tries the same unshared open as FileExists but keeps the reason for a failure, so that a missing
// file, one in use and a refused one can be told apart.
FileAccessCheck CheckFileAccess(const std::string& name) {
  if (FileFaultCheck(FileOp::Access)) return FileAccessCheck::kDenied;
  HANDLE h = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    CloseHandle(h);
    // Windows refuses to write a read-only file; Wine run as root opens it all the same.
    DWORD attributes = GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)
               ? FileAccessCheck::kDenied
               : FileAccessCheck::kOpenable;
  }
  // The error code must be read before another Windows call can replace it. The probe shares
  // nothing, so a file someone else has open for reading or writing ends up as kInUse.
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return FileAccessCheck::kMissing;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return FileAccessCheck::kInUse;
    default:
      return FileAccessCheck::kDenied;
  }
}

// Doubt counts as existing: an injected fault, or any error other than the two "not found" codes,
// gives true, so a name is reported free just when Windows says it is absent. Folders count as
// well as files.
bool NameExists(const std::string& name) {
  if (FileFaultCheck(FileOp::Exists)) return true;
  if (GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  DWORD error = GetLastError();
  return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

std::int32_t GetFileLength(FileHandle handle) {
  if (FileFaultCheck(FileOp::Length)) return -1;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(H(handle), &size) || size.QuadPart > 0x7FFFFFFF) return -1;
  return static_cast<std::int32_t>(size.QuadPart);
}

std::int32_t GetFileLengthByName(const std::string& name) {
  if (FileFaultCheck(FileOp::Length)) return -1;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data)) return -1;
  // A folder has no length to report. A nonzero high word means 4 GB or more, and the low word
  // alone can still exceed the signed 32-bit result, as 0x80000000 (2 GB) does.
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || data.nFileSizeHigh != 0 ||
      data.nFileSizeLow > 0x7FFFFFFF)
    return -1;
  return static_cast<std::int32_t>(data.nFileSizeLow);
}

// Answers 1 when flushed, -1 on failure and 0 when skipped because safe flushing is off and force
// is not 1.
int FlushIfSafe(FileHandle handle, int force) {
  if (force != 1 && g_safeFlush != 1) return 0;
  if (FileFaultCheck(FileOp::Flush)) return -1;
  if (!FlushFileBuffers(H(handle))) return -1;
  if (TestPowerLossArmed()) PowerLossFlushed({handle});
  return 1;
}

int FlushFilesTogether(const std::vector<FileHandle>& handles, int force) {
  if (force != 1 && g_safeFlush != 1) return 0;
  // In turn: a thread a flush cost more than it saved. Under Wine the first change after an
  // open, which flushes the eleven address indexes' open flags, took 50-89 ms on threads and
  // 16-22 ms in turn. The fault injector is asked once per handle in their order, before any
  // flush, as the POSIX side asks it.
  std::vector<char> due(handles.size(), 0);
  for (std::size_t i = 0; i < handles.size(); ++i) due[i] = !FileFaultCheck(FileOp::Flush);
  std::vector<FileHandle> onTheDisk;
  bool failed = false;
  for (std::size_t i = 0; i < handles.size(); ++i) {
    // A failure does not stop the loop: the remaining handles are still flushed, and the
    // power-loss model hears of those that succeeded. One failure makes the whole answer -1, while
    // an empty list gives 1.
    if (due[i] && FlushFileBuffers(H(handles[i])))
      onTheDisk.push_back(handles[i]);
    else
      failed = true;
  }
  if (TestPowerLossArmed()) PowerLossFlushed(onTheDisk);
  return failed ? -1 : 1;
}

// Hands back the previous setting so that a caller can restore it afterwards.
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
  if (!DeleteFileA(name.c_str())) return false;
  if (TestPowerLossArmed()) PowerLossDeleted(name);
  return true;
}

bool RenameFileByName(const std::string& from, const std::string& to) {
  NoteFileChange();
  if (FileFaultCheck(FileOp::Rename)) return false;
  // An existing target file is replaced. Without MOVEFILE_COPY_ALLOWED, a file cannot be moved to
  // another volume this way.
  if (!MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return false;
  if (TestPowerLossArmed()) PowerLossRenamed(from, to);
  return true;
}

bool CopyFileByName(const std::string& from, const std::string& to) {
  NoteFileChange();
  if (FileFaultCheck(FileOp::Copy)) return false;
  // Told before the copy, because the FALSE below lets CopyFileA overwrite an existing target.
  if (TestPowerLossArmed()) PowerLossBeforeCreation(to);
  return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
}

bool CreateFolder(const std::string& path) {
  if (FileFaultCheck(FileOp::Folder)) return false;
  // A folder that already exists counts as success, but a file of that name does not. The fallback
  // asks the fault injector a second time, through FolderExists.
  if (CreateDirectoryA(path.c_str(), nullptr)) return true;
  return FolderExists(path);
}

bool FolderExists(const std::string& path) {
  if (FileFaultCheck(FileOp::Folder)) return false;
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool RemoveEmptyFolder(const std::string& path) {
  if (FileFaultCheck(FileOp::Folder)) return false;
  return RemoveDirectoryA(path.c_str()) != 0;
}

namespace {

// The names of the folder's files, subfolders or both; false when it cannot be listed (an
// empty folder lists nothing and is still listed).
bool ListEntries(const std::string& path, bool files, bool folders,
                 std::vector<std::string>* names) {
  names->clear();
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(JoinPath(path, "*").c_str(), &data);
  // The root of an empty drive has no "." or ".." entries, so the search finds nothing there
  // although the folder exists; FolderExists settles which case it is.
  if (find == INVALID_HANDLE_VALUE) return FolderExists(path);
  do {
    std::string name = data.cFileName;
    const bool folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (name != "." && name != ".." && (folder ? folders : files)) names->push_back(name);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return true;
}

}  // namespace

bool ListFolderFiles(const std::string& path, std::vector<std::string>* names) {
  // Cleared before the fault check, since an injected fault returns without reaching the clearing
  // in ListEntries and would leave old names behind.
  names->clear();
  if (FileFaultCheck(FileOp::List)) return false;
  return ListEntries(path, true, false, names);
}

// Asks for no List fault, unlike the other two listings, so adding a check here would shift the
// numbering of fault runs.
bool ListSubfolders(const std::string& path, std::vector<std::string>* names) {
  return ListEntries(path, false, true, names);
}

bool ListFolderNames(const std::string& path, std::vector<std::string>* names) {
  names->clear();
  if (FileFaultCheck(FileOp::List)) return false;
  return ListEntries(path, true, true, names);
}

// An empty folder gives the bare name, since a leading separator would point at the drive's root.
// A separator already there is kept: "C:\" and "a" give "C:\a", not a doubled one.
std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  char last = folder.back();
  if (last == '\\' || last == '/') return folder + name;
  return folder + "\\" + name;
}

void LosePower() {
  // The Windows build has no power-loss model: its sweeps run the crash modes.
}
