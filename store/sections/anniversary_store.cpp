/*
 * Keeps anniversaries in the item file as twelve chains, one per month, each hung on the day-index
 * entry of the first of that month in a fixed leap year. Insertion and removal go through one
 * shared store object, which OpenAnniversaryStore must set up first; reading goes through
 * WalkMonth, which uses a walker of its own. A record is known by its position in the file, so the
 * texts of list entries, reports and duplicate checks are fetched by that position. Imported lines
 * are checked for a valid date and for a duplicate before they take the same insertion path as
 * other records.
 */
#include "store/sections/anniversary_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/engine/date_texts.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/heap_free_map.h"
#include "store/engine/item_access.h"
#include "store/engine/item_file.h"
#include "store/engine/report_line_callback.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/engine/today.h"
#include "store/sections/import_texts.h"
#include "store/sections/report_file.h"
#include "store/sections/todo_text.h"

namespace {

constexpr int kAnniversaryYear = 1996;  // a leap year: every anniversary has its day slot
constexpr char kAnniversaryReportTitle[] = "ANNIVERSARY";
// The longest report text in bytes, counting the two of the line end: 1022 of text and CR LF.
constexpr std::int32_t kReportTextSize = 1024;

// Shared by insertion and removal, which leave its current record where they stopped;
// InsertAnniversary reads that offset straight after storing.
AnniversaryStore& Store() {
  static AnniversaryStore store;
  return store;
}

// The day slot that carries a month's whole chain: March hangs on 1 March 1996, whatever the day
// of the anniversary. Callers take a negative result as a month that does not exist.
int MonthDayIndex(int month) {
  return GetDayIndex(kAnniversaryYear, month, 1);
}

// Walks the month's chain in order, reading at most textCount text bytes (kReadNoText for none);
// visit answers false to stop. False when the month has no day slot or a record of its chain
// cannot be read.
template <typename Visit>
bool WalkMonth(int month, std::int32_t textCount, Visit visit) {
  // A walk stopped by visit counts as a success, so a caller that stops because of an error has to
  // remember that itself.
  DayIndexEntry entry;
  int day = MonthDayIndex(month);
  if (day < 0 || TheDayIndexTable().GetEntry(&entry, day) != 1) return false;
  AnniversaryStore walker;
  walker.RecordSetInit(ItemFileHandle(), kAnniversaryKeySize, kAnniversaryFixedSize);
  AnniversaryRecord record;
  std::vector<char> text(static_cast<std::size_t>(std::max(textCount, 0)) + 1, '\0');
  char* buffer = textCount == kReadNoText ? nullptr : text.data();
  for (int r = walker.ReadFirst(entry.specialHead, &record, buffer, textCount); r == 1;
       r = walker.ReadNext(&record, buffer, textCount)) {
    // The visitor gets the place where the record was really found, since later text reads and
    // removals depend on it.
    record.position = walker.CurrentRecordOffset();
    if (!visit(record, buffer ? std::string(buffer, strnlen(buffer, text.size())) : std::string()))
      return true;
  }
  // ReadFirst and ReadNext end the loop alike at the end of the chain and on a failed read; this
  // tells the two apart.
  return walker.ReachedChainEnd();
}

// Reads the text at record.position, cut to limit bytes and at the first zero byte. An empty text
// succeeds; a failed length or a short read gives false and leaves *text as it was.
bool WholeText(const AnniversaryRecord& record, std::string* text, std::int32_t limit) {
  std::int32_t length = ReadAnniversaryTextLength(record);
  if (length < 0) return false;
  length = std::min(length, limit);
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  if (length > 0 &&
      ReadItemText(record.position, kAnniversaryFixedSize, buffer.data(), length) != length)
    return false;
  text->assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
  return true;
}

// The date column of a report row, for example "05-03" and a tab for 5 March when no regional
// formatter is installed. The tab separates the columns, so it is added when the formatter left it
// out.
std::string DayMonthCell(int day, int month, const RegionalTexts& texts) {
  char buffer[32] = {};
  if (texts.paddedDayMonth)
    texts.paddedDayMonth(buffer, sizeof buffer, day, month);
  else
    std::snprintf(buffer, sizeof buffer, "%02d-%02d\t", day, month);
  std::string cell = buffer;
  if (cell.empty() || cell.back() != '\t') cell += '\t';
  return cell;
}

}  // namespace

