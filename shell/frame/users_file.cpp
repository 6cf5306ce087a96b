#include "shell/frame/users_file.h"

#include <cstdlib>
#include <string>

#include "platform/file_io.h"
#include "platform/profile.h"
#include "shell/frame/database_names.h"
#include "store/engine/database_paths.h"
#include "store/engine/item_file.h"

namespace {

constexpr char kUsersSection[] = "USERS";
constexpr char kLastUserKey[] = "LASTUSER";
constexpr char kDirKey[] = "DIR";
constexpr char kDefaultKey[] = "default";

std::string ReadSlot(int slot) {
  return ReadProfileText(GetUsersIniPath(), kUsersSection, std::to_string(slot), "");
}

int HighestUsedSlotBelow(int last) {
  for (int slot = last; slot > 0; --slot)
    if (!ReadSlot(slot).empty()) return slot;
  return 0;
}

// LASTUSER as written, within the slots the file can hold. A hand-edited value that is no
// number, or lies outside them (every walk over the slots would take minutes), counts as the
// highest slot in use, so that no listed database disappears from the list.
int ReadLastUser() {
  std::string text = ReadProfileText(GetUsersIniPath(), kUsersSection, kLastUserKey, "");
  if (text.empty()) return 0;
  char* end = nullptr;
  long last = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str() && *end == '\0' && last >= 0 && last <= kMaxDatabases)
    return static_cast<int>(last);
  return HighestUsedSlotBelow(kMaxDatabases);
}

int HighestUsedSlot() {
  return HighestUsedSlotBelow(ReadLastUser());
}

}  // namespace

std::string GetUsersIniPath() {
  std::string path = MakeProgramPath(kUsersFileName);
  // Read key by key many times at every start: one read of the file answers them all.
  KeepProfileInMemory(path);
  return path;
}

bool UsersFileExists() {
  FileHandle file = OpenExistingFile(GetUsersIniPath(), kAccessRead, kShareReadWrite);
  if (file == kNoFile) return false;
  CloseFile(file);
  return true;
}

bool CreateUsersFile() {
  // Written beside it and put in place whole: a first start cut short leaves no users file,
  // so the next start makes it again instead of finding one that lists nothing.
  std::string path = GetUsersIniPath(), newPath = path + ".new";
  FileHandle file = CreateNewFile(newPath);
  if (file == kNoFile) return false;
  CloseFile(file);
  bool written = !FolderExists(MakeProgramPath(kExampleDatabase)) ||
                 (WriteProfileInt(newPath, kUsersSection, kLastUserKey, 1) &&
                  WriteProfileText(newPath, kUsersSection, "1", kExampleDatabase) &&
                  WriteProfileText(newPath, kExampleDatabase, kDirKey, kExampleDatabase) &&
                  WriteProfileInt(newPath, kExampleDatabase, kDefaultKey, 1) &&
                  // The sample shows the calendar's time column drawn with OpenGL; a failed set-up
                  // turns it off again, and the chooser's "Enable OpenGL" does.
                  WriteProfileInt(newPath, "OpenGL", "using", 1));
  if (written && RenameFileByName(newPath, path)) return true;
  DeleteFileByName(newPath);
  return false;
}

bool IsUsersFileDamaged() {
  FileHandle file = OpenExistingFile(GetUsersIniPath(), kAccessRead, kShareReadWrite);
  if (file == kNoFile) return false;
  std::int32_t length = GetFileLength(file);
  CloseFile(file);
  // A number never written reads as the fallback; two fallbacks tell a missing key apart.
  return length != 0 && ReadProfileInt(GetUsersIniPath(), kUsersSection, kLastUserKey, -1) == -1 &&
         ReadProfileInt(GetUsersIniPath(), kUsersSection, kLastUserKey, -2) == -2;
}

