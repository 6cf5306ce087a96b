/*
 * Remembers, per section, the kind and name of the device last synchronised, and makes a section
 * start over when they differ. CheckDeviceInfo compares the stored block with the current device.
 * On a difference it writes the new block first, and only then removes the mirror and resets the
 * stamps. All four blocks are read and written together, so the other sections' blocks pass
 * through unchanged.
 */
#include "sync/device_info.h"

#include <cstring>
#include <string>

#include "exchange/section_selection.h"
#include "platform/file_io.h"
#include "sync/handheld_files.h"

namespace {

DeviceInfoBlock BlockOf(int kind, const char* deviceName) {
  DeviceInfoBlock block{};
  block.kind = kind;
  // The block starts zeroed and at most 1023 characters are copied, so a NUL always ends the name.
  // Longer names are compared by their first 1023 characters only.
  std::strncpy(block.name, deviceName ? deviceName : "", kDeviceInfoNameSize - 1);
  return block;
}

bool WriteAll(FileHandle file, const DeviceInfoBlock (&blocks)[4]) {
  // The seek is needed because reading the blocks leaves the position at the end of the file, and
  // a write there would append a second set.
  return SeekFile(file, 0, kSeekStart) == 0 &&
         WriteFileBytes(file, blocks, kDeviceInfoFileSize) == kDeviceInfoFileSize;
}

int SelectionKind(int section) {
  switch (section) {
    case kHandheldAddressBook:
      return kSelectAddresses;
    case kHandheldCalendar:
      return kSelectCalendar;
    case kHandheldNotes:
      return kSelectNotes;
    case kHandheldTodo:
      return kSelectTodo;
    default:
      return -1;
  }
}

}  // namespace

void RemoveMirror(int section) {
  for (int s = 0; s < kHandheldSectionCount; ++s)
    if (section == -1 || section == s) DeleteFileByName(HandheldFilePath(HandheldFile::kMirror, s));
}

void ResetSectionStamps(int section) {
  const int kind = SelectionKind(section);
  // A section without a selection kind is left alone.
  if (kind < 0) return;
  SectionSelection selection;
  selection.Load(kind, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 1, 0);
  for (int i = 0; i < selection.Count(kind); ++i) {
    // Works on a copy of the stamp, so fields not named here keep their stored values.
    SyncStamp stamp = *selection.GetStamp(kind, i);
    stamp.handheldId = 0;
    stamp.state = kSyncNew;
    stamp.archived = 0;
    stamp.created = 1;
    stamp.deviceTag = 0;
    selection.SetStamp(kind, i, stamp, 1);
  }
}

int CheckDeviceInfo(int kind, int section, const char* deviceName) {
  const std::string path = DeviceInfoPath();
  const DeviceInfoBlock current = BlockOf(kind, deviceName);
  DeviceInfoBlock blocks[4];
  FileHandle file = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  if (file == kNoFile) {
    file = CreateNewFile(path);
    if (file == kNoFile) return 0;
    for (DeviceInfoBlock& block : blocks) block = current;
    bool written = WriteAll(file, blocks);
    CloseFile(file);
    return written ? 1 : 0;
  }
  bool whole = ReadFileBytes(file, blocks, kDeviceInfoFileSize) == kDeviceInfoFileSize;
  if (!whole || section < 0 || section >= kHandheldSectionCount) {
    CloseFile(file);
    return 0;
  }
  DeviceInfoBlock& stored = blocks[section];
  // The name comes from disk and may lack its NUL; strcmp needs one.
  stored.name[kDeviceInfoNameSize - 1] = '\0';
  if (stored.kind == current.kind && std::strcmp(stored.name, current.name) == 0) {
    CloseFile(file);
    return 1;
  }
  stored = current;
  bool written = WriteAll(file, blocks);
  CloseFile(file);
  // A failed write returns before the reset, so the mirror and the stamps stay as they were.
  if (!written) return 0;
  RemoveMirror(section);
  ResetSectionStamps(section);
  return 1;
}
