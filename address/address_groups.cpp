#include "address/address_groups.h"

#include <cstring>

#include "platform/file_io.h"
#include "platform/memory_block.h"
#include "store/engine/database_errors.h"
#include "store/engine/fixed_text.h"
#include "store/engine/open_or_create.h"

namespace {

constexpr int kStandardFieldCount = 30;
constexpr std::uint8_t kStandardFieldLength = 25;
constexpr std::uint8_t kFreeFieldLength = 80;
constexpr std::uint8_t kGroupInUse = 1;
constexpr std::uint8_t kDefaultGroupKind = 2;

// The names of the standard fields of a new group.
constexpr const char* kStandardFieldNames[kStandardFieldCount] = {
    "(G) Title",
    "(G) Name",
    "(H) Street Address",
    "(H) City",
    "(H) State/Province",
    "(H) Country",
    "(H) Zip/Postal Code",
    "(H) E-mail",
    "(H) Phone",
    "(H) Fax",
    "(H) Mobile",
    "(H) Web",
    "(W) Job Title",
    "(W) Company",
    "(W) Street Address",
    "(W) City",
    "(W) State/Province",
    "(W) Country",
    "(W) Zip/Postal Code",
    "(W) E-mail",
    "(W) Phone",
    "(W) Fax",
    "(W) Mobile",
    "(W) Web",
    "Department",
    "Office Location",
    "Pager",
    "Nickname",
    "Business Phone 2",
    "Home Phone 2",
};

struct DefaultGroup {
  const char* name;
  std::uint8_t kind;
};
constexpr DefaultGroup kDefaultGroups[] = {
    {"Friends", kGroupInUse},
    {"Business", kDefaultGroupKind},
    {"Customers", kGroupInUse},
    {"Other", kGroupInUse},
};

struct GroupStore {
  MemoryBlock block;  // the six groups, as in the file
  std::string path;
  // False when the file was shorter than its groups: the copy's zeros are not the groups that
  // are missing, so it is never written over the file.
  bool whole = true;
  // A whole file not read yet: the copy is read when first asked for.
  bool unread = false;
};
GroupStore g_store;

// Reads the file's groups into the copy. False when it held fewer (the copy is not whole then).
bool ReadStore(FileHandle file) {
  auto* bytes = static_cast<char*>(g_store.block.Lock());
  const bool whole = bytes && SeekFile(file, 0, kSeekStart) == 0 &&
                     ReadFileBytes(file, bytes, kGroupFileSize) == kGroupFileSize;
  g_store.block.Unlock();
  return whole;
}

void ReadGroupsOnFirstUse() {
  if (!g_store.unread) return;
  g_store.unread = false;
  FileHandle file = OpenExistingFile(g_store.path, kAccessRead, kShareReadWrite);
  g_store.whole = file != kNoFile && ReadStore(file);
  if (file != kNoFile) CloseFile(file);
}

bool IsGroupIndex(int i) {
  return i >= 0 && i < kAddressGroupCount;
}

// Writes the whole copy from the file's start; a failure is not reported.
void WriteStore() {
  if (!g_store.whole) return;
  FileHandle file = OpenExistingFile(g_store.path, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return;
  auto* bytes = g_store.block.Lock();
  if (bytes && SeekFile(file, 0, kSeekStart) == 0) WriteFileBytes(file, bytes, kGroupFileSize);
  g_store.block.Unlock();
  CloseFile(file);
}

}  // namespace

int OpenGroupStore(const std::string& path) {
  g_store.block.Free();
  g_store.block.Allocate(kGroupFileSize);
  g_store.path = path;
  g_store.whole = true;
  g_store.unread = false;
  FileHandle file = kNoFile;
  switch (OpenOrCreateAside(path, &file)) {
    case OpenOrCreateResult::kOpened:
      break;
    case OpenOrCreateResult::kCreated: {
      // The defaults are made in memory and the file takes its name only once they are all
      // written: a crash part-way leaves no file of half the groups, and the next open makes
      // it again.
      g_store.whole = false;
      WriteDefaultGroups();
      auto* bytes = g_store.block.Lock();
      const bool written = WriteFileBytes(file, bytes, kGroupFileSize) == kGroupFileSize;
      g_store.block.Unlock();
      if (!FinishCreation(path, file) || !written) ExitWithDatabaseError(2);
      g_store.whole = true;
      return 1;
    }
    case OpenOrCreateResult::kCannotOpen:
      // Nothing was read: the empty copy must never be written over the file.
      g_store.block.Free();
      ExitWithDatabaseError(1);
    case OpenOrCreateResult::kCannotReopen:
      ExitWithDatabaseError(2);
  }
  // A whole file is read when a group is first asked for, so that an open that shows no
  // contact reads nothing of it. A short file is read now: it leaves the rest of the copy
  // zero-filled, and the file as it is.
  if (GetFileLength(file) == kGroupFileSize)
    g_store.unread = true;
  else
    g_store.whole = ReadStore(file);
  CloseFile(file);
  return 1;
}

void CloseGroupStore() {
  if (!g_store.block.IsAllocated()) return;
  if (!g_store.unread) WriteStore();  // a file never read holds the groups already
  g_store.unread = false;
  g_store.block.Free();
}

int GetAddressGroup(int i, AddressGroup* group) {
  if (!IsGroupIndex(i) || !g_store.block.IsAllocated()) return -1;
  ReadGroupsOnFirstUse();
  auto* bytes = static_cast<const char*>(g_store.block.Lock());
  std::memcpy(group, bytes + i * sizeof(AddressGroup), sizeof(AddressGroup));
  g_store.block.Unlock();
  return 1;
}

int PutAddressGroup(int i, const AddressGroup& group) {
  if (!IsGroupIndex(i) || !g_store.block.IsAllocated()) return -1;
  ReadGroupsOnFirstUse();
  auto* bytes = static_cast<char*>(g_store.block.Lock());
  std::memcpy(bytes + i * sizeof(AddressGroup), &group, sizeof(AddressGroup));
  g_store.block.Unlock();
  WriteStore();
  return 1;
}

void InitNewGroupFields(AddressGroup* group) {
  group->kind = kGroupInUse;
  for (int i = 0; i < kGroupFieldCount; ++i) {
    FieldSlot& slot = group->slots[i];
    bool standard = i < kStandardFieldCount;
    slot.state = standard ? kFieldSlotInUse : kFieldSlotFree;
    CopyFixedText(slot.name, standard ? kStandardFieldNames[i] : "");
    slot.length = standard ? kStandardFieldLength : kFreeFieldLength;
  }
}

void WriteDefaultGroups() {
  for (int i = 0; i < kAddressGroupCount; ++i) {
    AddressGroup group{};
    if (i < static_cast<int>(std::size(kDefaultGroups))) {
      group.id = i;
      InitNewGroupFields(&group);
      group.kind = kDefaultGroups[i].kind;
      CopyFixedText(group.name, kDefaultGroups[i].name);
    } else {
      group.id = -1;
      for (FieldSlot& slot : group.slots) slot.state = kFieldSlotInUse;
    }
    PutAddressGroup(i, group);
  }
}
