/*
 * Moves notes in and out of the folder chains. Searches, export, selection and day marks each pass
 * a callback to ForEachStoredNote, where true goes on to the next note and false ends the walk.
 * Both imports take one path: look up the folder, fill a blank record from NewNote, ask
 * FindNoteDuplicate, and call AddImportedNote only on its answer 1, so an unreadable chain blocks
 * storing just as a duplicate does. Storing goes through TheNoteStore, while the duplicate check
 * walks the chain with a store of its own.
 */
#include "store/sections/note_exchange.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_access.h"
#include "store/engine/item_file.h"
#include "store/engine/report_line_callback.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/today.h"
#include "store/sections/export_fields.h"
#include "store/sections/import_texts.h"
#include "store/sections/note_global.h"
#include "store/sections/todo_text.h"

namespace {

constexpr std::size_t kNoteHitLineSize = 100;
constexpr std::size_t kHitPositionColumn = 85;
constexpr std::size_t kHitPaddedLength = 98;
constexpr std::size_t kQueryTextBytes = 4999;
// An imported text with its NUL.
constexpr std::size_t kImportedTextBytes = 29998;
constexpr char kUntitled[] = "Untitled";
constexpr char kNoText[] = " ";

enum NoteImportTarget { kTargetTitle = 1, kTargetColour, kTargetDate, kTargetText };

// The whole stored text of the note, without its NUL; false when it cannot be read.
bool NoteText(const NoteRecord& note, std::string* text, std::int32_t limit = -1) {
  text->clear();
  std::int32_t length = ReadItemTextLength(note.recordPosition);
  if (length <= 0) return length == 0;
  if (limit >= 0) length = std::min(length, limit);
  // One zeroed byte beyond the text ends it even when limit cuts the stored NUL off; strnlen below
  // then drops the NUL of a text read whole.
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  if (ReadItemText(note.recordPosition, kNoteFixedSize, buffer.data(), length) != length)
    return false;
  text->assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
  return true;
}

std::string Title(const NoteRecord& note) {
  return std::string(FixedTextView(note.title));
}

std::string FolderTitle(const NoteFolder& folder, const NoteRecord& note) {
  return "[ " + std::string(FixedTextView(folder.name)) + " ]..." + Title(note);
}

void SetDate(NoteRecord* note, int day, int month, int year) {
  if (GetDayIndex(year, month, day) < 0) GetToday(&year, &month, &day);
  note->day = day, note->month = month, note->year = year;
}

NoteRecord NewNote(int folder) {
  NoteRecord note;
  // Zeroing matters for the title: FindNoteDuplicate compares the whole field, so stray bytes
  // behind the NUL would make equal titles differ.
  std::memset(&note, 0, sizeof note);
  note.folder = static_cast<std::uint8_t>(folder);
  note.linkField = -1;
  note.recordPosition = -1;
  InitSyncStamp(&note.stamp);
  return note;
}

}  // namespace

void SearchNotesToReport(char* search) {
  ReportLineCallback callback = InstalledHooks<ReportLineHooks>().collectLine;
  if (!callback || !search) return;
  std::string wanted = LoweredAscii(search);
  std::memcpy(search, wanted.data(), wanted.size());
  ForEachStoredNote([&](const NoteRecord& note, const NoteFolder& folder) {
    bool hit = LoweredAscii(Title(note)).find(wanted) != std::string::npos;
    std::string text;
    // The text is read only when the title misses; an empty search text is found in every title,
    // so then every note is reported.
    if (!hit && ReadItemTextLength(note.recordPosition) > 0 && NoteText(note, &text))
      hit = LoweredAscii(text).find(wanted) != std::string::npos;
    if (!hit) return true;
    std::string line = FolderTitle(folder, note);
    // Padding to 98 and then cutting to 85 gives exactly 85 characters for short and long lines
    // alike, so the position starts at index 85; its at most 11 characters end by 96, within the
    // 99 allowed.
    line.resize(kHitPaddedLength, ' ');
    line.resize(kHitPositionColumn);
    line += std::to_string(note.recordPosition);
    line.resize(std::min(line.size(), kNoteHitLineSize - 1));
    callback(line.c_str());
    return true;
  });
}

