/*
 * Keeps the folder table of "notes.tem" while a database is rebuilt: folders are added and looked
 * up by name, and at the end the table is filled up. Each method works on a copy of the whole
 * table; Read and Write keep the last good content in memory, so repeated lookups do not read the
 * file again. Complete belongs after the last new folder, because it leaves no free slot.
 */
#include "tools/maintenance/notes_template.h"

#include <cstring>
#include <vector>

#include "platform/file_io.h"
#include "tools/maintenance/whole_file.h"

namespace {

void SetName(NoteFolder* folder, const std::string& name) {
  std::memset(folder->name, 0, sizeof folder->name);
  std::memcpy(folder->name, name.data(), name.size() < 19 ? name.size() : 19);
}

bool SameName(const NoteFolder& folder, const std::string& name) {
  // The equal lengths keep the comparison inside the name field, and a mere beginning of a name
  // does not match.
  return strnlen(folder.name, sizeof folder.name) == name.size() &&
         std::memcmp(folder.name, name.data(), name.size()) == 0;
}

std::string NameOf(const NoteFolder& folder) {
  return std::string(folder.name, strnlen(folder.name, sizeof folder.name));
}

}  // namespace

std::string MakeSpareFolderName(const NoteFolder (&folders)[kNoteFolderCount]) {
  // Ten slots hold at most ten of these names, so a free one is found by "Unused 11" at the
  // latest.
  for (int n = 1; n <= 9999; ++n) {
    std::string name = "Unused " + std::to_string(n);
    bool taken = false;
    for (const NoteFolder& folder : folders) taken = taken || SameName(folder, name);
    if (!taken) return name;
  }
  return "Unused 1001";
}

NotesTemplate::NotesTemplate(const std::string& folder) : path_(JoinPath(folder, "notes.tem")) {}

bool NotesTemplate::Read(NoteFolder (&folders)[kNoteFolderCount]) {
  if (!kept_) {
    std::vector<char> bytes;
    if (ReadWholeFileBytes(path_, &bytes) != 1 || bytes.size() < sizeof keptFolders_) return false;
    std::memcpy(keptFolders_, bytes.data(), sizeof keptFolders_);
    kept_ = true;
  }
  std::memcpy(folders, keptFolders_, sizeof folders);
  return true;
}

bool NotesTemplate::Write(const NoteFolder (&folders)[kNoteFolderCount]) {
  kept_ = false;  // a write cut short leaves the file as it may be
  if (WriteNewFile(path_, folders, sizeof folders) != 1) return false;
  std::memcpy(keptFolders_, folders, sizeof keptFolders_);
  kept_ = true;
  return true;
}

int NotesTemplate::WriteGroup(const std::string& name, int colour) {
  NoteFolder folders[kNoteFolderCount] = {};
  // An absent file counts as an empty table; one that exists but cannot be read ends the call, so
  // it is not overwritten.
  if ((kept_ || FileExists(path_) == 1) && !Read(folders)) return -1;
  // All slots are searched for the name before a free one is taken, since it may stand behind a
  // gap.
  for (int slot = 0; slot < kNoteFolderCount; ++slot)
    if (folders[slot].used == 1 && SameName(folders[slot], name)) return slot;
  for (int slot = 0; slot < kNoteFolderCount; ++slot) {
    if (folders[slot].used == 1) continue;
    folders[slot] = NoteFolder{};
    folders[slot].used = 1;
    folders[slot].colour = static_cast<std::uint8_t>(colour);
    SetName(&folders[slot], name);
    folders[slot].current = slot == 0 ? 1 : 0;
    return Write(folders) ? slot : -1;
  }
  return -1;
}

int NotesTemplate::FindGroup(const std::string& name) {
  NoteFolder folders[kNoteFolderCount];
  if (!Read(folders)) return -1;
  for (int slot = 0; slot < kNoteFolderCount; ++slot)
    if (folders[slot].used == 1 && SameName(folders[slot], name)) return slot;
  return -1;
}

int NotesTemplate::Complete() {
  if (completed_) return 1;
  completed_ = true;
  NoteFolder folders[kNoteFolderCount] = {};
  if (!kept_ && FileExists(path_) != 1) {
    MakeDefaultNoteFolders(folders);
  } else if (!Read(folders)) {
    return 0;
  }
  for (int slot = 0; slot < kNoteFolderCount; ++slot) {
    if (folders[slot].used != 0) continue;
    // Emptied before the name is chosen, so that a name left in the free slot does not count as
    // taken.
    folders[slot] = NoteFolder{};
    SetName(&folders[slot], MakeSpareFolderName(folders));
    folders[slot].used = 1;
    folders[slot].colour = static_cast<std::uint8_t>(slot);
  }
  // Of two slots with one name the lower gets a new one.
  for (int i = 0; i < kNoteFolderCount; ++i) {
    for (int j = 0; j < kNoteFolderCount; ++j) {
      // Taken again at each step, since the slot may just have been renamed. With "Home" in slots
      // 2 and 5, slot 2 becomes "Unused 1" and slot 5 then keeps "Home".
      std::string name = NameOf(folders[i]);
      if (name.empty() || (i != j && SameName(folders[j], name)))
        SetName(&folders[i], MakeSpareFolderName(folders));
    }
  }
  int current = 0;
  for (const NoteFolder& folder : folders) current += folder.current == 1;
  if (current != 1) {
    for (NoteFolder& folder : folders) folder.current = 0;
    folders[0].current = 1;
  }
  return Write(folders) ? 1 : 0;
}
