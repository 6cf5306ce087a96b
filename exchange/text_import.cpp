#include "exchange/text_import.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "address/address_base.h"
#include "address/store/address_import.h"
#include "exchange/import_reader.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/import_run_mark.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/today.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_store.h"
#include "store/sections/import_texts.h"
#include "store/sections/note_exchange.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_exchange.h"

namespace {

constexpr std::size_t kImportedTextChars = 1022;
constexpr int kMaxLead = 59;

bool IsAlarmKind(long value) {
  auto kind = static_cast<std::uint8_t>(value);
  return kind == 0xFF || kind == 0 || (kind >= 3 && kind <= 7);
}

// Builds the appointment; false when a required value is missing or bad.
bool ParseCalendarImportRecord(const ImportRecord& record, const char* line,
                               std::int32_t lineLength, int dateOrder,
                               AppointmentRecord* appointment, std::string* text) {
  std::memset(appointment, 0, sizeof *appointment);
  InitSyncStamp(&appointment->stamp);
  appointment->seriesId = kNoSeries;
  appointment->rule = kNoRecurrence;
  appointment->linkField = kNoLinks;
  std::string field;
  int day = 0, month = 0, year = 0;
  if (!JoinMappedField(record, line, lineLength, kCalendarTargetDate, &field) ||
      ParseDateText(&day, &month, &year, field.c_str(), dateOrder) != 1)
    return false;
  appointment->day = day, appointment->month = month, appointment->year = year;
  int hour = 0, minute = 0, flag = 0;
  if (!JoinMappedField(record, line, lineLength, kCalendarTargetStart, &field) ||
      ParseTimeText(&hour, &minute, &flag, field.c_str()) != 1)
    return false;
  appointment->start = {static_cast<std::int8_t>(hour), static_cast<std::int8_t>(minute),
                        static_cast<std::int8_t>(flag)};
  appointment->end = appointment->start;
  if (JoinMappedField(record, line, lineLength, kCalendarTargetEnd, &field) &&
      ParseTimeText(&hour, &minute, &flag, field.c_str()) == 1) {
    ClockTime end = {static_cast<std::int8_t>(hour), static_cast<std::int8_t>(minute),
                     static_cast<std::int8_t>(flag)};
    if (StartSlot(end) >= StartSlot(appointment->start)) appointment->end = end;
  }
  appointment->alarmKind = kNoAlarm;
  if (JoinMappedField(record, line, lineLength, kCalendarTargetAlarm, &field) && !field.empty() &&
      IsAlarmKind(std::strtol(field.c_str(), nullptr, 10)))
    appointment->alarmKind = static_cast<std::uint8_t>(std::strtol(field.c_str(), nullptr, 10));
  if (appointment->alarmKind != kNoAlarm &&
      JoinMappedField(record, line, lineLength, kCalendarTargetLead, &field) && !field.empty()) {
    long lead = std::strtol(field.c_str(), nullptr, 10);
    if (lead >= 0 && lead <= kMaxLead) appointment->alarmLead = static_cast<std::uint8_t>(lead);
  }
  // Only 0 and 1 are an "All day event" answer; a holiday kind (2 and up) is never imported,
  // or a later change of holidays would delete the line as one of its own.
  if (JoinMappedField(record, line, lineLength, kCalendarTargetAllDay, &field) && !field.empty())
    appointment->allDayKind = std::strtol(field.c_str(), nullptr, 10) == 1 ? 1 : 0;
  bool described = JoinMappedField(record, line, lineLength, kCalendarTargetText, &field);
  if (described && !field.empty())
    text->assign(field, 0, kImportedTextChars);
  else
    text->assign(1, ' ');
  return true;
}

}  // namespace

int ImportCalendarRecord(CalendarDayList& list, const ImportRecord& record, const char* line,
                         std::int32_t lineLength, int dateOrder) {
  AppointmentRecord appointment;
  std::string text;
  if (!ParseCalendarImportRecord(record, line, lineLength, dateOrder, &appointment, &text))
    return 0;
  auto length = static_cast<std::int32_t>(text.size()) + 1;
  return CalendarStore::IsNewItem(list, appointment, text.c_str(), length) == 1 &&
         CalendarStore::AddStored(list, appointment, text.c_str(), length) == 1;
}