// Orders a month's chain by day: 0 for the same record, 1 when the stored one falls later, 2
// otherwise. A stored 5 March against 3 March gives 1. Two records of one day at different
// positions give 2, so they stay distinct.
int AnniversaryStore::Compare(const void* storedKey, const void* otherKey) {
  AnniversaryRecord a, b;
  std::memcpy(&a, storedKey, kAnniversaryKeySize);
  std::memcpy(&b, otherKey, kAnniversaryKeySize);
  if (a.position == b.position) return 0;
  return GetDayIndex(kAnniversaryYear, a.month, a.day) >
                 GetDayIndex(kAnniversaryYear, b.month, b.day)
             ? 1
             : 2;
}

// Takes the item file's handle as it is at this call, so the item file has to be open before it.
int OpenAnniversaryStore() {
  Store().RecordSetInit(ItemFileHandle(), kAnniversaryKeySize, kAnniversaryFixedSize);
  return 1;
}

// Stores the record in its month's chain and sets record->position to where it lies; 1, or -1 when
// refused. The date is checked against the leap year, so 29 February is accepted. A null text is
// allowed only with length 0.
int InsertAnniversary(AnniversaryRecord* record, const char* text, std::int32_t textLength) {
  int day = MonthDayIndex(record->month);
  if (day < 0 || !IsValidDate(record->day, record->month, kAnniversaryYear) || textLength < 0 ||
      (textLength > 0 && !text))
    return -1;
  // The expected place goes in before the insertion because Compare takes equal positions for the
  // same record; a leftover position could match another anniversary.
  record->position = GetNextEmptyPos(kAnniversaryTextOffset + textLength);
  if (Store().InsertIntoDaySlot(day, DayField::Special, record, text, textLength,
                                kChainAllowEqual) != 1)
    return -1;
  if (Store().CurrentRecordOffset() != record->position) {
    // The record must name the place it lies at: rewrite the field where it went. When that
    // fails the record, which names another place, is taken out again (its key is the name
    // it was stored with).
    const AnniversaryRecord stored = *record;
    record->position = Store().CurrentRecordOffset();
    if (WriteItemRecord(record, record->position, kAnniversaryFixedSize) != kAnniversaryFixedSize) {
      Store().RemoveFromDaySlot(day, DayField::Special, &stored);
      Store().Flush();
      *record = stored;
      return -1;
    }
  }
  Store().Flush();
  // Anniversaries come back every year: the change names no days.
  AnnounceStoreChange(ItemChange(kSectionAnniversary, record->position));
  return 1;
}

// Takes the record out of its month's chain and writes nothing in its place; adding a record is
// InsertAnniversary's work. The month chooses the chain and the position identifies the record, so
// both must be as stored. Gives 1 when it was removed, else -1.
int UpdateAnniversary(const AnniversaryRecord& record) {
  int day = MonthDayIndex(record.month);
  if (day < 0) return -1;
  int removed = Store().RemoveFromDaySlot(day, DayField::Special, &record);
  Store().Flush();
  if (removed == 1) AnnounceStoreChange(ItemChange(kSectionAnniversary, record.position));
  return removed == 1 ? 1 : -1;
}

// Builds "day-position-icon-month-day...weekday text", which ParseAnniversaryListText takes apart
// again. Day 5, position 4096, icon 2 and month 3 begin "05-4096-2-3-05...". The padded day makes
// sorting as text agree with the order of days. The weekday is that of the given year and stays
// blank when the date does not exist in it, as 29 February 2023; at most 500 characters of text
// follow.
std::string MakeAnniversaryListText(const AnniversaryRecord& record, const char* text, int year) {
  char weekday[kDateNameSize] = {};
  if (IsValidDate(record.day, record.month, year) != 1 ||
      GetWeekday(year, record.month, record.day, weekday) < 0)
    weekday[0] = '\0';
  char head[128];
  const char* format = record.day < 10 ? "0%d-%ld-%d-%d-0%d...%s " : "%d-%ld-%d-%d-%d...%s ";
  std::snprintf(head, sizeof head, format, static_cast<int>(record.day),
                static_cast<long>(record.position), static_cast<int>(record.icon),
                static_cast<int>(record.month), static_cast<int>(record.day), weekday);
  return head + std::string(text ? text : "", text ? strnlen(text, 500) : 0);
}

