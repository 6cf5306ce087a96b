// The sync settings of a database ("pda_settings.pda"): one record per handheld section that
// limits what goes to the handheld (a date range around today, a search text, an address group,
// holidays) and says where records new from the handheld go (address group, notes folder) and
// which address fills the handheld's address slots.
#pragma once

#include <cstddef>
#include <cstdint>

#include "store/engine/dates.h"

constexpr std::size_t kSyncFilterTextSize = 255;
constexpr int kNoRangeLimit = -1;
// Units of the range steps; any other value counts as weeks.
constexpr int kRangeDays = 0;
constexpr int kRangeWeeks = 1;
constexpr int kRangeMonths = 2;

#pragma pack(push, 1)
struct SyncFilterRecord {
  std::int32_t previewSelection;  // the settings dialog's preview only
  std::int32_t pastCount;         // steps back from today; -1 no start limit
  std::int32_t pastUnit;
  std::int32_t futureCount;  // steps forward from today; -1 no end limit
  std::int32_t futureUnit;
  std::int32_t groupOnly;  // address book: 1 only the group named groupName
  char groupName[kSyncFilterTextSize];
  std::int32_t searchTaken;  // the settings dialog's; the filters look at searchText only
  char searchField[kSyncFilterTextSize];  // address book: label of the searched field
  char searchText[kSyncFilterTextSize];   // empty: no text filter
  std::int32_t unused;
  std::int32_t newRecordTarget;  // address book: group of new records; notes: their folder
  std::int32_t addressVariant;   // address book: 1 home address, 0 work address
  std::int32_t syncHolidays;     // calendar: holidays go to the handheld
};
#pragma pack(pop)
static_assert(sizeof(SyncFilterRecord) == 809);
static_assert(offsetof(SyncFilterRecord, pastCount) == 4);
static_assert(offsetof(SyncFilterRecord, futureUnit) == 16);
static_assert(offsetof(SyncFilterRecord, groupOnly) == 20);
static_assert(offsetof(SyncFilterRecord, groupName) == 24);
static_assert(offsetof(SyncFilterRecord, searchTaken) == 279);
static_assert(offsetof(SyncFilterRecord, searchField) == 283);
static_assert(offsetof(SyncFilterRecord, searchText) == 538);
static_assert(offsetof(SyncFilterRecord, unused) == 793);
static_assert(offsetof(SyncFilterRecord, newRecordTarget) == 797);
static_assert(offsetof(SyncFilterRecord, addressVariant) == 801);
static_assert(offsetof(SyncFilterRecord, syncHolidays) == 805);

constexpr std::int32_t kSyncFilterFileSize = 4 * sizeof(SyncFilterRecord);

// The defaults of a section (0 address book, 1 calendar, 2 notes, 3 to-do).
SyncFilterRecord DefaultSyncFilter(int section);
// The section's record (1 calendar, 2 notes, 3 to-do, any other value the address book), its
// texts NUL-terminated; the file is made with the defaults when missing (with a null record
// only that). A short or unreadable file leaves the defaults for what was not read.
void LoadSyncFilterSettings(int section, SyncFilterRecord* record);
// Replaces the section's record and writes the whole file; 1, or 0 when it cannot be written
// (the file is then as it was).
int SaveSyncFilterSettings(int section, const SyncFilterRecord& record);

// The range of the record around today, both ends included.
void GetSyncDateRange(const SyncFilterRecord& record, DateRecord* start, DateRecord* end);
