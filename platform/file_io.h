// File helpers: the lowest layer of the storage engine. Every file of the system is read and
// written through them. Failure is reported with -1, never with an exception; the helpers
// keep no state of their own (apart from the test-only fault injector).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A file handle of the operating system; kNoFile (-1) means "no file" everywhere.
using FileHandle = std::intptr_t;
constexpr FileHandle kNoFile = -1;

enum FileAccess : int { kAccessRead = 1, kAccessWrite = 2, kAccessReadWrite = 3 };
enum FileShare : int { kShareNone = 0, kShareRead = 1, kShareWrite = 2, kShareReadWrite = 3 };
enum SeekOrigin : int { kSeekStart = 0, kSeekCurrent = 1, kSeekEnd = 2 };

// Creates (or truncates) the file for reading and writing without sharing.
FileHandle CreateNewFile(const std::string& name);
// Opens an existing file; never creates one.
FileHandle OpenExistingFile(const std::string& name, int access, int share);
// Nonzero on success.
int CloseFile(FileHandle handle);
// Bytes read (0 at the end of the file), or -1.
std::int32_t ReadFileBytes(FileHandle handle, void* buffer, std::int32_t count);
// Bytes written, or -1.
std::int32_t WriteFileBytes(FileHandle handle, const void* buffer, std::int32_t count);
// The new position, or -1.
std::int32_t SeekFile(FileHandle handle, std::int32_t distance, int origin);
std::int32_t TellFile(FileHandle handle);
// 1 when the file can be opened read/write without sharing (closed again at once), else -1.
int FileExists(const std::string& name);
// Whether the file can be opened read/write without sharing (closed again at once), and why
// not: another opener holds it (a sharing violation), or the file itself refuses writing
// (read-only, no permission, not a plain file).
enum class FileAccessCheck { kOpenable, kMissing, kInUse, kDenied };
FileAccessCheck CheckFileAccess(const std::string& name);

// True when a file or folder of that name exists, also while another opener holds it; a
// failure to tell counts as existing, so that nothing is created over it.
bool NameExists(const std::string& name);
// The length of the open file; the file pointer is left where it was. -1 on failure.
std::int32_t GetFileLength(FileHandle handle);
// The length of a plain file by its name, from what the folder tells without opening it (also
// while another opener holds it). -1 when it is missing, a folder, or cannot be told.
std::int32_t GetFileLengthByName(const std::string& name);
// Flushes when force is 1 or the SafeFlush setting is 1; otherwise does nothing and returns 0.
// 1 after a successful flush, -1 when the flush failed.
int FlushIfSafe(FileHandle handle, int force);
// FlushIfSafe of several files, every one flushed even when one before it failed: 1 when every
// one was flushed, 0 when the setting asks for no flush, -1 when one failed.
int FlushFilesTogether(const std::vector<FileHandle>& handles, int force);

// The SafeFlush setting (read from the users file by the engine at database open).
// Returns the previous value, so that bulk work can switch it off and restore it.
int SetSafeFlush(int on);
int GetSafeFlush();

// Convenience helpers beyond the engine's primitives.
bool DeleteFileByName(const std::string& name);
bool RenameFileByName(const std::string& from, const std::string& to);
bool CopyFileByName(const std::string& from, const std::string& to);
bool CreateFolder(const std::string& path);  // true when it exists afterwards
bool FolderExists(const std::string& path);
bool RemoveEmptyFolder(const std::string& path);
// Names (not paths) of the plain files in a folder.
bool ListFolderFiles(const std::string& path, std::vector<std::string>* names);
// Names of the folders in a folder, without "." and "..".
bool ListSubfolders(const std::string& path, std::vector<std::string>* names);
// Names of the plain files and the folders of a folder together, in one listing.
bool ListFolderNames(const std::string& path, std::vector<std::string>* names);

// Path text: the separator of the platform, and joining a folder with a relative name.
extern const char kPathSeparator;
std::string JoinPath(const std::string& folder, const std::string& name);
