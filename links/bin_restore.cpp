/*
 * Sends a bin record to the restore function in its kind's row, and gives those functions their
 * shared helpers for the attached note, the views and the stored text length.
 */
#include "links/bin_restore.h"

#include <string>

#include "links/bin_format.h"
#include "links/record_kind.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/attached_note_store.h"

void TellBinRestored(int section, std::int32_t id, int day, int month, int year,
                     std::int32_t position) {
  if (const auto& restored = InstalledHooks<BinRestoreHooks>().restored)
    restored(section, id, position, day, month, year);
}

void StoreRestoredNote(int section, const SyncStamp& stamp, const std::string& note) {
  if (note.empty()) return;
  AddAttachedNote(section, static_cast<std::uint32_t>(stamp.recordIdLow), stamp.recordIdHigh,
                  note.c_str());
}

std::int32_t StoredTextLength(std::string_view text) {
  return static_cast<std::int32_t>(text.size()) + 1;
}

int RestoreBinRecord(std::string_view record) {
  // A kind without a row and a row without a restore function get the same answer,
  // kBinUnknownKind.
  const RecordKind* kind = FindRecordKind(GetBinRecordKind(record));
  return kind && kind->restoreFromBin ? kind->restoreFromBin(record) : kBinUnknownKind;
}