void SearchNotes(char* search, const std::function<void(const char* line)>& callback) {
  if (!search) return;
  std::string wanted = LoweredAscii(search);
  std::memcpy(search, wanted.data(), wanted.size());
  ForEachStoredNote([&](const NoteRecord& note, const NoteFolder& folder) {
    if (LoweredAscii(Title(note)).find(wanted) == std::string::npos) return true;
    // The numbers lead the line, so the cut to 99 characters can shorten only the folder and
    // title.
    std::string line = std::to_string(note.recordPosition) + " " + std::to_string(note.id) + " " +
                       FolderTitle(folder, note);
    line.resize(std::min(line.size(), kNoteHitLineSize - 1));
    if (callback) callback(line.c_str());
    return true;
  });
}

int ExportNoteFile(const ExchangeOptions& options) {
  FileHandle file = CreateNewFile(options.file);
  if (file == kNoFile) return 0;
  std::string line;
  if (WriteExportHeaderLine(options, &line) < 0 || !WriteExportText(file, line)) {
    CloseFile(file);
    return 0;
  }
  std::string folderName(FixedTextView(options.group));
  int count = 0;
  ForEachStoredNote([&](const NoteRecord& note, const NoteFolder& folder) {
    if (FixedTextView(folder.name) != folderName) return true;
    std::string title = Title(note), text;
    // An unreadable text or a failed write ends the export here; the count returned covers the
    // lines written before.
    if (!NoteText(note, &text, kExportLineSize)) return false;
    ReplaceCarriageReturns(&title);
    ReplaceCarriageReturns(&text);
    const ExportField fields[] = {
        {kFieldNotesFirst, title},
        {kFieldNotesFirst + 1, std::to_string(note.colour)},
        {kFieldNotesFirst + 2, FormatExportDate(note.day, note.month, note.year)},
        {kFieldNotesFirst + 3, text},
    };
    if (BuildExportLine(&line, options, fields) != 1 || !WriteExportText(file, line)) return false;
    ++count;
    return true;
  });
  CloseFile(file);
  return count;
}

int ImportNoteRecord(const ExchangeOptions& options, const ImportRecord& record, const char* line,
                     std::int32_t lineLength, int dateOrder) {
  int folder = LookUpNoteFolder(options.group);
  if (folder < 0) return 0;
  NoteRecord note = NewNote(folder);
  std::string field;
  // Without a column mapped to the title the line is refused; a mapped but empty title is accepted
  // and becomes Untitled.
  if (!JoinMappedField(record, line, lineLength, kTargetTitle, &field)) return 0;
  CopyFixedText(note.title, field.empty() ? kUntitled : field.c_str());
  long colour = JoinMappedField(record, line, lineLength, kTargetColour, &field)
                    ? std::strtol(field.c_str(), nullptr, 10)
                    : 0;
  // The range is checked on the long value before narrowing: 257 would otherwise turn into 1, a
  // valid colour.
  note.colour = static_cast<std::int8_t>(colour < kNoteYellow || colour > kNoteWhite ? 0 : colour);
  int day = 0, month = 0, year = 0;
  if (!JoinMappedField(record, line, lineLength, kTargetDate, &field) ||
      ParseDateText(&day, &month, &year, field.c_str(), dateOrder) != 1)
    day = month = year = 0;
  SetDate(&note, day, month, year);
  std::string joined;
  bool hasText = JoinMappedField(record, line, lineLength, kTargetText, &joined) && !joined.empty();
  // Cut twice: the first cut bounds what is expanded, the second holds the result to 29997
  // characters, which with the NUL make 29998. A missing or empty text is stored as one blank,
  // length 2.
  std::string text =
      hasText
          ? ExpandLineBreaks(joined.substr(0, kImportedTextBytes)).substr(0, kImportedTextBytes - 1)
          : std::string(kNoText);
  auto length = static_cast<std::int32_t>(text.size()) + 1;
  if (FindNoteDuplicate(note, text.c_str(), length) != 1) return 0;
  return AddImportedNote(&note, text.c_str(), length);
}

