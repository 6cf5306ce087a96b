// Putting a record of the recycle bin back: every restored item is a new item with a new unique
// id, no links and a new sync stamp; its attached note is stored again under the new stamp.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/hook_table.h"

struct SyncStamp;

// The views that show the restored item are told through these hooks (unset: nothing).
struct BinRestoreHooks {
  // An item of the section was restored: its new unique id (an expense's id, a contact's
  // record number), its record position in the item file (a note's, else -1) and the date it
  // belongs to where it has one.
  std::function<void(int section, std::int32_t id, std::int32_t position, int day, int month,
                     int year)>
      restored;
};

// RestoreBinRecord's answers besides 1 (restored) and -1 (not restored).
constexpr int kBinFolderMissing = 2;  // no notes folder of the record's name
constexpr int kBinGroupMissing = 3;   // no address group of the record's name
constexpr int kBinUnknownKind = 4;    // no kind letter of the seven

// Parses one bin record with its attached note and stores it as a new item of its section.
int RestoreBinRecord(std::string_view record);

// For the rows' restores (record_kind.h): tells the views of a restored item (BinRestoreHooks),
// stores the note attached to a restored record under its new stamp (nothing for none), and
// the length a restored text is stored with, its closing zero included.
void TellBinRestored(int section, std::int32_t id, int day = 0, int month = 0, int year = 0,
                     std::int32_t position = -1);
void StoreRestoredNote(int section, const SyncStamp& stamp, const std::string& note);
std::int32_t StoredTextLength(std::string_view text);
