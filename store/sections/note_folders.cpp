#include "store/sections/note_folders.h"

#include <cstring>
#include <string_view>

#include "platform/memory_block.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/option_file.h"
#include "store/engine/replace_file.h"

namespace {

struct DefaultFolder {
  const char* name;
  std::uint8_t colour;
};
constexpr DefaultFolder kDefaultFolders[kNoteFolderCount] = {
    {"Private", 5},  {"Business", 3}, {"Daily", 7},    {"Unused 1", 6}, {"Unused 2", 5},
    {"Unused 3", 4}, {"Unused 4", 9}, {"Unused 5", 1}, {"Unused 6", 2}, {"Unused 7", 0},
};

MemoryBlock g_table;
// The table as the file holds it, since it was last read or written: an unchanged table is
// not written again.
NoteFolder g_stored[kNoteFolderCount];

}  // namespace

void MakeDefaultNoteFolders(NoteFolder* folders) {
  for (int i = 0; i < kNoteFolderCount; ++i) {
    NoteFolder& folder = folders[i];
    folder.used = 1;
    CopyFixedText(folder.name, kDefaultFolders[i].name);
    folder.colour = kDefaultFolders[i].colour;
    folder.value = 0;
    folder.current = i == 0 ? 1 : 0;
  }
}

namespace {

std::string_view NameOf(const NoteFolder& folder) {
  return FixedTextView(folder.name, sizeof folder.name);
}

// A name the folder dialog could have stored: ended within its field, nothing after the end,
// no control character.
bool IsWellFormedName(const NoteFolder& folder) {
  const std::string_view name = NameOf(folder);
  if (name.empty() || name.size() == sizeof folder.name) return false;
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  for (std::size_t i = name.size(); i < sizeof folder.name; ++i)
    if (folder.name[i] != 0) return false;
  return true;
}

// Fields this program never writes: the slot was overwritten, its name cannot be trusted.
bool HasStrayFields(const NoteFolder& folder) {
  const std::int32_t value = folder.value;
  return folder.used > 1 || folder.colour > 9 || value != 0 || folder.current > 1;
}

bool IsNameTaken(const NoteFolder* folders, int except, std::string_view name) {
  for (int i = 0; i < kNoteFolderCount; ++i)
    if (i != except && NameOf(folders[i]) == name) return true;
  return false;
}

std::string FreeFolderName(const NoteFolder* folders, int slot) {
  if (!IsNameTaken(folders, slot, kDefaultFolders[slot].name)) return kDefaultFolders[slot].name;
  for (int n = 1;; ++n) {
    std::string name = "Unused " + std::to_string(n);
    if (!IsNameTaken(folders, slot, name)) return name;
  }
}

// A slot an older table left free: not in use, no name. It is no damage; it stays as it is.
bool IsBlankFreeSlot(const NoteFolder& folder) {
  if (folder.used != 0) return false;
  for (char c : folder.name)
    if (c != 0) return false;
  return true;
}

}  // namespace

std::vector<std::string> MendNoteFolders(NoteFolder* folders) {
  bool renamed[kNoteFolderCount] = {};
  std::string before[kNoteFolderCount];
  for (int i = 0; i < kNoteFolderCount; ++i) {
    NoteFolder& folder = folders[i];
    before[i] = std::string(NameOf(folder));
    if (IsBlankFreeSlot(folder)) continue;
    renamed[i] = !IsWellFormedName(folder) || HasStrayFields(folder);
    // Of two folders with one name the later gets a new one.
    for (int j = 0; j < i && !renamed[i]; ++j)
      renamed[i] = !renamed[j] && NameOf(folders[j]) == NameOf(folder);
    if (renamed[i]) std::memset(folder.name, 0, sizeof folder.name);
    if (folder.colour > 9) folder.colour = kDefaultFolders[i].colour;
    folder.used = 1;
    folder.value = 0;
  }
  int current = -1;
  for (int i = 0; i < kNoteFolderCount; ++i) {
    if (folders[i].current == 1 && current < 0) current = i;
    folders[i].current = 0;
  }
  folders[current < 0 ? 0 : current].current = 1;
  std::vector<std::string> names;
  for (int i = 0; i < kNoteFolderCount; ++i) {
    if (!renamed[i]) continue;
    CopyFixedText(folders[i].name, FreeFolderName(folders, i).c_str());
    // A slot damaged beside a name that comes back as it was costs the user nothing to tell.
    if (NameOf(folders[i]) != before[i]) names.emplace_back(NameOf(folders[i]));
  }
  return names;
}