// Reads the four numbers before the first four dashes and returns a pointer into entry just behind
// them, at the second day number. The pointer is valid no longer than entry itself.
const char* ParseAnniversaryListText(const char* entry, AnniversaryRecord* record) {
  if (!entry || !*entry) return nullptr;
  long values[4];
  const char* at = entry;
  for (long& value : values) {
    const char* dash = std::strchr(at, '-');
    if (!dash) return nullptr;
    std::string field(at, std::min<std::size_t>(static_cast<std::size_t>(dash - at), 54));
    // Base 10 is needed for the padded day: with base 0, "08" would be read as octal and give 0.
    value = std::strtol(field.c_str(), nullptr, 10);
    at = dash + 1;
  }
  // The record is filled after all four dashes were found, so a malformed entry leaves it
  // unchanged.
  record->day = static_cast<std::int32_t>(values[0]);
  record->position = static_cast<std::int32_t>(values[1]);
  record->icon = static_cast<std::int32_t>(values[2]);
  record->month = static_cast<std::int32_t>(values[3]);
  return at;
}

// Entries come in chain order; when a record cannot be read, those before it are still returned.
std::vector<std::string> AnniversaryMonthEntries(int month, int year) {
  std::vector<std::string> entries;
  WalkMonth(month, kAnniversaryEntryTextSize,
            [&](const AnniversaryRecord& record, const std::string& text) {
              entries.push_back(MakeAnniversaryListText(record, text.c_str(), year));
              return true;
            });
  return entries;
}

std::vector<std::string> AnniversaryDayEntries(int day, int month, int year) {
  std::vector<std::string> entries;
  // A chain holds a whole month, so the day has to be picked out during the walk.
  WalkMonth(month, kAnniversaryEntryTextSize,
            [&](const AnniversaryRecord& record, const std::string& text) {
              if (record.day == day)
                entries.push_back(MakeAnniversaryListText(record, text.c_str(), year));
              return true;
            });
  return entries;
}

std::int32_t ReadAnniversaryTextLength(const AnniversaryRecord& record) {
  return ReadItemTextLength(record.position);
}

// Reads into a buffer of its own first, so the caller's stays unchanged when the read falls short.
// Exactly count bytes are copied and no terminator is added.
std::int32_t ReadAnniversaryText(const AnniversaryRecord& record, char* buffer,
                                 std::int32_t count) {
  std::vector<char> bytes(static_cast<std::size_t>(count > 0 ? count : 0) + 1);
  if (ReadItemText(record.position, kAnniversaryFixedSize, bytes.data(), count) != count) return -1;
  std::memcpy(buffer, bytes.data(), static_cast<std::size_t>(count));
  return count;
}

// Gives the number of entries filled, 0 when the month has anniversaries but none on this day, and
// -1 when no record of the month was read at all.
int ListAnniversariesOfDay(int day, int month, AnniversaryOfDay* entries, int capacity) {
  int count = 0;
  bool any = false;
  WalkMonth(month, kAnniversaryEntryTextSize,
            [&](const AnniversaryRecord& record, const std::string& text) {
              any = true;
              // Tested after any is set, so a full table or a capacity of 0 is not mistaken for an
              // empty month.
              if (count >= capacity) return false;
              if (record.day != day || record.month != month) return true;
              entries[count].record = record;
              CopyFixedText(entries[count].text, text.c_str());
              ++count;
              return true;
            });
  return any ? count : -1;
}

