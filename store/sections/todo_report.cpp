/*
 * Turns the loaded to-do items into listings: report rows in a file, the same rows as hit lines,
 * or hits of a text search. Both entry points walk the store by index until GetTodoItemAt stops
 * answering 1, skip items outside the day range and read each remaining text from the item file.
 * The report fills the header's columns and lower-cases its search text before the walk, because
 * the row helpers rely on both. Widths and the row count grow during the walk, so the header goes
 * to the report file last.
 */
#include "store/sections/todo_report.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/file_io.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/report_line_callback.h"
#include "store/engine/section_codes.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/report_file.h"
#include "store/sections/report_search_notes.h"
#include "store/sections/todo_text.h"

namespace {

constexpr char kTodoReportTitle[] = "TO DO";
constexpr char kCompletedCell[] = "Completed  \t";

// The values index both the header's columnChoice and kColumns, so the enum and the table must
// keep the same order.
enum Column { kColumnPriority, kColumnId, kColumnStart, kColumnEnd };
struct ColumnInfo {
  const char* title;
  std::int32_t width;
};
constexpr ColumnInfo kColumns[] = {
    {"Priority", 10}, {"", 0}, {"Starting on", 11}, {"Ending on", 12}};
constexpr ColumnInfo kTextColumn{"Contents", 0};

bool Chosen(const ReportHeader& header, Column column) {
  return header.columnChoice[column] != kReportColumnNotChosen;
}

void SetColumn(ReportHeader* header, int index, const ColumnInfo& column) {
  CopyFixedText(header->columnTitles[index], column.title);
  header->columnWidths[index] = column.width;
}

// The formatter may or may not end its text with a TAB; either way the cell ends with one. Without
// a formatter the cell is just the TAB, which keeps the later cells in their columns.
std::string DateCell(int day, int month, int year, const RegionalTexts& texts) {
  char buffer[64] = {};
  if (texts.paddedDate) texts.paddedDate(buffer, sizeof buffer, day, month, year);
  std::string cell = buffer;
  if (cell.empty() || cell.back() != '\t') cell += '\t';
  return cell;
}

std::string Cells(const ReportHeader& header, const TodoItem& item, bool withId,
                  const RegionalTexts& texts) {
  std::string cells;
  if (Chosen(header, kColumnPriority))
    cells += IsTodoCompleted(item.percentComplete) ? std::string(kCompletedCell)
                                                   : std::to_string(item.priority) + "\t";
  if (withId && Chosen(header, kColumnId)) cells += std::to_string(item.id) + "\t";
  if (Chosen(header, kColumnStart))
    cells += DateCell(item.startDay, item.startMonth, item.startYear, texts);
  if (Chosen(header, kColumnEnd))
    cells += DateCell(item.endDay, item.endMonth, item.endYear, texts);
  return cells;
}

bool PriorityAllowed(const ReportHeader& header, const TodoItem& item) {
  return std::any_of(std::begin(header.selection), std::end(header.selection),
                     [&](std::uint8_t p) { return p == static_cast<std::uint8_t>(item.priority); });
}

// Expects findText already in lower case, which WriteTodoReport sees to; here just the item's text
// is lowered. A header text of "MILK" has become "milk" and is found in "buy milk".
bool Matches(const ReportHeader& header, const TodoItem& item, const std::string& text,
             bool lineMode) {
  std::string search(FixedTextView(header.findText));
  if (search.empty()) return true;
  std::string lowered = text;
  LowerAscii(&lowered);
  if (lowered.find(search) != std::string::npos) return true;
  // The attached note is looked up last, after the item's own text has failed to match; an answer
  // of 0 or more counts as a hit.
  return lineMode && GetReportSearchNotes() &&
         AttachedNoteContains(kSectionTodo, static_cast<std::uint32_t>(item.stamp.recordIdLow),
                              item.stamp.recordIdHigh, search.data()) >= 0;
}

// One row: 1 when it was written (or handed on), 0 when filtered out, -1 when the write failed.
int WriteRow(ReportFile& report, const ReportHeader& header, const TodoItem& item,
             const std::string& text, ReportLineCallback lineMode, const RegionalTexts& texts) {
  if (!Matches(header, item, text, lineMode != nullptr) || !PriorityAllowed(header, item)) return 0;
  // TAB separates cells and CR LF ends a row, so those characters inside the text would split the
  // row.
  std::string body = text;
  BlankControls(&body);
  if (lineMode) {
    std::string line = Cells(header, item, true, texts) + body.substr(0, kHitTextChars);
    // The second pass turns the TABs between the cells into blanks too. The cut below leaves one
    // byte of kHitLineSize for the NUL.
    BlankControls(&line);
    line.resize(std::min(line.size(), kHitLineSize - 1));
    lineMode(line.c_str());
    return 1;
  }
  return report.WriteRow(Cells(header, item, false, texts) + body + "\r\n") ? 1 : -1;
}

}  // namespace

