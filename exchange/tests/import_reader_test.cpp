// Reading delimited text for the import: the reader's table of lines, and a calendar export that
// imports back to the same appointments under both date orders.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "exchange/calendar_export.h"
#include "exchange/import_reader.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/text_import.h"
#include "store/sections/export_fields.h"
#include "store/sections/import_texts.h"

namespace {

// Writes small text files byte for byte and reads them back at three levels: the delimiter guess
// on a bare string, single records through ReadLine, and whole imports through ImportTextFile. A
// test first sets up its options, then writes the file at options.file, and only then reads it.
// For single records the caller holds the position and passes it on from call to call. The whole
// imports store appointments that stay for the rest of the test, so tests that import more than
// once use separate days or take the appointments out again.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// Serves both as the expected and as the actual outcome of one call. The fields are copies, so
// they outlive the line buffer they were cut from.
struct Read {
  int result;
  std::vector<std::string> fields;
};

// Reads one record at *position, which the reader moves on for the next call. The record holds
// just an offset and a length for each field, so the texts are cut out of the line buffer before
// it goes out of scope.
Read ReadLine(ExchangeOptions* options, std::int32_t* position) {
  ImportRecord record{};
  std::vector<char> line;
  Read read{ReadImportRecord(&record, &line, options, position), {}};
  // The field table is used only after a positive result; zero or a negative code leaves the list
  // empty.
  if (read.result > 0)
    for (int i = 0; i < record.fieldCount; ++i)
      read.fields.emplace_back(line.data() + record.fields[i].offset, record.fields[i].length);
  return read;
}

}  // namespace

class ImportReaderTest : public ExchangeTest {};

// Every delimiter the export writes is found again in the file's field-name line.
TEST(ImportDelimiter, FoundInTheFieldNameLine) {
  // In the two mixed lines the delimiter that comes first wins: the tab before the comma, the
  // comma before the semicolon. In "Date Start Time" neither the blanks nor the semicolon of the
  // second line count, so the comma is the fallback, as it is for an empty text.
  const std::pair<const char*, char> cases[] = {
      {"\"Date\",\"Start Time\"\r\n", ','}, {"Date;Start Time;Text\r\n", ';'},
      {"Date\tStart Time,x\r\n", '\t'},     {"Date Start Time\r\n1;2\r\n", ','},
      {"Date,Text;More\r\n", ','},          {"", ','}};
  for (const auto& [text, delimiter] : cases)
    EXPECT_EQ(DetectFieldDelimiter(text), delimiter) << text;
}

TEST_F(ImportReaderTest, LinesAndFieldsTable) {
  // The entries of lines are the expected results of successive calls on one file. In the table 1
  // goes with a record that has bytes after it, 10 with the one that ends the file and 11 with a
  // line that is passed over.
  struct Case {
    const char* what;
    std::string bytes;
    char qualifier;
    std::vector<Read> lines;
  };
  const std::string longLine = std::string(42001, 'x') + "\r\n";
  // The first line fixes the number of fields: after "a,b,c" a line "x" is filled up to three
  // fields, and "1,2,3,4,5" is passed over. With a qualifier "a,," counts as two fields, so "b,c"
  // after it fits; with 'N' as the qualifier the same line gives three.
  const Case cases[] = {
      {"a quoted field holds the delimiter", "a,\"b,c\",d\r\n", '"', {{10, {"a", "b,c", "d"}}}},
      {"a doubled quote reads as one", "\"x\"\"y\",\"\"\"\"\r\n", '"', {{10, {"x\"y", "\""}}}},
      {"an empty last field with the qualifier",
       "a,,\r\nb,c\r\n",
       '"',
       {{1, {"a", ""}}, {10, {"b", "c"}}}},
      {"an empty last field without one", "a,,\r\n", 'N', {{10, {"a", "", ""}}}},
      {"a later line with more fields is skipped",
       "a,b,c\r\n1,2,3,4,5\r\nx\r\n",
       '"',
       {{1, {"a", "b", "c"}}, {11, {}}, {10, {"x", "", ""}}}},
      {"bare LF stays inside one line, CR LF added at the end",
       "a\nb,c",
       '"',
       {{10, {"a\nb", "c"}}}},
      {"a quoted field holds a line end", "\"one\r\ntwo\",3\r\n", '"', {{10, {"one\r\ntwo", "3"}}}},
      {"a line longer than the window", longLine, '"', {{kImportNoLineEnd, {}}}},
      {"an unclosed quote at the end", "a,\"b\r\n", '"', {{kImportNoLineEnd, {}}}},
      {"a last line of one byte is read", "a,b\r\nc", '"', {{1, {"a", "b"}}, {10, {"c", ""}}}},
      {"a stray line end after the last line is no record",
       "a\r\n\n",
       '"',
       {{1, {"a"}}, {kImportNoLineEnd, {}}}},
  };
  for (const Case& c : cases) {
    ExchangeOptions options = Options(kSectionCalendar, {}, "in.csv");
    options.qualifier = c.qualifier;
    WriteFile(options.file, c.bytes);
    // Each case overwrites the same file, so the position must go back to the start with it.
    std::int32_t position = 0;
    for (const Read& expected : c.lines) {
      Read read = ReadLine(&options, &position);
      EXPECT_EQ(read.result, expected.result) << c.what;
      // Empty expected fields mean that only the result is checked. The passed-over line needs
      // this: its 11 is positive, so ReadLine may fill in fields for it.
      if (!expected.fields.empty()) {
        EXPECT_EQ(read.fields, expected.fields) << c.what;
      }
    }
  }
  // This file is never written, so the reader has to report the failed open itself instead of an
  // empty file.
  ExchangeOptions missing = Options(kSectionCalendar, {}, "missing.csv");
  std::int32_t position = 0;
  EXPECT_EQ(ReadLine(&missing, &position).result, kImportCannotRead);
}