// Lists whole months from fromMonth to toMonth; the day fields of the range are not consulted.
// With a collectLine hook installed no file is created and each hit goes to the hook instead,
// while the header's row count and widths are still filled in.
int WriteAnniversaryReport(const char* fileName, ReportHeader* header, const RegionalTexts& texts) {
  header->kind = kReportAnniversaries;
  CopyFixedText(header->title, kAnniversaryReportTitle);
  CopyFixedText(header->columnTitles[0], "Date");
  header->columnWidths[0] = 6;
  CopyFixedText(header->columnTitles[1], "Contents");
  header->columnWidths[1] = 0;
  header->columnCount = 2;
  header->rowCount = 0;
  int year = header->fromYear, month = 1, day = 1;
  GetToday(&year, &month, &day);
  header->fromYear = year;
  // The search text is lowered here and each text below, so the match ignores ASCII case; the
  // lowered form also goes back into the header.
  std::string search(FixedTextView(header->findText));
  LowerAscii(&search);
  CopyFixedText(header->findText, search.c_str());

  ReportLineCallback lineMode = InstalledHooks<ReportLineHooks>().collectLine;
  ReportFile report;
  if (!lineMode && !report.Create(fileName ? fileName : "")) return kReportFailed;
  bool ok = true;
  int last = std::clamp(static_cast<int>(header->toMonth), 1, 12);
  // A starting month of 1..12 is walked even when toMonth is lower: from 11 to 2 lists November,
  // then stops at 12.
  for (int m = std::clamp(static_cast<int>(header->fromMonth), 1, 12);
       ok && (m <= last || m == header->fromMonth); ++m) {
    WalkMonth(m, kReadNoText, [&](const AnniversaryRecord& record, const std::string&) {
      std::string text;
      if (!WholeText(record, &text, kReportTextSize - 2)) return true;
      std::string lowered = text;
      LowerAscii(&lowered);
      if (!search.empty() && lowered.find(search) == std::string::npos) return true;
      // Measured after the search filter, so just the listed rows widen the column: a stored
      // length of 30 gives 32.
      std::int32_t width =
          std::min<std::int32_t>(ReadAnniversaryTextLength(record) + 2, kReportTextSize);
      if (width > header->columnWidths[1]) header->columnWidths[1] = width;
      // Applied to the text alone, before the date cell with its separating tab is joined on for
      // the file row.
      BlankControls(&text);
      std::string cell = DayMonthCell(record.day, record.month, texts);
      if (lineMode) {
        // The position leads the line, so that a hit can be traced back to its record.
        std::string line =
            std::to_string(record.position) + " " + cell + text.substr(0, kHitTextChars);
        BlankControls(&line);
        line.resize(std::min(line.size(), kHitLineSize - 1));
        lineMode(line.c_str());
      } else {
        // Clearing ok ends the month loop too; returning false alone would end just this month's
        // walk.
        if (!report.WriteRow(cell + text + "\r\n")) return ok = false;
      }
      ++header->rowCount;
      return true;
    });
  }
  if (lineMode) return kReportWritten;
  // The header goes in last, because the row count and the text column's width are known once the
  // rows are written.
  return ok ? report.Finish(*header) : kReportFailed;
}

// Passes no text; a visitor that needs it calls ReadWholeAnniversaryText with the record it was
// given, whose position the walk has set.
bool WalkAnniversaryMonth(int month, const std::function<bool(const AnniversaryRecord&)>& visit) {
  return WalkMonth(month, kReadNoText, [&](const AnniversaryRecord& record, const std::string&) {
    return visit(record);
  });
}

bool ReadWholeAnniversaryText(const AnniversaryRecord& record, std::string* text,
                              std::int32_t limit) {
  return WholeText(record, text, limit);
}