int RelistDatabaseFolders() {
  std::vector<std::string> folders;
  ListSubfolders(GetProgramFolderPath(), &folders);
  int added = 0;
  for (const std::string& name : folders) {
    if (!FindListedDatabase(name).empty() ||
        FileExists(JoinPath(MakeProgramPath(name), kItemFileName)) != 1)
      continue;
    NewDatabaseSlot slot = ChooseNewDatabaseSlot(name);
    if (!slot.exists && AddDatabaseEntry(slot, name)) ++added;
  }
  // An empty list still gets its LASTUSER, so that the file no longer reads as damaged.
  if (ReadProfileInt(GetUsersIniPath(), kUsersSection, kLastUserKey, -1) == -1)
    WriteProfileInt(GetUsersIniPath(), kUsersSection, kLastUserKey, 0);
  return added;
}

std::vector<std::string> ListDatabases() {
  std::vector<std::string> names;
  int lastUser = ReadLastUser();
  for (int slot = 1; slot <= lastUser; ++slot) {
    std::string name = ReadSlot(slot);
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

int CountDatabases() {
  return static_cast<int>(ListDatabases().size());
}

std::string FindListedDatabase(const std::string& name) {
  for (const std::string& listed : ListDatabases())
    if (SameDatabaseName(listed, name)) return listed;
  return std::string();
}

bool IsCreatedDatabase(const std::string& name) {
  std::string listed = FindListedDatabase(name);
  if (listed.empty()) return false;
  return SameDatabaseName(ReadProfileText(GetUsersIniPath(), listed, kDirKey, ""), listed);
}

int FindDefaultDatabase(std::string* name) {
  for (const std::string& listed : ListDatabases()) {
    if (ReadProfileInt(GetUsersIniPath(), listed, kDefaultKey, 0) == 1) {
      *name = listed;
      return 1;
    }
  }
  return 0;
}

void ClearDefaultDatabase(int how) {
  // The new mark goes first: cut short between the two writes, the file still names the old
  // default first, as if nothing had changed.
  std::string marked;
  bool hadMark = FindDefaultDatabase(&marked) == 1;
  bool markCurrent = how != -1 && !GetDatabaseName().empty();
  if (markCurrent) WriteProfileInt(GetUsersIniPath(), GetDatabaseName(), kDefaultKey, 1);
  if (hadMark && !(markCurrent && SameDatabaseName(marked, GetDatabaseName())))
    DeleteProfileKey(GetUsersIniPath(), marked, kDefaultKey);
}

NewDatabaseSlot ChooseNewDatabaseSlot(const std::string& name) {
  NewDatabaseSlot choice;
  choice.lastUser = ReadLastUser();
  if (choice.lastUser <= 0) {
    choice.slot = 1;
    choice.lastUser = 1;
    return choice;
  }
  for (int slot = 1; slot <= choice.lastUser; ++slot) {
    std::string listed = ReadSlot(slot);
    if (listed.empty()) {
      if (choice.slot == 0 && slot < choice.lastUser) choice.slot = slot;
    } else if (SameDatabaseName(listed, name)) {
      choice.exists = true;
      return choice;
    }
  }
  if (choice.slot == 0) choice.slot = ++choice.lastUser;
  return choice;
}

bool AddDatabaseEntry(const NewDatabaseSlot& slot, const std::string& name) {
  // In the order that lists the database only once its entry is whole: its section, its slot,
  // then LASTUSER that takes a slot past the old end into the list.
  std::string path = GetUsersIniPath();
  return WriteProfileText(path, name, kDirKey, name) &&
         WriteProfileText(path, kUsersSection, std::to_string(slot.slot), name) &&
         WriteProfileInt(path, kUsersSection, kLastUserKey, slot.lastUser);
}

void RemoveDatabaseEntry(const std::string& name) {
  std::string path = GetUsersIniPath();
  int lastUser = ReadLastUser();
  for (int slot = 1; slot <= lastUser; ++slot) {
    if (ReadSlot(slot) == name) {
      // Out of the list first, then its section: never listed without its section.
      DeleteProfileKey(path, kUsersSection, std::to_string(slot));
      DeleteProfileSection(path, name);
      break;
    }
  }
  WriteProfileInt(path, kUsersSection, kLastUserKey, HighestUsedSlot());
}
