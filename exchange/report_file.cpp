/*
 * Loads, rewrites and exports the report files in the database folder and words their captions.
 * LoadReportFile takes the header and body into a LoadedReport, then cuts the header's counts down
 * to what the body holds, so that code working from the header stays within the row index. Rows
 * are kept as offsets into the body and turned into text on demand, so a LoadedReport can be
 * copied or moved without its index going stale. RewriteReportHeader changes the parameters in
 * front of the rows, while WriteReportAsText puts a line of column titles there instead.
 */
#include "exchange/report_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/file_io.h"
#include "shell/common/file_pieces.h"
#include "shell/common/regional_format.h"
#include "store/engine/database_paths.h"
#include "store/engine/date_texts.h"
#include "store/engine/fixed_text.h"
#include "store/engine/replace_file.h"

namespace {

struct KindFile {
  int kind;
  const char* name;
};
// A kind without an entry here has neither a file name nor a path: both lookups below go through
// this table.
constexpr KindFile kKindFiles[] = {
    {kReportCalendar, "toremind.rpt"},    {kReportTodo, "task2.rpt"},
    {kReportAnniversaries, "aniver.rpt"}, {kReportAddressBook, "address2.rpt"},
    {kReportExpenses, "expanse.rpt"},
};

std::string CaptionDate(int year, int month, int day) {
  char text[32];
  // FormatShortDate takes day, month, year, the reverse of this function's own parameters.
  FormatShortDate(text, sizeof text, day, month, year);
  return text;
}

std::string MonthName(int month) {
  // Starts empty, so that a month for which GetMonthName writes nothing gives an empty name.
  char name[kDateNameSize] = "";
  GetMonthName(month, name);
  return name;
}

template <typename... Args>
std::string Format(const char* pattern, Args... args) {
  // Longer results are cut to 511 characters and the NUL. Arguments pass through a C variadic
  // call, so strings must come as c_str().
  char text[512];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

}  // namespace

const char* ReportFileName(int kind) {
  for (const KindFile& file : kKindFiles)
    if (file.kind == kind) return file.name;
  return nullptr;
}

int GetReportFilePath(int kind, char* path) {
  const char* name = ReportFileName(kind);
  if (!name) return 0;
  std::snprintf(path, kReportPathSize, "%s", MakeDatabasePath(name).c_str());
  return 1;
}

std::vector<ReportRow> IndexReportRows(std::string_view body, std::int32_t rowCount) {
  std::vector<ReportRow> rows;
  std::size_t start = 0;
  // The body "a\tb\r\nc" with rowCount 5 gives the rows {0, 3} and {5, 1}, then stops at the end
  // of the body. A rowCount of zero or less gives no rows.
  while (static_cast<std::int32_t>(rows.size()) < rowCount && start < body.size()) {
    std::size_t end = body.find('\n', start);
    std::size_t next = end == std::string_view::npos ? body.size() : end + 1;
    if (end == std::string_view::npos) end = body.size();
    std::size_t textEnd = end;
    // The test against start keeps an empty line from looking at the byte before it, which belongs
    // to the previous row or lies before the body.
    if (textEnd > start && body[textEnd - 1] == '\r') --textEnd;
    rows.push_back({static_cast<std::int32_t>(start), static_cast<std::int32_t>(textEnd - start)});
    start = next;
  }
  return rows;
}

std::int32_t CountReportLines(std::string_view body) {
  auto lines = static_cast<std::int32_t>(std::count(body.begin(), body.end(), '\n'));
  // Both "a\nb" and "a\nb\n" count as two lines, the same number that IndexReportRows would find.
  if (!body.empty() && body.back() != '\n') ++lines;
  return lines;
}

std::vector<std::string_view> SplitReportRow(std::string_view row, int count) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  // Empty fields between TABs are kept but an empty last one is not: "a\t\tb" gives three fields,
  // "a\t" gives one. Callers must therefore expect fewer than count fields. The views point into
  // the row's text and live no longer than it does.
  while (static_cast<int>(fields.size()) < count && start <= row.size()) {
    std::size_t tab = row.find('\t', start);
    if (tab == std::string_view::npos) {
      if (start < row.size()) fields.push_back(row.substr(start));
      break;
    }
    fields.push_back(row.substr(start, tab - start));
    start = tab + 1;
  }
  return fields;
}

