/*
 * Keeps the four sections' filter records in one settings file and turns a record's step counts
 * into a pair of dates. Loading and saving both start from ReadAll, which lays what the file holds
 * over the built-in defaults. A save therefore rewrites all four records to change one. The date
 * range isn't stored: it is worked out from today at each call, by repeated single steps.
 */
#include "sync/sync_filter_settings.h"

#include <cstring>

#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/replace_file.h"
#include "store/engine/today.h"

namespace {

constexpr const char* kSettingsName = "pda_settings.pda";

// Maps a section to its record index; anything outside 1..3, such as -1 or 7, falls to record 0,
// so the index always stays inside the array.
int SectionSlot(int section) {
  return section >= 1 && section <= 3 ? section : 0;
}

void DefaultsInto(SyncFilterRecord records[4]) {
  for (int section = 0; section < 4; ++section) records[section] = DefaultSyncFilter(section);
}

// The file's texts may fill all 255 bytes without a NUL. Overwriting the last byte bounds each
// text to 254 characters before it is used as a string.
void TerminateTexts(SyncFilterRecord* record) {
  record->groupName[kSyncFilterTextSize - 1] = '\0';
  record->searchField[kSyncFilterTextSize - 1] = '\0';
  record->searchText[kSyncFilterTextSize - 1] = '\0';
}

// The four records of the file over the defaults; the file is made when missing.
void ReadAll(SyncFilterRecord records[4]) {
  DefaultsInto(records);
  std::string path = MakeDatabasePath(kSettingsName);
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareRead);
  if (file == kNoFile) {
    // The defaults are written only when the name is absent. A file that exists but can't be
    // opened is left untouched, and the defaults serve this call.
    if (!NameExists(path)) ReplaceFileContents(path, records, kSyncFilterFileSize);
    return;
  }
  SyncFilterRecord read[4];
  std::memcpy(read, records, sizeof read);
  // The read goes into a copy, and only the bytes that arrived are taken over. With a file of 809
  // bytes, record 0 comes from the file and records 1 to 3 keep their defaults.
  std::int32_t count = ReadFileBytes(file, read, kSyncFilterFileSize);
  CloseFile(file);
  if (count > 0) std::memcpy(records, read, static_cast<std::size_t>(count));
  for (int section = 0; section < 4; ++section) TerminateTexts(&records[section]);
}

// One step of the range from the date; false when it would leave 1994..2035.
bool Step(DateRecord* date, int unit, bool forward) {
  // Works on copies, so the caller's date changes only when the whole step succeeded.
  int year = date->year, month = date->month, day = date->day;
  int result = 0;
  switch (unit) {
    case kRangeDays:
      result = forward ? NextDay(&year, &month, &day) : PrevDay(&year, &month, &day);
      break;
    case kRangeMonths:
      result =
          forward ? NextMonthClamped(&year, &month, &day) : PrevMonthClamped(&year, &month, &day);
      break;
    default:
      // A week is seven single days; the first day that fails ends the loop and with it the whole
      // step.
      for (int i = 0; i < 7 && result >= 0; ++i)
        result = forward ? NextDay(&year, &month, &day) : PrevDay(&year, &month, &day);
      break;
  }
  if (result < 0 || GetDayIndex(year, month, day) < 0) return false;
  *date = DateRecord{day, month, year};
  return true;
}

// Walks from today one unit at a time and stops at the last date a whole step could reach. Two
// weeks back from 15 March give 1 March; a count of 0 gives today.
DateRecord Moved(int count, int unit, bool forward) {
  int year = 0, month = 0, day = 0;
  GetToday(&year, &month, &day);
  DateRecord date{day, month, year};
  for (int i = 0; i < count; ++i)
    if (!Step(&date, unit, forward)) break;
  return date;
}

}  // namespace

SyncFilterRecord DefaultSyncFilter(int section) {
  // Value initialisation leaves the texts empty and the switches 0, so by default neither a text
  // nor a group restricts anything.
  SyncFilterRecord record{};
  switch (section) {
    case 1:
    case 3:
      record.previewSelection = 1;
      record.pastCount = 4;
      record.pastUnit = kRangeMonths;
      record.futureCount = kNoRangeLimit;
      record.futureUnit = kRangeMonths;
      break;
    case 2:
      record.pastCount = kNoRangeLimit;
      record.pastUnit = kRangeMonths;
      record.futureCount = kNoRangeLimit;
      record.futureUnit = kRangeMonths;
      break;
    default:
      record.pastCount = 2;
      record.pastUnit = kRangeWeeks;
      record.futureCount = kNoRangeLimit;
      record.futureUnit = kRangeWeeks;
      record.newRecordTarget = 2;
      break;
  }
  return record;
}

void LoadSyncFilterSettings(int section, SyncFilterRecord* record) {
  SyncFilterRecord records[4];
  ReadAll(records);
  if (record) *record = records[SectionSlot(section)];
}

int SaveSyncFilterSettings(int section, const SyncFilterRecord& record) {
  SyncFilterRecord records[4];
  // The other three records must be read first, since the whole file is replaced below.
  ReadAll(records);
  records[SectionSlot(section)] = record;
  return ReplaceFileContents(MakeDatabasePath(kSettingsName), records, kSyncFilterFileSize) ? 1 : 0;
}

// Each end is set separately: an unlimited side takes the first or last day of the indexed years.
// The calendar default thus runs from four months ago to 31 December of the last indexed year.
void GetSyncDateRange(const SyncFilterRecord& record, DateRecord* start, DateRecord* end) {
  *start = record.pastCount == kNoRangeLimit ? DateRecord{1, 1, kFirstIndexedYear}
                                             : Moved(record.pastCount, record.pastUnit, false);
  *end = record.futureCount == kNoRangeLimit ? DateRecord{31, 12, kLastIndexedYear}
                                             : Moved(record.futureCount, record.futureUnit, true);
}
