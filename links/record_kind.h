// The kinds of record the sections keep (appointment, to-do, note, anniversary, planner project,
// contact, expense, contact-history entry, link item), one row each: what the code that handles a
// record of any section asks of its kind. Each row is defined in its kind's own file beside this
// one (appointment_kind.cpp, ...); a new kind of record is its row and one line in record_kind.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct MapBoxText;

struct KindDate {
  int day = 0;
  int month = 0;
  int year = 0;
};

// A span of days with the share done, as to-dos and planner projects keep it.
struct KindRange {
  KindDate start;
  KindDate end;
  int percent = 0;
};

// How a hit line of the search dialog names its record (app/search/search_hits.h).
enum class SearchHitKeyForm {
  kNone,            // the kind has no hit lines
  kPositionColumn,  // its position, from a fixed column
  kNumber,          // the first field: its unique id or position
  kNumberAndDate,   // the first field, then its date
};

struct RecordKind {
  int section;  // the section code the record travels under
  std::size_t fixedSize;

  // The record clipboard (record_clipboard.h).
  // The record's date as pasting takes it; null for a record without one (a contact).
  bool (*date)(const void* fixed, KindDate* date);
  // The record's own span; null: one day, its date.
  void (*range)(const void* fixed, KindRange* range);
  // The record's start time (hour 0..11 with the AM/PM flag); null: it has none.
  void (*startTime)(const void* fixed, int* hour, int* minute, int* flag);
  // What the record's text form for other programs begins with, before its text.
  std::string (*textForm)(const void* fixed);
  // The text that stands for a record without one of its own; null: none.
  std::string (*ownText)(const void* fixed, bool lineBreaks);
  // Makes a record of this kind from the clipboard's record of another kind; null: only a
  // record of this kind pastes here.
  void (*paste)(void* out);

  // The recycle bin (recycle_bin.h, bin_restore.h), null where the bin takes none of the kind.
  // The two lines of the record's entry in the bin's list, from its bin form (bin_format.h);
  // false for one that does not parse.
  bool (*binEntry)(std::string_view record, std::string* first, std::string* second);
  // The bin form of the item at a position as MoveToRecycleBin takes it; false when the item
  // cannot be read or written as a record.
  bool (*binRecord)(std::int32_t position, std::string* record);
  // Stores a bin record of the kind as a new item and tells the views: RestoreBinRecord's
  // answers.
  int (*restoreFromBin)(std::string_view record);
  // The picture that stands for the kind in the lists of the recycle bin and the links.
  const char* smallPicture;

  // The print data (exchange/print_job.h): the kind's name there, null when it is not printed,
  // and the string ids of the export fields it prints.
  const char* printName;
  const int* printFields;
  int printFieldCount;

  // The search dialog's hit lines: how one names its record, and the fields before the text
  // the list shows of it.
  SearchHitKeyForm searchHitKey;
  int searchHitShownAfter;

  // The links, for the item at a record position (a contact's record number): its label in the
  // linking window, its box on the links' map and the texts the map's search looks through.
  // Null for a kind that is not linked.
  std::string (*linkLabel)(std::int32_t position);
  MapBoxText (*mapBox)(std::int32_t position);
  std::vector<std::string> (*mapSearchTexts)(std::int32_t position);
  // The link field that counts the item's link ends (link_operations.h), while the record at
  // the position is still the item of the id: read, or set and stored with the change
  // announced and the link views told. False when another record is there or it cannot be
  // read or written. Null for a kind that keeps none (a link item lives for its one link).
  bool (*readLinkField)(std::int32_t position, std::int32_t id, std::int32_t* field);
  bool (*writeLinkField)(std::int32_t position, std::int32_t id, std::int32_t field);
};

// The kind of the records of a section, or null for a section that keeps none of these.
const RecordKind* FindRecordKind(int section);

// The kind of the records the record clipboard takes from a section, or null.
const RecordKind* FindClipboardKind(int section);

// For the rows: today's date, a fixed-size text field as a string, the short date in the
// user's regional form and the start of an item's text that the recycle bin's list shows.
KindDate TodayDate();
std::string FixedText(const char* field, std::size_t size);
std::string RegionalShortDate(int day, int month, int year);
std::string BinListText(std::string_view text);

// The rows, each in its kind's file.
extern const RecordKind kAppointmentKind;
extern const RecordKind kTodoKind;
extern const RecordKind kNoteKind;
extern const RecordKind kAnniversaryKind;
extern const RecordKind kPlannerProjectKind;
extern const RecordKind kContactKind;
extern const RecordKind kExpenseKind;
extern const RecordKind kHistoryKind;
extern const RecordKind kLinkItemKind;
