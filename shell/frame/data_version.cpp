/*
 * Reads the version stamp inside the item file and adds up the space lost to freed records, so the
 * start can pick a converter or offer compaction. The stamp comes from a fixed offset and is then
 * classed by plain comparison. Free space is the sum from two files, each walked by its own
 * counter through one shared open-and-close helper, and is then held against the threshold in the
 * settings file. The variants without a folder argument work on the open database.
 */
#include "shell/frame/data_version.h"

#include <cstring>

#include "platform/file_io.h"
#include "platform/profile.h"
#include "shell/common/view_preferences.h"
#include "store/engine/database_paths.h"
#include "store/engine/heap_free_map.h"
#include "store/engine/item_file.h"
#include "store/engine/positioned_io.h"

namespace {

constexpr char kAddressStackFileName[] = "adress.emp";
constexpr std::int64_t kAddressRecordSize = 3376;
constexpr int kStackEntrySize = 5;
constexpr int kStackEntriesPerBlock = 20;

std::int64_t CountMapHoles(FileHandle file) {
  std::int64_t total = 0;
  FreeMapPair page[kFreeMapPairsPerPage];
  // Only whole pages count: a shorter read, whether at the end or after a failure, ends the loop
  // and its pairs are left out.
  while (ReadFileBytes(file, page, kFreeMapPageSize) == kFreeMapPageSize)
    for (const FreeMapPair& pair : page)
      if (pair.size != 0) total += pair.size;
  return total;
}

std::int64_t CountFreedAddressSlots(FileHandle file) {
  std::int64_t total = 0;
  std::uint8_t block[kStackEntrySize * kStackEntriesPerBlock];
  // Entries are read 20 at a time, and a block with fewer ends the walk. A file of 230 bytes gives
  // 20, 20 and 6 entries; three of them marked freed add 3 * 3376 = 10128 bytes.
  for (;;) {
    std::int32_t got = ReadFileBytes(file, block, sizeof block);
    int entries = got > 0 ? got / kStackEntrySize : 0;
    for (int i = 0; i < entries; ++i)
      if (block[i * kStackEntrySize] != 0) total += kAddressRecordSize;
    if (entries < kStackEntriesPerBlock) return total;
  }
}

std::int64_t CountInFile(const std::string& folder, const char* name,
                         std::int64_t (*count)(FileHandle)) {
  FileHandle file = OpenExistingFile(JoinPath(folder, name), kAccessRead, kShareReadWrite);
  // -1 keeps an unopenable file apart from one without holes, which gives 0.
  if (file == kNoFile) return -1;
  std::int64_t total = count(file);
  CloseFile(file);
  return total;
}

}  // namespace

std::int32_t ReadDataStamp() {
  return ReadDataStampIn(GetDatabaseFolder());
}

std::int32_t ReadDataStampIn(const std::string& folder) {
  // Read in place: opening the day index would complete a short file, and an older version's
  // file must reach its converter untouched.
  constexpr std::int32_t kStampOffset = kVersionStampDaySlot * kDayIndexEntrySize + 25;
  FileHandle file = OpenExistingFile(JoinPath(folder, kItemFileName), kAccessRead, kShareReadWrite);
  if (file == kNoFile) return kCurrentDataStamp;
  std::int32_t stamp = kCurrentDataStamp;
  // The length is tested first, so a short file keeps the preset current stamp. A failed read sets
  // it again, in case the buffer was partly filled.
  if (GetFileLength(file) >= kStampOffset + static_cast<std::int32_t>(sizeof stamp) &&
      positioned_io::ReadAt(file, kStampOffset, &stamp, sizeof stamp) != 1)
    stamp = kCurrentDataStamp;
  CloseFile(file);
  return stamp;
}

bool IsKnownDataStamp(std::int32_t stamp) {
  // ConverterForStamp sends 0, -1 and damaged values alike to its default case, so only this test
  // tells them apart.
  for (std::int32_t known : {kCurrentDataStamp, 45, 31, 0, -1})
    if (stamp == known) return true;
  return false;
}

const char* ConverterForStamp(std::int32_t stamp) {
  switch (stamp) {
    case kCurrentDataStamp:
      return nullptr;
    case 45:
      return "Velmor5.exe";
    case 31:
      return "Velmor4.exe";
    default:
      return "Velmor2.exe";
  }
}

namespace {

std::int64_t CountFreeSpaceIn(const std::string& folder) {
  std::int64_t holes = CountInFile(folder, kFreeMapFileName, CountMapHoles);
  if (holes < 0) return -1;
  std::int64_t slots = CountInFile(folder, kAddressStackFileName, CountFreedAddressSlots);
  // One missing part voids the sum, so a partial total is never compared with the threshold.
  if (slots < 0) return -1;
  return holes + slots;
}

bool IsWorthCompacting(std::int64_t freeSpace, int threshold) {
  // Only -1 means "unknown" or "never": any other threshold, even a negative one left in the
  // file by hand, is compared as it stands.
  return freeSpace != -1 && threshold != -1 && freeSpace >= threshold;
}

}  // namespace

std::int64_t CountFreeSpace() {
  return CountFreeSpaceIn(GetDatabaseFolder());
}

void UseDatabaseSettingsFile() {
  std::string settings = MakeDatabasePath("user.mli");
  // Setting a file drops the cached preferences, so the same path is not set twice.
  if (GetUserSettingsFile() != settings) SetUserSettingsFile(settings);
}

bool ShouldOfferCompaction() {
  // This must come before ReadCompactThreshold, which reads whichever settings file is set at that
  // moment.
  UseDatabaseSettingsFile();
  std::int64_t freeSpace = CountFreeSpace();
  return IsWorthCompacting(freeSpace, ReadCompactThreshold());
}

bool ShouldOfferCompactionIn(const std::string& folder) {
  const std::string settings = JoinPath(folder, "user.mli");
  // Read as the open database's settings are, from memory (profile.h).
  KeepProfileInMemory(settings);
  std::int64_t freeSpace = CountFreeSpaceIn(folder);
  return IsWorthCompacting(freeSpace, ReadCompactThresholdIn(settings));
}
