// Anniversaries: yearly dates without a year (birthdays and the like), stored in twelve month
// chains of the item file under head B of the 1st of each month of 1996 (a leap year, so 29
// February has its slot), by day, a later addition after earlier ones of the same day. Each
// record holds its own record position, so that a list entry made from it leads back to its
// text without a search. Nothing is held in memory: every list, report and search reads the
// chains afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/engine/chain_store.h"
#include "store/records/import_record.h"
#include "store/records/planner_day_marks.h"
#include "store/records/report_header.h"
#include "store/sections/regional_texts.h"

constexpr std::int32_t kFirstAnniversaryIcon = 1001;
constexpr std::int32_t kLastAnniversaryIcon = 1007;

#pragma pack(push, 1)
struct AnniversaryRecord {
  std::int32_t position;  // of this record in the item file
  std::int32_t month;     // 1..12
  std::int32_t day;
  std::int32_t icon;  // 1001..1007
};
#pragma pack(pop)
static_assert(sizeof(AnniversaryRecord) == 16);
static_assert(offsetof(AnniversaryRecord, month) == 4);
static_assert(offsetof(AnniversaryRecord, day) == 8);
static_assert(offsetof(AnniversaryRecord, icon) == 12);

constexpr int kAnniversaryKeySize = 12;
constexpr int kAnniversaryFixedSize = sizeof(AnniversaryRecord);
constexpr std::int32_t kAnniversaryTextOffset = 8 + kAnniversaryFixedSize;
constexpr int kAnniversaryEntryTextSize = 500;

// An anniversary of a day with at most 499 characters of its text.
#pragma pack(push, 1)
struct AnniversaryOfDay {
  AnniversaryRecord record;
  char text[kAnniversaryEntryTextSize];
};
#pragma pack(pop)

class AnniversaryStore : public ChainStore {
 public:
  // 0 the same position; 1 the stored one lies on a later day of the month; 2 otherwise.
  int Compare(const void* storedKey, const void* otherKey) override;
};

// Sets the global store up on the open item file; 1.
int OpenAnniversaryStore();

// Stores the anniversary in its month chain; its position field is set to where the record goes
// (the free-space map's look-ahead for 24 + textLength bytes). 1, or -1.
int InsertAnniversary(AnniversaryRecord* record, const char* text, std::int32_t textLength);
// Removes the anniversary found by its position from its month chain; 1, or -1.
int UpdateAnniversary(const AnniversaryRecord& record);

// The list entry of the record: "DD-position-icon-month-DD...weekday " (the day zero-padded below
// 10; the weekday of the date in the given year, empty when it does not exist that year) and at
// most 500 characters of the text.
std::string MakeAnniversaryListText(const AnniversaryRecord& record, const char* text, int year);
// Reads day, position, icon and month from the entry's first four '-'-separated fields; the
// rest after the fourth '-', or null for an empty entry or one with fewer than four '-'.
const char* ParseAnniversaryListText(const char* entry, AnniversaryRecord* record);
// The entries of a month in chain order (texts up to 500 bytes), for the given year's weekdays.
std::vector<std::string> AnniversaryMonthEntries(int month, int year);
// The entries of the anniversaries of that day; empty when there are none.
std::vector<std::string> AnniversaryDayEntries(int day, int month, int year);

std::int32_t ReadAnniversaryTextLength(const AnniversaryRecord& record);
// Reads count text bytes; the bytes read, or -1.
std::int32_t ReadAnniversaryText(const AnniversaryRecord& record, char* buffer, std::int32_t count);

// Copies the anniversaries of the day (at most capacity); the count, -1 when the month has none.
int ListAnniversariesOfDay(int day, int month, AnniversaryOfDay* entries, int capacity);

// The report of the header's months (kind 5236, "ANNIVERSARY", "Date" and "Contents"), or hit
// lines "position date text" while the report line callback is set; 1, or 0 (kReportFailed)
// when the file cannot be created or written.
int WriteAnniversaryReport(const char* fileName, ReportHeader* header, const RegionalTexts& texts);
// Walks the month's chain in order (fixed parts, the position set); visit answers false to stop.
// False when the month has no day slot or a record of its chain cannot be read.
bool WalkAnniversaryMonth(int month, const std::function<bool(const AnniversaryRecord&)>& visit);
// The record's text, at most limit bytes of it, without its NUL; false when it cannot be read.
bool ReadWholeAnniversaryText(const AnniversaryRecord& record, std::string* text,
                              std::int32_t limit);
// Builds an anniversary from the line (1 date, required; 2 icon; 3 description) and stores it
// unless an equal one exists; 1 stored, 0 not.
int ImportAnniversaryRecord(const ImportRecord& record, const char* line, std::int32_t lineLength,
                            int dateOrder);
// 0 when the month holds one with the same day, icon and text (or has no day slot), -1 when
// its chain cannot be read through; else 1.
int FindAnniversaryDuplicate(const AnniversaryRecord& record, const char* text,
                             std::int32_t textLength);
int AddImportedAnniversary(AnniversaryRecord* record, const char* text, std::int32_t textLength);
// Sets the anniversary flag of every day of the year (all of a leap year's 366) that has one; the
// number of such days.
int MarkAnniversaryDays(int year, PlannerDayMark marks[kPlannerYearRows]);