// Stores one imported line from its mapped fields 1 (date), 2 (icon) and 3 (text). Gives 1 when
// stored and 0 when the date is missing or impossible, a duplicate exists, the check for one
// failed or the insertion did.
int ImportAnniversaryRecord(const ImportRecord& record, const char* line, std::int32_t lineLength,
                            int dateOrder) {
  AnniversaryRecord anniversary{};
  auto field = [&](int target, std::string* out) {
    return JoinMappedField(record, line, lineLength, target, out);
  };
  std::string text;
  // The date is required: without one nothing is stored.
  if (!field(1, &text)) return 0;
  // The year is dropped, so a date of any year counts (a birthday of 1970 too); the day must
  // exist in some year (29 February does).
  int day = -1, month = -1, year = -1;
  ParseDateText(&day, &month, &year, text.c_str(), dateOrder);
  if (IsValidDate(day, month, kAnniversaryYear) != 1) return 0;
  anniversary.day = day, anniversary.month = month;
  anniversary.icon = kFirstAnniversaryIcon;
  if (field(2, &text)) {
    long icon = std::strtol(text.c_str(), nullptr, 10);
    // A number outside the icon range keeps the first icon set above.
    if (icon >= kFirstAnniversaryIcon && icon <= kLastAnniversaryIcon)
      anniversary.icon = static_cast<std::int32_t>(icon);
  }
  bool described = field(3, &text) && !text.empty();
  // A missing or empty description becomes a single space, so the stored text has at least one
  // character.
  std::string description = described ? text.substr(0, kImportedTextChars) : std::string(" ");
  // The terminator is counted and stored: "Mum" has length 4. The duplicate check relies on it.
  auto textLength = static_cast<std::int32_t>(description.size()) + 1;
  if (FindAnniversaryDuplicate(anniversary, description.c_str(), textLength) != 1) return 0;
  return AddImportedAnniversary(&anniversary, description.c_str(), textLength);
}

// Gives 1 when no stored anniversary has the same day, icon and text, 0 when one has or the month
// does not exist, and -1 when the chain or a text could not be read.
int FindAnniversaryDuplicate(const AnniversaryRecord& record, const char* text,
                             std::int32_t textLength) {
  if (MonthDayIndex(record.month) < 0) return 0;
  bool duplicate = false;
  bool textFailed = false;
  bool read = WalkMonth(
      record.month, kReadNoText, [&](const AnniversaryRecord& stored, const std::string&) {
        if (stored.day != record.day || stored.icon != record.icon) return true;
        std::int32_t length = ReadAnniversaryTextLength(stored);
        // Sets the flag and yields false, which stops the walk. WalkMonth reports a stopped walk
        // as a success, so the flag is what turns the result into -1.
        if (length < 0) return !(textFailed = true);
        if (length < textLength || length > kDuplicateTextLimit) return true;
        std::vector<char> storedText(static_cast<std::size_t>(textLength) + 1);
        if (ReadItemText(stored.position, kAnniversaryFixedSize, storedText.data(), textLength) !=
            textLength)
          return !(textFailed = true);
        // With the terminator among the compared bytes, a new "Mum" does not match a stored
        // "Mummy".
        duplicate = std::memcmp(storedText.data(), text, static_cast<std::size_t>(textLength)) == 0;
        return !duplicate;
      });
  if (duplicate) return 0;
  return read && !textFailed ? 1 : -1;
}

// Turns InsertAnniversary's -1 into the 0 that an import reports for a line not stored.
int AddImportedAnniversary(AnniversaryRecord* record, const char* text, std::int32_t textLength) {
  return InsertAnniversary(record, text, textLength) == 1 ? 1 : 0;
}

// Marks the days of the given year that have an anniversary and returns how many rows it newly
// marked; two on one day count once. A year without a day index gives 0.
int MarkAnniversaryDays(int year, PlannerDayMark marks[kPlannerYearRows]) {
  int first = GetDayIndex(year, 1, 1);
  if (first < 0) return 0;
  int count = 0;
  for (int month = 1; month <= 12; ++month) {
    WalkMonth(month, kReadNoText, [&](const AnniversaryRecord& record, const std::string&) {
      int day = GetDayIndex(year, record.month, record.day);
      // Skips 29 February in a common year and keeps the row number below from going negative.
      if (IsValidDate(record.day, record.month, year) != 1 || day < first) return true;
      // Rows count from 0 at 1 January, so 1 March is row 59 in a common year and 60 in a leap
      // year.
      PlannerDayMark& mark = marks[day - first];
      if (mark.anniversaries == 0) ++count;
      mark.anniversaries = 1;
      return true;
    });
  }
  return count;
}
