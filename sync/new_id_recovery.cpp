/*
 * Carries device ids over from an interrupted run by matching desktop keys between the pending
 * file and the desktop set. KeepLeftoverNewIds fills the pending file, PairPendingNewIds applies
 * it before the merge, StorePendingPairings adjusts statuses after the merge, and
 * DropPendingNewIds cleans up once the ids are stored. The last two take the index positions that
 * the pairing returned, so the set's entries must keep their places in between.
 */
#include "sync/new_id_recovery.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/replace_file.h"
#include "sync/handheld_files.h"
#include "sync/sync_merge.h"

namespace {

std::string PendingPath() {
  return MakeDatabasePath("pda_new_ids.pending");
}

std::uint64_t StampKeyOf(const SyncStamp& stamp) {
  return DesktopKeyOf(static_cast<std::uint32_t>(stamp.recordIdLow), stamp.recordIdHigh);
}

bool WritePending(const std::vector<NewIdEntry>& entries) {
  // With nothing left to keep, the file itself goes. A failed deletion still counts as success
  // when there was no file to delete.
  if (entries.empty()) return DeleteFileByName(PendingPath()) || FileExists(PendingPath()) != 1;
  const auto bytes = static_cast<std::int32_t>(entries.size() * sizeof(NewIdEntry));
  return ReplaceFileByWriting(PendingPath(), [&](FileHandle out) {
    return WriteFileBytes(out, entries.data(), bytes) == bytes;
  });
}

}  // namespace

void KeepLeftoverNewIds() {
  std::vector<NewIdEntry> leftover = LoadNewIdEntries();
  if (leftover.empty()) {
    DeleteFileByName(NewIdPath());
    return;
  }
  std::vector<NewIdEntry> pending = LoadNewIdEntries(PendingPath());
  std::unordered_set<std::uint64_t> known;
  for (const NewIdEntry& entry : pending)
    known.insert(DesktopKeyOf(entry.desktopKeyLow, entry.desktopKeyHigh));
  // Entries without a device id are skipped, and a key already known keeps its earlier id. Because
  // each accepted key joins the set, repeats within the leftover are dropped as well.
  for (const NewIdEntry& entry : leftover)
    if (entry.newDeviceId != 0 &&
        known.insert(DesktopKeyOf(entry.desktopKeyLow, entry.desktopKeyHigh)).second)
      pending.push_back(entry);
  // The leftover goes only once the pending file holds it.
  if (WritePending(pending)) DeleteFileByName(NewIdPath());
}

std::vector<int> PairPendingNewIds(HandheldRecordSet* desktop) {
  std::vector<int> paired;
  std::vector<NewIdEntry> pending = LoadNewIdEntries(PendingPath());
  if (pending.empty()) return paired;
  std::unordered_map<std::uint64_t, std::int32_t> ids;
  // emplace leaves an existing key alone, so the first pending entry of a desktop key decides its
  // id.
  for (const NewIdEntry& entry : pending)
    ids.emplace(DesktopKeyOf(entry.desktopKeyLow, entry.desktopKeyHigh),
                static_cast<std::int32_t>(entry.newDeviceId));
  for (int i = 0; i < desktop->LoadedCount(); ++i) {
    HandheldIndexEntry entry;
    if (!desktop->GetEntry(i, &entry) || entry.status != kEntrySelected ||
        entry.stamp.state == kSyncDeletedHere)
      continue;
    auto found = ids.find(StampKeyOf(entry.stamp));
    if (found == ids.end()) continue;
    // The id is held both in the stamp and in the index entry; the two must agree.
    entry.stamp.handheldId = found->second;
    entry.deviceId = found->second;
    // Changed here: the merge then sends the desktop's content unless the handheld's is alike.
    entry.stamp.state = kSyncChanged;
    entry.attributes = StampAttributes(entry.stamp);
    desktop->SetEntry(i, entry);
    paired.push_back(i);
  }
  return paired;
}

void StorePendingPairings(HandheldRecordSet* desktop, const std::vector<int>& paired) {
  for (int i : paired) {
    HandheldIndexEntry entry;
    // Only entries the merge marked as synchronised are changed; the other results stand.
    // DropPendingNewIds looks for the status set here.
    if (!desktop->GetEntry(i, &entry) || entry.status != kNowSynchronised) continue;
    entry.status = kSentAsNew;
    desktop->SetEntry(i, entry);
  }
}

void DropPendingNewIds(HandheldRecordSet* desktop, const std::vector<int>& paired) {
  if (paired.empty()) return;
  // Records that did not end as sent-as-new stay pending, so that a later run can pair them again.
  std::unordered_set<std::uint64_t> stored;
  for (int i : paired) {
    HandheldIndexEntry entry;
    if (desktop->GetEntry(i, &entry) && entry.status == kSentAsNew)
      stored.insert(StampKeyOf(entry.stamp));
  }
  std::vector<NewIdEntry> pending = LoadNewIdEntries(PendingPath());
  std::vector<NewIdEntry> kept;
  for (const NewIdEntry& entry : pending)
    if (!stored.count(DesktopKeyOf(entry.desktopKeyLow, entry.desktopKeyHigh)))
      kept.push_back(entry);
  if (kept.size() != pending.size()) WritePending(kept);
}