int WriteTodoReport(TodoStore& store, const char* fileName, ReportHeader* header,
                    const RegionalTexts& texts) {
  header->kind = kReportTodo;
  CopyFixedText(header->title, kTodoReportTitle);
  int column = 0;
  for (int c = kColumnPriority; c <= kColumnEnd; ++c)
    if (Chosen(*header, static_cast<Column>(c))) SetColumn(header, column++, kColumns[c]);
  // The text takes the column after the chosen ones, capped at the last slot. With priority and
  // start date chosen, column is 2, so the text is column 2 and columnCount becomes 3.
  int textColumn = std::min(column, kReportMaxColumns - 1);
  SetColumn(header, textColumn, kTextColumn);
  header->columnCount = static_cast<std::uint8_t>(textColumn + 1);
  header->rowCount = 0;
  std::string search(FixedTextView(header->findText));
  LowerAscii(&search);
  CopyFixedText(header->findText, search.c_str());

  ReportLineCallback lineMode = InstalledHooks<ReportLineHooks>().collectLine;
  ReportFile report;
  if (!lineMode && !report.Create(fileName ? fileName : "")) return kReportFailed;
  int from = GetDayIndex(header->fromYear, header->fromMonth, 1);
  // The lower bound of 1 keeps the day usable if the month's length comes back as 0 or less.
  // February 2003 gives day 28.
  int to = GetDayIndex(header->toYear, header->toMonth,
                       std::max(GetDaysInMonth(header->toYear, header->toMonth), 1));
  bool ok = true;
  TodoItem item;
  for (int i = 0; ok && store.GetTodoItemAt(&item, i) == 1; ++i) {
    if (!TodoOverlaps(item, from, to)) continue;
    std::int32_t length = StoredTodoTextLength(item);
    // The stored length counts the NUL: "Buy milk" is stored as 9 and asks for a width of 11. This
    // runs before the text and priority filters.
    std::int32_t width = std::min(length + 2, kTodoListedTextBuffer);
    if (width > header->columnWidths[textColumn]) header->columnWidths[textColumn] = width;
    std::string text;
    if (!ReadListedTodoText(item, &text)) continue;
    int written = WriteRow(report, *header, item, text, lineMode, texts);
    if (written == 1) ++header->rowCount;
    // A filtered row answers 0 and the walk goes on; a failed write answers -1 and ends it.
    ok = written >= 0;
  }
  if (lineMode) return kReportWritten;
  return ok ? report.Finish(*header) : kReportFailed;
}

int SearchTodoItems(TodoStore& store, char* search, int fromYear, int fromMonth, int fromDay,
                    int toYear, int toMonth, int toDay, const SearchHitCallback& callback,
                    const RegionalTexts& texts) {
  std::string wanted = search ? search : "";
  LowerAscii(&wanted);
  // Lower-casing keeps the length, so the bytes fit back over the caller's text and its NUL stays
  // in place. A null or empty search text matches each item with readable text in the range.
  if (search) std::memcpy(search, wanted.data(), wanted.size());
  int from = GetDayIndex(fromYear, fromMonth, fromDay);
  int to = GetDayIndex(toYear, toMonth, toDay);
  TodoItem item;
  for (int i = 0; store.GetTodoItemAt(&item, i) == 1; ++i) {
    if (item.recordPosition < 0 || !TodoOverlaps(item, from, to)) continue;
    std::string text;
    if (!ReadListedTodoText(item, &text)) continue;
    std::string lowered = text;
    LowerAscii(&lowered);
    if (lowered.find(wanted) == std::string::npos) continue;
    char date[64] = {};
    if (texts.shortDate)
      texts.shortDate(date, sizeof date, item.startDay, item.startMonth, item.startYear);
    std::string line = std::to_string(item.recordPosition) + " " + std::to_string(item.id) + " " +
                       date + " " + text.substr(0, kHitTextChars);
    if (callback) callback(line.c_str());
  }
  return 1;
}