// Every line the import passes over is told: the lines with more fields than the first, and
// the record where the reading stopped with the lines after it. Line numbers are the file's
// (the header is line 1; a record with a line break inside it takes two).
TEST_F(ImportReaderTest, TheSummaryNamesEveryLineNotImported) {
  // Here stored is the expected return value. The summary lists the number of longer lines, the
  // first of them, the stop code, whether the file was cut at its end, the line of the stop and
  // the last line.
  struct Case {
    const char* what;
    std::string bytes;
    int stored;
    ImportSummary summary;
  };
  const std::string header = "Date,Start Time,Description\r\n";
  const std::string good = "4/7/2003,9:00am,One\r\n4/7/2003,10:00am,\"Two\r\nlines\"\r\n";
  const Case cases[] = {
      {"read to the end", header + good, 2, {}},
      {"the last line ends inside an open quote",
       header + good + "4/7/2003,11:00am,\"Three, unfin",
       2,
       {0, 0, kImportNoLineEnd, true, 5, 5}},
      {"a quote opened in the middle runs to the end",
       header + "4/7/2003,9:00am,\"One\r\n4/7/2003,10:00am,Two\r\n4/7/2003,11:00am,Three\r\n",
       0,
       {0, 0, kImportNoLineEnd, true, 2, 4}},
      {"a line longer than the window",
       header + good + "4/7/2003,11:00am," + std::string(42001, 'x') + "\r\nnext\r\n",
       2,
       {0, 0, kImportNoLineEnd, false, 5, 6}},
      {"lines with more fields are counted",
       header + "4/7/2003,9:00am,a,b\r\n" + good + "4/7/2003,1:00pm,c,d\r\n",
       2,
       {2, 2, 0, false, 0, 0}},
      {"a header that never ends",
       "Date,\"Start Time\r\n",
       0,
       {0, 0, kImportNoLineEnd, true, 1, 1}},
  };
  int day = 7;
  for (const Case& c : cases) {
    // Each case on a day of its own: nothing is refused as a duplicate of an earlier case.
    std::string bytes = c.bytes;
    // The first case replaces the date by itself, so the step past each match is what ends the
    // loop; without it the search would find the same place for ever. The 8 is the length of
    // "4/7/2003", while the new date may be longer, as "4/12/2003" is.
    for (std::size_t at = 0; (at = bytes.find("4/7/2003", at)) != std::string::npos; ++at)
      bytes.replace(at, 8, "4/" + std::to_string(day) + "/2003");
    ++day;
    ExchangeOptions options = Options(kSectionCalendar, {}, "summary.csv");
    options.headerFlag = 1;
    WriteFile(options.file, bytes);
    ImportRecord map{};
    // The position in map.fields is the column in the file and the target says where it goes, so
    // this order must follow that of the header line.
    for (int target : {kCalendarTargetDate, kCalendarTargetStart, kCalendarTargetText})
      map.fields[map.fieldCount++].target = target;
    ImportSummary summary;
    EXPECT_EQ(ImportTextFile(&options, map, kDateOrderMonthFirst, nullptr, &summary), c.stored)
        << c.what;
    EXPECT_EQ(summary.longerLines, c.summary.longerLines) << c.what;
    EXPECT_EQ(summary.firstLongerLine, c.summary.firstLongerLine) << c.what;
    EXPECT_EQ(summary.stop, c.summary.stop) << c.what;
    EXPECT_EQ(summary.cutAtEnd, c.summary.cutAtEnd) << c.what;
    EXPECT_EQ(summary.stopLine, c.summary.stopLine) << c.what;
    EXPECT_EQ(summary.lastLine, c.summary.lastLine) << c.what;
  }
}

