/*
 * Re-points the contact history in memory while a rebuild hands out new address ids. Load fills
 * one buffer from the kept copy, RemapHistoryEntries patches address ids in that buffer, and
 * FinishHistoryRemap writes it out behind the unchanged header. KeepOriginal has to run before the
 * history is replaced, because Load reads the copy and not the history itself.
 */
#include "tools/maintenance/history_remap.h"

#include <cstring>

#include "address/contact_history.h"
#include "platform/file_io.h"
#include "shell/frame/repair_losses.h"
#include "store/engine/replace_file.h"
#include "store/engine/unique_ids.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/whole_file.h"

HistoryRemap::HistoryRemap(const std::string& folder) : folder_(folder) {}

bool HistoryRemap::KeepOriginal() {
  std::string copy = JoinPath(folder_, kHistoryCopyName);
  std::string history = JoinPath(folder_, kHistoryFileName);
  // An existing copy stays: after an earlier run the history may hold re-pointed ids, and copying
  // it again would lose the original ones.
  if (NameExists(copy) || !NameExists(history)) return true;
  return CopyFileByName(history, copy);
}

bool HistoryRemap::Load() {
  if (loaded_) return !missing_;
  // Set before the read, so a failed load is not tried again and later calls get the same answer.
  loaded_ = true;
  std::vector<char> bytes;
  if (ReadWholeFileBytes(JoinPath(folder_, kHistoryCopyName), &bytes) != 1) {
    unreadable_ = NameExists(JoinPath(folder_, kHistoryCopyName));
    missing_ = true;
    return false;
  }
  if (bytes.size() < static_cast<std::size_t>(kHistoryHeaderSize)) {
    // A history shorter than its type table is not kept: the program makes a new one.
    damaged_ = true;
    missing_ = true;
    return false;
  }
  if ((bytes.size() - kHistoryHeaderSize) % sizeof(HistoryRecord) != 0)
    NoteLostFile(folder_, kHistoryFileName);  // its partial last record
  header_.assign(bytes.data(), kHistoryHeaderSize);
  for (std::size_t at = kHistoryHeaderSize; at + sizeof(HistoryRecord) <= bytes.size();
       at += sizeof(HistoryRecord)) {
    HistoryRecord entry;
    std::memcpy(&entry, bytes.data() + at, sizeof entry);
    if (entry.live == 0) continue;
    entry.uniqueId = AllocateUniqueId();
    const char* raw = reinterpret_cast<const char*>(&entry);
    entries_.insert(entries_.end(), raw, raw + sizeof entry);
  }
  moved_.assign(entries_.size() / sizeof(HistoryRecord), false);
  return true;
}

int HistoryRemap::RemapHistoryEntries(std::int32_t oldId, std::int32_t newId) {
  if (!Load()) return 0;
  for (std::size_t i = 0; i < moved_.size(); ++i) {
    char* at = entries_.data() + i * sizeof(HistoryRecord);
    std::int32_t addressId;
    std::memcpy(&addressId, at + offsetof(HistoryRecord, addressId), sizeof addressId);
    // New ids can equal old ids still to come. After 5 became 9, a later call for old id 9 would
    // move that entry again without moved_.
    if (moved_[i] || addressId != oldId) continue;
    std::memcpy(at + offsetof(HistoryRecord, addressId), &newId, sizeof newId);
    moved_[i] = true;
  }
  return 1;
}

int HistoryRemap::FinishHistoryRemap() {
  Load();
  // Tested before missing_, which Load sets as well: otherwise an unreadable copy would be
  // reported as success.
  if (unreadable_) return -1;
  if (damaged_) {
    NoteLostFile(folder_, kHistoryFileName);
    DeleteFileByName(JoinPath(folder_, kHistoryFileName));
    return FileExists(JoinPath(folder_, kHistoryFileName)) == 1 ? -1 : 1;
  }
  if (missing_) return 1;
  std::string bytes = header_ + std::string(entries_.begin(), entries_.end());
  return ReplaceFileContents(JoinPath(folder_, kHistoryFileName), bytes.data(),
                             static_cast<std::int32_t>(bytes.size()))
             ? 1
             : -1;
}
