/*
 * Holds a table of display positions in memory, mirrored by a file, and answers which slot stands
 * at a position. LoadFieldOrder comes first, because it stores the path that later reads and
 * writes use. It fills in defaults and puts off reading a full-length file, so the functions that
 * look up or change an entry go through ReadOrderOnFirstUse before touching the table. An accepted
 * change is followed by a save at once.
 */
#include "address/field_order.h"

#include <cstring>

#include "platform/file_io.h"
#include "store/engine/open_or_create.h"

namespace {

std::int32_t g_order[kFieldOrderGroups][kFieldOrderSlots];
std::string g_path;
// False while a whole file is there that was not read yet: it is read when first asked for.
bool g_read = true;

bool IsGroup(int group) {
  return group >= 0 && group < kFieldOrderGroups;
}

bool IsUserSlot(int slot) {
  return slot >= kFirstUserField && slot < kFieldOrderSlots;
}

void SetDefaultGroupOrder(std::int32_t (&group)[kFieldOrderSlots]) {
  for (int slot = 0; slot < kFieldOrderSlots; ++slot) {
    group[slot] = slot < kFirstUserField ? 0 : slot - kFirstUserField;
  }
}

void SetDefaultOrder() {
  for (auto& group : g_order) SetDefaultGroupOrder(group);
}

bool WriteOrder(FileHandle file) {
  return SeekFile(file, 0, kSeekStart) == 0 &&
         WriteFileBytes(file, g_order, kFieldOrderFileSize) == kFieldOrderFileSize;
}

// A short file replaces only the whole entries it holds.
void ReadOrder(FileHandle file) {
  std::int32_t stored[kFieldOrderGroups * kFieldOrderSlots];
  std::int32_t got =
      SeekFile(file, 0, kSeekStart) == 0 ? ReadFileBytes(file, stored, kFieldOrderFileSize) : -1;
  // Whole entries only: 10 bytes read copy 8, so two entries come from the file and the rest keep
  // their defaults. A failed seek gives -1 and copies nothing.
  if (got > 0) std::memcpy(g_order, stored, static_cast<std::size_t>(got / 4 * 4));
}

// Reads a whole file that the open left unread.
void ReadOrderOnFirstUse() {
  if (g_read) return;
  g_read = true;
  FileHandle file = OpenExistingFile(g_path, kAccessRead, kShareReadWrite);
  if (file == kNoFile) return;
  ReadOrder(file);
  CloseFile(file);
}

}  // namespace

int LoadFieldOrder(const std::string& path) {
  g_path = path;
  g_read = true;
  SetDefaultOrder();
  FileHandle file = kNoFile;
  switch (OpenOrCreateFile(path, &file)) {
    case OpenOrCreateResult::kOpened:
      // A whole file is read when first asked for; a short one now, so that the close makes
      // it whole.
      if (GetFileLength(file) == kFieldOrderFileSize)
        g_read = false;
      else
        ReadOrder(file);
      break;
    case OpenOrCreateResult::kCreated:
      WriteOrder(file);
      break;
    default:
      return 1;
  }
  CloseFile(file);
  return 1;
}

int SaveFieldOrder() {
  // While a read is pending the table holds only defaults, and writing them now would wipe the
  // stored order.
  ReadOrderOnFirstUse();
  FileHandle file = OpenExistingFile(g_path, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return 0;
  bool written = WriteOrder(file);
  CloseFile(file);
  return written ? 1 : 0;
}

int CloseFieldOrder() {
  return g_read ? SaveFieldOrder() : 1;
}

int FindFieldAtPosition(int group, int p) {
  if (!IsGroup(group) || !IsUserSlot(p)) return -1;
  ReadOrderOnFirstUse();
  for (int slot = kFirstUserField; slot < kFieldOrderSlots; ++slot) {
    // With default entries, p 26 finds slot 26, whose entry is 2. When two slots hold the same
    // position, the lower one is returned.
    if (g_order[group][slot] + kFirstUserField == p) return slot;
  }
  return -1;
}

void ResetFieldOrder(int group) {
  ReadOrderOnFirstUse();
  if (IsGroup(group)) SetDefaultGroupOrder(g_order[group]);
  SaveFieldOrder();
}

int ResetFieldOrderChecked(int group) {
  if (!IsGroup(group)) return 0;
  ResetFieldOrder(group);
  return 1;
}

int SetFieldDefaultPosition(int group, int slot) {
  return SetFieldPosition(group, slot, slot - kFirstUserField);
}

int SetFieldPosition(int group, int slot, int position) {
  if (!IsGroup(group) || !IsUserSlot(slot) || position < 0 ||
      position >= kFieldOrderSlots - kFirstUserField) {
    return 0;
  }
  // Must precede the assignment: SaveFieldOrder would otherwise run the pending read itself and
  // copy the file's old entry over the new one.
  ReadOrderOnFirstUse();
  g_order[group][slot] = position;
  SaveFieldOrder();
  return 1;
}