// Before the import the file's first lines are held against the first one: with a field-name
// line any other count is told, without one only a line with more fields (it is not imported).
TEST_F(ImportReaderTest, FieldCountMismatchIsFoundBeforeTheImport) {
  // The expected mismatch lists the field count of the first line, the number of the differing
  // line and the field count of that line.
  struct Case {
    const char* what;
    std::string bytes;
    char delimiter;
    int header;
    bool differs;
    FieldCountMismatch found;
  };
  const Case cases[] = {
      {"names with blanks split by blanks",
       "Last Name First Name Company\r\nLee Ann Acme\r\n",
       ' ',
       1,
       true,
       {5, 2, 3}},
      {"the same names split by commas",
       "Last Name,First Name,Company\r\nLee,Ann,Acme\r\n",
       ',',
       1,
       false,
       {}},
      {"a later line with more fields",
       "a,b\r\n1,2\r\n\"x\r\ny\",2\r\n1,2,3\r\n",
       ',',
       1,
       true,
       {2, 5, 3}},
      {"no header: a shorter line is read", "a,b,c\r\n1,2\r\n", ',', 0, false, {}},
      {"no header: a longer line is not", "a,b\r\n1,2,3\r\n", ',', 0, true, {2, 2, 3}},
  };
  for (const Case& c : cases) {
    ExchangeOptions options = Options(kSectionAddressBook, {}, "counts.csv");
    options.delimiter = c.delimiter;
    options.headerFlag = c.header;
    WriteFile(options.file, c.bytes);
    FieldCountMismatch found;
    ASSERT_EQ(FindFieldCountMismatch(options, 50, &found), c.differs) << c.what;
    // Without a mismatch there is nothing to compare in found.
    if (!c.differs) continue;
    EXPECT_EQ(found.firstLineFields, c.found.firstLineFields) << c.what;
    EXPECT_EQ(found.line, c.found.line) << c.what;
    EXPECT_EQ(found.fields, c.found.fields) << c.what;
  }
}

// A file with nothing below its field names gives a count of 0 and no failure code.
TEST_F(ImportReaderTest, HeaderOnlyFileImportsNothing) {
  ExchangeOptions options = Options(kSectionCalendar, {}, "header.csv");
  WriteFile(options.file, "Date,Start Time\r\n");
  ImportRecord map{};
  map.fields[0].target = kCalendarTargetDate;
  map.fields[1].target = kCalendarTargetStart;
  map.fieldCount = 2;
  EXPECT_EQ(ImportTextFile(&options, map, kDateOrderMonthFirst), 0);
}