// Callers count the NUL in textLength, which makes the byte comparison exact: a new "abc" compares
// 4 bytes, and a stored "abcd" differs at the fourth. Leaving the NUL out would give a prefix
// match instead.
int FindNoteDuplicate(const NoteRecord& note, const char* text, std::int32_t textLength) {
  DayIndexEntry entry;
  int day = NoteFolderDayIndex(note.folder);
  if (day < 0) return 0;
  if (TheDayIndexTable().GetEntry(&entry, day) != 1) return -1;
  NoteStore walker;
  walker.RecordSetInit(ItemFileHandle(), kNoteKeySize, kNoteFixedSize);
  NoteRecord stored;
  std::vector<char> storedText(static_cast<std::size_t>(std::max(textLength, 0)) + 1);
  for (int r = walker.ReadFirst(entry.specialHead, &stored, nullptr, kReadNoText); r == 1;
       r = walker.ReadNext(&stored, nullptr, kReadNoText)) {
    if (std::memcmp(stored.title, note.title, sizeof note.title) != 0) continue;
    std::int32_t position = walker.CurrentRecordOffset();
    std::int32_t length = ReadItemTextLength(position);
    if (length < 0) return -1;
    // A shorter stored text cannot match, and skipping it keeps the read below from asking for
    // more bytes than exist.
    if (length < textLength) continue;
    if (ReadItemText(position, kNoteFixedSize, storedText.data(), textLength) != textLength)
      return -1;
    if (std::memcmp(storedText.data(), text, static_cast<std::size_t>(textLength)) == 0) return 0;
  }
  // The loop also ends on a failed read; only a walk that reached the chain's end proves there is
  // no duplicate.
  return walker.ReachedChainEnd() ? 1 : -1;
}

int AddImportedNote(NoteRecord* note, const char* text, std::int32_t textLength) {
  note->linkField = -1;
  return TheNoteStore().InsertNote(note, text, textLength, note->folder, false) == 1 ? 1 : 0;
}

int ImportMailClientNote(const MailNoteRecord& mail, const char* folderName) {
  int folder = LookUpNoteFolder(folderName);
  if (folder < 0) return 0;
  NoteRecord note = NewNote(folder);
  std::string body(mail.body, strnlen(mail.body, sizeof mail.body));
  char title[kNoteTitleSize];
  MakeNoteTitle(body.c_str(), title);
  CopyFixedText(note.title, title);
  SetDate(&note, mail.day, mail.month, mail.year);
  static constexpr std::int8_t kColours[] = {kNoteBlue, kNoteGreen, kNotePink, kNoteYellow,
                                             kNoteWhite};
  // The mail client's colour is an index into kColours, which is ordered differently from the
  // paper colours: 0 gives blue (3), 3 gives yellow (0), and values outside 0 to 4 give yellow.
  note.colour = mail.colour >= 0 && mail.colour <= 4 ? kColours[mail.colour] : kNoteYellow;
  auto length = static_cast<std::int32_t>(body.size()) + 1;
  if (FindNoteDuplicate(note, body.c_str(), length) != 1) return 0;
  return AddImportedNote(&note, body.c_str(), length);
}

int QueryNotes(SelectionQuery* selection, int capacity, int pendingOnly) {
  selection->items.clear();
  std::string search = LoweredAscii(selection->searchText);
  int from = GetDateDayIndex(selection->from), to = GetDateDayIndex(selection->to);
  ForEachStoredNote([&](const NoteRecord& note, const NoteFolder&) {
    // Checked before adding, so a capacity of 0 selects nothing, and a full selection stops the
    // walk instead of reading further notes.
    if (static_cast<int>(selection->items.size()) >= capacity) return false;
    if (pendingOnly == 1 && !IsStampPendingSync(note.stamp)) return true;
    int day = GetDayIndex(note.year, note.month, note.day);
    if (selection->dateFilter != 0 && (day < from || day > to)) return true;
    if (!search.empty() && LoweredAscii(Title(note)).find(search) == std::string::npos) {
      std::string text;
      if (!NoteText(note, &text, kQueryTextBytes) ||
          LoweredAscii(text).find(search) == std::string::npos)
        return true;
    }
    selection->items.push_back(SelectionItem{1, note.recordPosition, note.stamp});
    return true;
  });
  return 1;
}

int MarkNoteDays(int year, PlannerDayMark marks[kPlannerYearRows]) {
  int first = GetDayIndex(year, 1, 1), last = GetDayIndex(year, 12, 31);
  if (first < 0) return 0;
  ForEachStoredNote([&](const NoteRecord& note, const NoteFolder&) {
    int day = GetDayIndex(note.year, note.month, note.day);
    // first is at least 0 here, so a note whose date has a negative day index fails the test; 1
    // February has the index first + 31 and sets row 31. Rows without notes are left as they were.
    if (day >= first && day <= last) marks[day - first].notes = 1;
    return true;
  });
  return 0;
}