ReportLoad LoadReportFile(const std::string& path, LoadedReport* report) {
  *report = LoadedReport{};
  // Opened without sharing, so that the size taken below still holds while the body is read. A
  // failure here leaves the file in place, unlike the failures after it.
  FileHandle file = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return ReportLoad::kCannotOpen;
  std::int32_t length = GetOpenFileSize(file);
  ReportLoad result = ReportLoad::kLoaded;
  // The header's own numbers never size anything before they are checked against the file.
  if (length < kReportHeaderBytes ||
      ReadFileBytes(file, &report->header, kReportHeaderBytes) != kReportHeaderBytes) {
    result = ReportLoad::kDamaged;
  } else {
    std::int32_t bodyLength = length - kReportHeaderBytes;
    // Running out of memory becomes a result instead of leaving the function, so that the file is
    // still closed below.
    try {
      report->body.resize(static_cast<std::size_t>(bodyLength));
    } catch (const std::bad_alloc&) {
      result = ReportLoad::kNoMemory;
    }
    if (result == ReportLoad::kLoaded &&
        ReadInPieces(file, report->body.data(), bodyLength) != bodyLength) {
      result = ReportLoad::kDamaged;
    }
  }
  // Must come before the deletion, because this handle shares the file with nobody.
  CloseFile(file);
  if (result != ReportLoad::kLoaded) {
    DeleteFileByName(path);
    *report = LoadedReport{};
    return result;
  }
  ReportHeader& header = report->header;
  // The byte is read as signed: 200 becomes -56 and is clamped to 0 columns, where an unsigned
  // reading would give 10.
  auto columns = static_cast<std::int8_t>(header.columnCount);
  header.columnCount = static_cast<std::uint8_t>(std::clamp<int>(columns, 0, kReportMaxColumns));
  std::int32_t stated = header.rowCount;  // packed: read by value
  // A header stating 500 rows over a body of three lines gets 3, and a negative number gets 0.
  // Lines beyond a smaller stated number stay in the body without an index entry, and
  // WriteReportAsText still writes them.
  std::int32_t wanted = std::clamp(stated, 0, CountReportLines(report->body));
  report->rows = IndexReportRows(report->body, wanted);
  header.rowCount = static_cast<std::int32_t>(report->rows.size());
  return ReportLoad::kLoaded;
}

// The new header and the old body go to a file beside the report, which replaces it only when
// complete: a crash leaves the old header or the new one, never half of each.
int RewriteReportHeader(const std::string& path, const ReportHeader& header) {
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareRead);
  if (file == kNoFile) return 0;
  const std::int32_t length = GetOpenFileSize(file);
  std::string body;
  // A file shorter than a header is refused before the seek; there would be no body to carry over.
  bool ok = length >= kReportHeaderBytes &&
            SeekFile(file, kReportHeaderBytes, kSeekStart) == kReportHeaderBytes;
  if (ok) {
    body.resize(static_cast<std::size_t>(length - kReportHeaderBytes));
    const auto size = static_cast<std::int32_t>(body.size());
    ok = ReadInPieces(file, body.data(), size) == size;
  }
  // The body is in memory by now, and the old file must not be held open while the new one takes
  // its place.
  CloseFile(file);
  // A failed read stops here, so the report is not replaced by one with an incomplete body.
  ok = ok && ReplaceFileByWriting(path, [&](FileHandle fresh) {
         const auto size = static_cast<std::int32_t>(body.size());
         return WriteFileBytes(fresh, &header, kReportHeaderBytes) == kReportHeaderBytes &&
                WriteInPieces(fresh, body.data(), size) == size;
       });
  return ok ? 1 : 0;
}

int WriteReportAsText(const std::string& path, const LoadedReport& report) {
  FileHandle file = CreateNewFile(path);
  if (file == kNoFile) return 0;
  std::string titles;
  // Bounds the index into columnTitles even for a header that did not come through LoadReportFile.
  int count = std::min<int>(report.header.columnCount, kReportMaxColumns);
  for (int i = 0; i < count; ++i) {
    if (i > 0) titles += '\t';
    titles += FixedTextView(report.header.columnTitles[i]);
  }
  titles += "\r\n";
  auto titleLength = static_cast<std::int32_t>(titles.size());
  auto bodyLength = static_cast<std::int32_t>(report.body.size());
  bool ok = WriteFileBytes(file, titles.data(), titleLength) == titleLength &&
            WriteInPieces(file, report.body.data(), bodyLength) == bodyLength;
  CloseFile(file);
  return ok ? 1 : 0;
}

std::string FormatReportCaption(const ReportHeader& h, const char* addressAll,
                                const char* addressRange) {
  std::string title(FixedTextView(h.title));
  switch (h.kind) {
    case kReportCalendar: {
      std::string from = CaptionDate(h.fromYear, h.fromMonth, h.fromDay);
      if (h.fromYear == h.toYear && h.fromMonth == h.toMonth && h.fromDay == h.toDay)
        return Format("%s    [ %s ]", title.c_str(), from.c_str());
      std::string to = CaptionDate(h.toYear, h.toMonth, h.toDay);
      return Format("%s    [ %s - %s ]", title.c_str(), from.c_str(), to.c_str());
    }
    // Days play no part here: two dates within one month give a single month and year.
    case kReportTodo: {
      std::string from = MonthName(h.fromMonth);
      if (h.fromYear == h.toYear && h.fromMonth == h.toMonth)
        return Format("%s    [ %s %d ]", title.c_str(), from.c_str(), h.fromYear);
      std::string to = MonthName(h.toMonth);
      return Format("%s    [ %s %d - %s %d ]", title.c_str(), from.c_str(), h.fromYear, to.c_str(),
                    h.toYear);
    }
    // Years are neither compared nor shown; SetReportDefaults sets no end year for this kind.
    case kReportAnniversaries: {
      std::string from = MonthName(h.fromMonth);
      if (h.fromMonth == h.toMonth) return Format("%s    [ %s ]", title.c_str(), from.c_str());
      return Format("%s    [ %s - %s ]", title.c_str(), from.c_str(), MonthName(h.toMonth).c_str());
    }
    case kReportAddressBook: {
      if (h.allRecords == kReportAllRecords) return Format(addressAll, title.c_str());
      std::string from(FixedTextView(h.findText)), to(FixedTextView(h.toKey));
      return Format(addressRange, title.c_str(), from.c_str(), to.c_str());
    }
    // Other kinds, the expenses among them, show the bare title.
    default:
      return title;
  }
}