// The export's own file comes back as the same appointments, in either regional date order.
TEST_F(ImportReaderTest, ExportImportsBackUnderBothDateOrders) {
  // The comma and the quotes inside these texts make the round trip depend on quoting and on
  // doubled quotes, both when writing and when reading.
  const std::string texts[] = {"Lunch, with \"Ann\"", "\"quoted\"", "plain"};
  // The fifth of April is a valid date in both orders: 4/5 read the wrong way is the fourth of
  // May. A mix-up would therefore raise no error, but the appointments would be missing from the
  // day that is read back.
  for (int order : {kDateOrderMonthFirst, kDateOrderDayFirst}) {
    int hour = 9;
    for (const std::string& text : texts) AddAppointment(5, 4, 2003, hour++, 30, text, 3, 0, 17, 0);
    ExchangeOptions options = Options(kSectionCalendar,
                                      {"Date", "Start Time", "End Time", "Alarm Info",
                                       "Alarm Lead-time", "All day event", "Description"},
                                      "round.csv");
    options.fromDay = options.toDay = 5;
    {
      // The scope object lives only around the export; the import gets its date order as an
      // argument.
      ExportDateOrderScope dates(order == kDateOrderDayFirst ? kExportDayFirst : kExportMonthFirst);
      ASSERT_EQ(ExportCalendarFile(options), 3);
    }
    // Take the appointments out again, remembering them.
    std::vector<std::pair<AppointmentRecord, std::string>> before;
    AppointmentReader reader;
    std::vector<char> text(1024);
    reader.WalkDay(GetDayIndex(2003, 4, 5), text.data(), 1000,
                   [&](const AppointmentRecord& record, std::int32_t, const char* stored) {
                     before.emplace_back(record, stored);
                     return true;
                   });
    // The day has to be empty before the import. Otherwise the lines would be refused as
    // duplicates, as the second import below shows, and the count would be 0 instead of 3.
    for (const auto& [record, stored] : before)
      ASSERT_EQ(reader.RemoveFromDaySlot(GetDayIndex(2003, 4, 5), DayField::Calendar, &record), 1);

    ImportRecord map{};
    // Targets 1 to 7 stand in the same order as the seven exported columns above, so reordering
    // either list breaks the mapping.
    for (int i = 0; i < 7; ++i) map.fields[i].target = i + 1;
    map.fieldCount = 7;
    EXPECT_EQ(ImportTextFile(&options, map, order), 3) << order;
    std::vector<std::pair<AppointmentRecord, std::string>> after;
    reader.WalkDay(GetDayIndex(2003, 4, 5), text.data(), 1000,
                   [&](const AppointmentRecord& record, std::int32_t, const char* stored) {
                     after.emplace_back(record, stored);
                     return true;
                   });
    ASSERT_EQ(after.size(), before.size()) << order;
    // Comparing by index works because the three appointments start at different hours, 9:30,
    // 10:30 and 11:30.
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].second, before[i].second);
      EXPECT_EQ(after[i].first.start.hour, before[i].first.start.hour);
      EXPECT_EQ(after[i].first.start.minute, before[i].first.start.minute);
      EXPECT_EQ(after[i].first.start.flag, before[i].first.start.flag);
      EXPECT_EQ(after[i].first.end.hour, before[i].first.end.hour);
      EXPECT_EQ(after[i].first.end.flag, before[i].first.end.flag);
      // The unary plus turns the field into a plain int value, so a narrow field is printed as a
      // number and no reference into the record is taken.
      EXPECT_EQ(+after[i].first.alarmKind, +before[i].first.alarmKind);
      EXPECT_EQ(+after[i].first.alarmLead, +before[i].first.alarmLead);
      EXPECT_EQ(+after[i].first.day, 5);
      EXPECT_EQ(+after[i].first.month, 4);
    }
    // Importing the same file again adds nothing: each line is a duplicate.
    EXPECT_EQ(ImportTextFile(&options, map, order), 0);
    // Clears the day for the second date order, whose export again expects exactly three
    // appointments.
    for (const auto& [record, stored] : after)
      ASSERT_EQ(reader.RemoveFromDaySlot(GetDayIndex(2003, 4, 5), DayField::Calendar, &record), 1);
  }
}

// "All day event" is a yes or no: any other number would make the line a holiday, which a later
// change of holidays deletes.
TEST_F(ImportReaderTest, AllDayEventReadsOnlyZeroOrOne) {
  const struct {
    const char* field;
    std::int32_t stored;
  } cases[] = {{"0", 0}, {"1", 1}, {"2", 0}, {"7", 0}, {"-1", 0}, {"x", 0}};
  std::string bytes = "Date,Start Time,All day event,Description\r\n";  // the header line
  int hour = 10;
  // Each line gets its own hour, 10:00 to 15:00, and a text that names its field value, so no line
  // is a duplicate and each can be found again.
  for (const auto& c : cases)
    bytes += "4/6/2003," + std::to_string(hour++) + ":00," + c.field + ",line " + c.field + "\r\n";
  ExchangeOptions options = Options(kSectionCalendar, {}, "allday.csv");
  WriteFile(options.file, bytes);
  ImportRecord map{};
  for (int target :
       {kCalendarTargetDate, kCalendarTargetStart, kCalendarTargetAllDay, kCalendarTargetText})
    map.fields[map.fieldCount++].target = target;
  // All six lines are stored: a value other than 0 or 1 does not refuse the line, it only becomes
  // 0.
  ASSERT_EQ(ImportTextFile(&options, map, kDateOrderMonthFirst), 6);
  // Keyed by text, so the order of the walk does not matter, and comparing whole maps also shows a
  // line that is absent.
  std::map<std::string, std::int32_t> stored, expected;  // by text
  AppointmentReader reader;
  std::vector<char> text(1024);
  reader.WalkDay(GetDayIndex(2003, 4, 6), text.data(), 1000,
                 [&](const AppointmentRecord& record, std::int32_t, const char* line) {
                   stored[line] = record.allDayKind;
                   return true;
                 });
  for (const auto& c : cases) expected[std::string("line ") + c.field] = c.stored;
  EXPECT_EQ(stored, expected);
}
