/*
 * Writes the calendar report and searches appointments for a text, in both cases going through a
 * date range day by day and through each day's chain with an AppointmentReader. WriteReport
 * prepares the header first, because the chosen columns and the search text in it steer every row.
 * WriteRow then filters and formats each appointment and sends it to the report file or, if a line
 * hook is installed, to that hook. The row count and the text width grow during the walk, so the
 * file is finished with the header last.
 */
#include "store/sections/appointment_report.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/report_line_callback.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/appointment_hooks.h"
#include "store/sections/appointment_text.h"
#include "store/sections/report_file.h"
#include "store/sections/report_search_notes.h"

namespace CalendarStore {
namespace {

constexpr char kCalendarReportTitle[] = "CALENDAR";
constexpr char kAllDayCell[] = "[ All day ]";
constexpr char kNoEndCell[] = "--:--";
// The longest text a report row carries, with its CR LF.
constexpr std::int32_t kReportTextSize = 1024;
// Of the text, a line-mode row and a search hit carry at most this many characters.
constexpr std::size_t kLineTextChars = 98;
// A line handed to the search dialog.
constexpr std::size_t kReportLineSize = 200;

// The values index both kColumns and the header's columnChoice, so the order here must match those
// two.
enum Column { kColumnId, kColumnDate, kColumnStart, kColumnEnd };
struct ColumnInfo {
  const char* title;
  std::int32_t width;
};
constexpr ColumnInfo kColumns[] = {{"ID", 3}, {"Date", 11}, {"From", 6}, {"To", 6}};
// The width of 0 is only a start; WriteReport raises it to the widest text it meets.
constexpr ColumnInfo kTextColumn{"Contents", 0};

bool Chosen(const ReportHeader& header, Column column) {
  return header.columnChoice[column] != kReportColumnNotChosen;
}

std::string TimeCell(const ClockTime& time, const RegionalTexts& texts) {
  char buffer[64] = {};
  texts.time(buffer, sizeof buffer, time.hour, time.minute, time.flag);
  return buffer;
}

std::string Cells(const ReportHeader& header, int day, int month, int year,
                  const AppointmentRecord& record, const RegionalTexts& texts) {
  std::string cells;
  char buffer[64] = {};
  bool allDay = IsAllDay(record.allDayKind);
  if (Chosen(header, kColumnId)) {
    std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(record.uniqueId));
    cells += buffer + std::string("\t");
  }
  if (Chosen(header, kColumnDate)) {
    std::memset(buffer, 0, sizeof buffer);
    texts.paddedDate(buffer, sizeof buffer, day, month, year);
    cells += buffer;
    // A tab is added only if the date text did not bring one, so the cell ends in a tab either
    // way. The test for empty guards back(), which must not be called on an empty string.
    if (cells.empty() || cells.back() != '\t') cells += '\t';
  }
  if (Chosen(header, kColumnStart))
    cells += (allDay ? kAllDayCell : TimeCell(record.start, texts)) + "\t";
  if (Chosen(header, kColumnEnd)) {
    // An end in the same 5-minute slot as the start counts as no end: 9:00 to 9:00 shows dashes.
    if (allDay)
      cells += kAllDayCell;
    else if (StartSlot(record.end) == StartSlot(record.start))
      cells += kNoEndCell;
    else
      cells += TimeCell(record.end, texts);
    cells += '\t';
  }
  return cells;
}

void SetColumn(ReportHeader* header, int index, const ColumnInfo& column) {
  std::snprintf(header->columnTitles[index], sizeof header->columnTitles[index], "%s",
                column.title);
  header->columnWidths[index] = column.width;
}

// The text of a stored record as a row carries it: up to its NUL, then CR LF.
std::string RowText(const char* text, std::int32_t count) {
  // The bounded length keeps the read inside the buffer when the text fills it without a NUL.
  std::string row(text, strnlen(text, static_cast<std::size_t>(count)));
  return row + "\r\n";
}

// Walks the days from the first date through the last; false when either has no day index.
template <typename Visit>
bool ForEachDay(int year, int month, int day, int toYear, int toMonth, int toDay, Visit&& visit) {
  int last = GetDayIndex(toYear, toMonth, toDay);
  int index = GetDayIndex(year, month, day);
  if (last < 0 || index < 0) return false;
  // NextDay moves the date on in place and answers its index, and a negative one ends the walk. A
  // range that ends before it starts visits nothing. That case and a visit that stops early both
  // still answer true, so the result speaks only of the two dates.
  while (index >= 0 && index <= last) {
    if (!visit(index, day, month, year)) return true;
    index = NextDay(&year, &month, &day);
  }
  return true;
}

enum class RowResult { kWritten, kFiltered, kFailed };

RowResult WriteRow(ReportFile& report, const ReportHeader& header, int day, int month, int year,
                   const AppointmentRecord& record, const char* text, std::int32_t length,
                   const RegionalTexts& texts) {
  ReportLineCallback lineCallback = InstalledHooks<ReportLineHooks>().collectLine;
  std::string body(text, static_cast<std::size_t>(std::max(length, 0)));
  if (header.findText[0] != '\0') {
    std::string search(FixedTextView(header.findText));
    // Notes are searched only in line mode and with the note search switched on; a report written
    // to a file is filtered by the appointment text alone.
    bool inNote = lineCallback && GetReportSearchNotes() &&
                  AppointmentNoteContains(record.stamp, search.c_str());
    if (!ContainsIgnoringCase(body, search) && !inNote) return RowResult::kFiltered;
  }
  std::string cells = Cells(header, day, month, year, record, texts);
  // The CR LF from RowText comes off before the blanking, which would otherwise treat it as part
  // of the text. File mode puts it back behind the finished row.
  bool endsWithLineBreak = body.size() >= 2 && body.compare(body.size() - 2, 2, "\r\n") == 0;
  if (endsWithLineBreak) body.resize(body.size() - 2);
  BlankLineBreaksAndTabs(&body);

  if (!lineCallback)
    return report.WriteRow(cells + body + "\r\n") ? RowResult::kWritten : RowResult::kFailed;
  // The text gives at most 98 characters, and cells and text together stop at 200. The second
  // blanking is for the tabs between the cells, which the body's own blanking did not reach.
  std::string line = cells + body.substr(0, kLineTextChars);
  line.resize(std::min(line.size(), kReportLineSize));
  BlankLineBreaksAndTabs(&line);
  lineCallback(line.c_str());
  return RowResult::kWritten;
}

}  // namespace