namespace {

// Where the reading stopped before the end of the file: the record at that line and every line
// after it are not imported.
void NoteStop(ImportSummary* summary, int result, FileHandle file, std::int32_t position,
              std::int32_t size, int fileLine) {
  summary->stop = result;
  summary->cutAtEnd = result == kImportNoLineEnd && size - position < kImportWindowSize;
  summary->stopLine = fileLine;
  int rest = CountLinesFrom(file, position);
  summary->lastLine = fileLine + (rest > 0 ? rest - 1 : 0);
}

// True when the rest of the file (its first bytes in the line buffer) holds nothing but line
// ends: the file is read to its end.
bool OnlyLineEnds(const std::vector<char>& line, std::int32_t rest) {
  if (rest <= 0) return true;
  if (rest > kImportWindowSize) return false;
  for (std::int32_t i = 0; i < rest; ++i)
    if (line[static_cast<std::size_t>(i)] != '\r' && line[static_cast<std::size_t>(i)] != '\n')
      return false;
  return true;
}

}  // namespace

int ImportTextFile(ExchangeOptions* options, const ImportRecord& map, int dateOrder,
                   const ImportProgress& progress, ImportSummary* summary) {
  ImportSummary passedOver;
  if (!summary) summary = &passedOver;
  *summary = ImportSummary();
  StoreChangeBatch batch;  // the open views redraw once, after the last record
  ImportRecord record = map;
  std::vector<char> line;
  std::int32_t position = 0;
  int fileLine = 1;
  // Held open, and not shared, for the whole run.
  FileHandle file = OpenExistingFile(options->file, kAccessRead, 0);
  if (file == kNoFile) {
    summary->stop = kImportCannotRead;
    summary->stopLine = summary->lastLine = 1;
    return 0;
  }
  const std::int32_t size = GetFileLength(file);
  if (options->headerFlag != 0) {
    int result = ReadImportRecord(&record, &line, options, &position, file);
    if (result <= 0) NoteStop(summary, result, file, 0, size, 1);
    if (result <= 0 || result == kImportLastLine) {
      CloseFile(file);
      return 0;
    }
    fileLine += CountLineBreaks(line.data(), position);
  }
  // One day list for the run: the calendar's lines are stored through it.
  CalendarDayList calendar;
  if (options->section == kSectionCalendar) {
    int year = 0, month = 0, day = 0;
    if (GetToday(&year, &month, &day) != 1 || calendar.Init(year, month, day) < 0) {
      CloseFile(file);
      return 0;
    }
  }
  auto importLine = [&]() {
    const char* data = line.data();
    auto length = static_cast<std::int32_t>(line.size());
    switch (options->section) {
      case kSectionCalendar:
        return ImportCalendarRecord(calendar, record, data, length, dateOrder);
      case kSectionNotes:
        return ImportNoteRecord(*options, record, data, length, dateOrder);
      case kSectionTodo:
        return ImportTodoRecord(record, data, length, dateOrder);
      case kSectionAnniversary:
        return ImportAnniversaryRecord(record, data, length, dateOrder);
      case kSectionPlanner:
        return ImportPlannerRecord(record, data, length, dateOrder);
      case kSectionAddressBook:
        return ImportAddressRecord(*options, record, data, length);
      default:
        return 0;
    }
  };
  // The address list is rebuilt once, after the run, not after every stored contact.
  AddressListReloadBatch oneListRebuild;
  // A run cut short (the program killed, the power gone) is told at the next start.
  ImportRunMark mark;
  mark.Begin(GetDatabaseFolder(), options->file);
  int previousFlush = SetSafeFlush(0);
  int successes = 0;
  // A last line with more fields than the first leaves the position at the end of the file.
  for (int lineNumber = 1; size < 0 || position < size; ++lineNumber) {
    std::int32_t at = position;
    int result = ReadImportRecord(&record, &line, options, &position, file);
    if (result <= 0) {
      if (!OnlyLineEnds(line, size - at)) NoteStop(summary, result, file, at, size, fileLine);
      break;
    }
    if (result == kImportTooManyFields) {
      if (summary->longerLines++ == 0) summary->firstLongerLine = fileLine;
    } else if (importLine() != 0) {
      mark.Stored(++successes);
    }
    fileLine += CountLineBreaks(line.data(), position - at);
    if (progress) progress(lineNumber, successes);
    if (result == kImportLastLine) break;
  }
  SetSafeFlush(previousFlush);
  CloseFile(file);
  calendar.FreeBuffer();
  return successes;
}
