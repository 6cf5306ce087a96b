/*
 * Reads and writes a one-byte marker through paths held in two file-level strings.
 * CheckCleanExitFlag or SetCleanExitFlagFolder must fill them before the other functions are
 * called, except LookAtCleanExitFlag, which builds its own path and leaves them alone.
 */
#include "store/engine/clean_exit_flag.h"

#include <cstdint>

#include "platform/file_io.h"
#include "store/engine/replace_file.h"

namespace {

std::string g_flagPath;
std::string g_backupFolder;

std::string FlagPathIn(const std::string& databaseFolder) {
  return JoinPath(databaseFolder, "bck.fl");
}

// A file that cannot be opened, a failed read and a stored 0 all give 0, so a caller that must
// tell absence apart asks FileExists first. The byte is signed: 0xFF comes back as -1.
int ReadFlagAt(const std::string& path) {
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareNone);
  if (file == kNoFile) return 0;
  std::int8_t value = 0;
  if (ReadFileBytes(file, &value, 1) != 1) value = 0;
  CloseFile(file);
  return value;
}

// Opens only an existing file, so marking a session gives 0 until the flag has been created.
int WriteFlag(std::int8_t value) {
  FileHandle file = OpenExistingFile(g_flagPath, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return 0;
  bool written = SeekFile(file, 0, kSeekStart) == 0 && WriteFileBytes(file, &value, 1) == 1;
  if (written) FlushIfSafe(file, 0);
  CloseFile(file);
  return written ? 1 : 0;
}

}  // namespace

int CheckCleanExitFlag(const std::string& databaseFolder) {
  SetCleanExitFlagFolder(databaseFolder);
  return FileExists(g_flagPath) == 1 ? 1 : 0;
}

void SetCleanExitFlagFolder(const std::string& databaseFolder) {
  g_flagPath = FlagPathIn(databaseFolder);
  g_backupFolder = JoinPath(databaseFolder, "backup");
}

CleanExitFlagLook LookAtCleanExitFlag(const std::string& databaseFolder) {
  CleanExitFlagLook look;
  const std::string path = FlagPathIn(databaseFolder);
  look.exists = FileExists(path) == 1 ? 1 : 0;
  if (look.exists) look.value = ReadFlagAt(path);
  return look;
}

int CreateCleanExitFlag() {
  // Made beside it and put in place with its byte: a start cut short never leaves an empty
  // flag, which the repair tool could not read and so would never repair from.
  const std::string newPath = g_flagPath + ".new";
  FileHandle file = CreateNewFile(newPath);
  if (file == kNoFile) return 0;
  const std::int8_t running = 0;
  bool written = WriteFileBytes(file, &running, 1) == 1;
  // The call stands left of && so that it runs even after a failed write; 0 (safe flush off)
  // counts as success.
  written = FlushIfSafe(file, 0) >= 0 && written;
  written = CloseFile(file) != 0 && written;
  if (!written || !RenameFileByName(newPath, g_flagPath)) {
    DeleteFileByName(newPath);
    return 0;
  }
  // Proves that the flag opens for reading and writing, as WriteFlag will need.
  file = OpenExistingFile(g_flagPath, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return 0;
  CloseFile(file);
  return 1;
}

int SetSessionRunning() {
  return WriteFlag(0);
}

int SetCleanExit() {
  return WriteFlag(1);
}

int ReadCleanExitFlag() {
  return ReadFlagAt(g_flagPath);
}

std::string MakeBackupPath(const std::string& name) {
  return JoinPath(g_backupFolder, name);
}