int LoadNoteFolders() {
  if (g_table.IsAllocated()) return 1;
  g_table.Allocate(sizeof(NoteFolder) * kNoteFolderCount);
  auto* folders = static_cast<NoteFolder*>(g_table.Lock());
  if (!folders) return 0;
  OptionFile file;
  if (file.Open(MakeDatabasePath(kNotesFolderFile.name), kNotesFolderFile) == kOptionFileCreated) {
    NoteFolder defaults[kNoteFolderCount];
    MakeDefaultNoteFolders(defaults);
    file.WriteHeader(defaults);
  }
  if (file.ReadHeader(folders) == 1) {
    std::memcpy(g_stored, folders, sizeof g_stored);
  } else {
    std::memset(g_stored, 0xFF, sizeof g_stored);  // unknown: the next save writes
  }
  g_table.Unlock();
  return 1;
}

void WriteNoteFolders() {
  if (!g_table.IsAllocated()) return;
  const void* folders = g_table.Lock();
  if (std::memcmp(folders, g_stored, sizeof g_stored) != 0) {
    // The table is the whole file: written beside it and put in its place, so that a crash
    // never leaves some folders of the old table beside some of the new one.
    if (ReplaceFileContents(MakeDatabasePath(kNotesFolderFile.name), folders, sizeof g_stored)) {
      std::memcpy(g_stored, folders, sizeof g_stored);
    } else {
      std::memset(g_stored, 0xFF, sizeof g_stored);
    }
  }
  g_table.Unlock();
}

void SaveNoteFolders() {
  if (!g_table.IsAllocated()) return;
  WriteNoteFolders();
  g_table.Free();
}

void ForgetNoteFolders() {
  g_table.Free();
}

int MarkCurrentNoteFolder(int index, const char* name) {
  if (!g_table.IsAllocated()) return 0;
  auto* folders = static_cast<NoteFolder*>(g_table.Lock());
  int marked = -1;
  for (int i = 0; i < kNoteFolderCount; ++i) folders[i].current = 0;
  for (int i = 0; i < kNoteFolderCount && marked < 0; ++i) {
    const bool byIndex = index != -1 || !name;
    if (folders[i].used && (byIndex ? i == index : std::strcmp(folders[i].name, name) == 0))
      marked = i;
  }
  if (marked >= 0) folders[marked].current = 1;
  g_table.Unlock();
  return marked >= 0 ? 1 : 0;
}

int RenameNoteFolder(int index, const char* name, int colour) {
  if (!g_table.IsAllocated() || index < 0 || index >= kNoteFolderCount) return 0;
  NoteFolder& folder = static_cast<NoteFolder*>(g_table.Lock())[index];
  CopyFixedText(folder.name, name);
  folder.colour = static_cast<std::uint8_t>(colour);
  g_table.Unlock();
  WriteNoteFolders();
  return 1;
}

bool AreNoteFoldersLoaded() {
  return g_table.IsAllocated();
}

int GetNoteFolder(int i, NoteFolder* folder) {
  if (!g_table.IsAllocated() || i < 0 || i >= kNoteFolderCount) return 0;
  std::memcpy(folder, static_cast<const NoteFolder*>(g_table.Lock()) + i, sizeof *folder);
  g_table.Unlock();
  return 1;
}