int WriteReport(const char* fileName, ReportHeader* header, const RegionalTexts& texts) {
  header->kind = kReportCalendar;
  std::memset(header->title, 0, sizeof header->title);
  std::snprintf(header->title, sizeof header->title, "%s", kCalendarReportTitle);
  int columns = 0;
  // Chosen columns close up from the left: with only Date and To chosen, they become columns 0 and
  // 1, the text becomes column 2 and the count is 3.
  for (int c = kColumnId; c <= kColumnEnd; ++c)
    if (Chosen(*header, static_cast<Column>(c))) SetColumn(header, columns++, kColumns[c]);
  const int textColumn = columns;
  SetColumn(header, textColumn, kTextColumn);
  header->columnCount = static_cast<std::uint8_t>(columns + 1);
  header->rowCount = 0;
  // The lower-cased copy must exist before the field is cleared, since it is made from that field.
  // Copying at most one byte less than the field holds keeps the closing NUL.
  std::string search = LowerCased(FixedTextView(header->findText));
  std::memset(header->findText, 0, sizeof header->findText);
  std::memcpy(header->findText, search.data(),
              std::min(search.size(), sizeof header->findText - 1));

  // A bad range answers 0 before any file is created, though the header has been changed by then.
  if (GetDayIndex(header->toYear, header->toMonth, header->toDay) < 0 ||
      GetDayIndex(header->fromYear, header->fromMonth, header->fromDay) < 0)
    return 0;
  // The hook alone decides the mode; with one installed no file is created and fileName is not
  // used.
  bool fileMode = InstalledHooks<ReportLineHooks>().collectLine == nullptr;
  ReportFile report;
  if (fileMode && !report.Create(fileName)) return kReportFailed;

  bool written = true;
  AppointmentReader reader;
  // Two bytes short of the row limit, which leaves room for the CR LF: 1022 + 2 = 1024.
  std::string text(kReportTextSize - 2, '\0');
  ForEachDay(header->fromYear, header->fromMonth, header->fromDay, header->toYear, header->toMonth,
             header->toDay, [&](int dayIndex, int day, int month, int year) {
               if (CalendarHeadOf(dayIndex) == kNoChain) return true;
               reader.WalkDay(
                   dayIndex, text.data(), kReportTextSize - 2,
                   [&](const AppointmentRecord& record, std::int32_t position, const char*) {
                     ChainRecordHeader chain;
                     // Only the chain header is read again, for the stored text length, as the
                     // buffer holds no more than the first 1022 bytes.
                     reader.ReadRecord(position, &chain, nullptr, nullptr, kReadNoText);
                     // A stored length of 40 asks for a width of 42, and long texts stop at 1024.
                     // This comes before the filter, so rows that are filtered out count towards
                     // the width too.
                     std::int32_t width = std::min(chain.textLength + 2, kReportTextSize);
                     if (width > header->columnWidths[textColumn])
                       header->columnWidths[textColumn] = width;
                     std::string row = RowText(text.data(), kReportTextSize - 2);
                     RowResult result =
                         WriteRow(report, *header, day, month, year, record, row.data(),
                                  static_cast<std::int32_t>(row.size()), texts);
                     if (result == RowResult::kWritten) ++header->rowCount;
                     // A filtered row is no failure. A failed one ends this day's walk and,
                     // through the outer return, the whole range.
                     written = result != RowResult::kFailed;
                     return written;
                   });
               return written;
             });
  if (!fileMode) return written ? kReportWritten : kReportFailed;
  // After a failed row Finish is not called.
  return written ? report.Finish(*header) : kReportFailed;
}

int FormatSearchHit(const AppointmentRecord& record, std::int32_t position, const char* search,
                    const char* text, const SearchHitCallback& callback,
                    const RegionalTexts& texts) {
  // The whole text passed in is searched but only its first 98 characters are shown, so the match
  // itself may not appear in the line.
  if (!ContainsIgnoringCase(text, search)) return 0;
  char date[64] = {};
  texts.shortDate(date, sizeof date, record.day, record.month, record.year);
  char head[128];
  std::snprintf(head, sizeof head, "%d %d %s ", static_cast<int>(position),
                static_cast<int>(record.uniqueId), date);
  std::string line = head + std::string(text, strnlen(text, kLineTextChars));
  if (callback) callback(line.c_str());
  return 1;
}

int SearchForLink(const char* search, int fromYear, int fromMonth, int fromDay, int toYear,
                  int toMonth, int toDay, const SearchHitCallback& callback,
                  const RegionalTexts& texts) {
  AppointmentReader reader;
  constexpr std::int32_t kLinkTextSize = 1022;
  // The walk fills at most 1022 bytes and the extra one stays zero, so c_str() ends in time even
  // for a text that fills the buffer.
  std::string text(kLinkTextSize + 1, '\0');
  // The answer is 1 for any valid pair of dates, even without a hit; hits reach the caller only
  // through the callback.
  return ForEachDay(fromYear, fromMonth, fromDay, toYear, toMonth, toDay,
                    [&](int dayIndex, int, int, int) {
                      if (CalendarHeadOf(dayIndex) == kNoChain) return true;
                      reader.WalkDay(
                          dayIndex, text.data(), kLinkTextSize,
                          [&](const AppointmentRecord& record, std::int32_t position, const char*) {
                            // The result is ignored so that the walk goes on after a hit and one
                            // day can report several.
                            FormatSearchHit(record, position, search, text.c_str(), callback,
                                            texts);
                            return true;
                          });
                      return true;
                    })
             ? 1
             : 0;
}

}  // namespace CalendarStore
