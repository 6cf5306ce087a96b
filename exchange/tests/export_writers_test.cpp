// The delimited-text rules as the calendar's export writes them: qualifiers, line breaks, times,
// dates in both orders, the field-name line, the fixed column order, the 499 a day limit, and a
// file that a standard reader of delimited text reads back field for field.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "exchange/calendar_export.h"
#include "exchange/tests/exchange_fixture.h"
#include "store/sections/export_fields.h"

namespace {

// Checks the calendar export at two levels. The first tests build options and a record by hand,
// pass them to WriteCalendarExportRecord and compare the single line, with no database involved.
// The CalendarExportTest cases store appointments through the fixture, run ExportCalendarFile and
// compare its count and the file's bytes. The date order is not part of the options:
// ExportDateOrderScope sets it around the calls that need a certain one.
constexpr const char* kAllCalendarFields[] = {"Date",       "Start Time",      "End Time",
                                              "Alarm Info", "Alarm Lead-time", "All day event",
                                              "Description"};

// Takes the hour as stored, 0 to 11 with flag 1 for AM or 2 for PM, without the conversion that
// the fixture's Clock does. The date is 1 December 2005, so that a swap of day and month shows:
// 12/1 against 1/12.
AppointmentRecord Appointment(int hour, int minute, int flag) {
  AppointmentRecord record{};
  record.start = {static_cast<std::int8_t>(hour), static_cast<std::int8_t>(minute),
                  static_cast<std::int8_t>(flag)};
  record.end = record.start;
  record.alarmKind = 255;
  record.day = 1, record.month = 12, record.year = 2005;
  return record;
}

std::string Line(const ExchangeOptions& options, const AppointmentRecord& record,
                 const std::string& text) {
  std::string line;
  // The writer's answer is dropped here, so a test of a refused record has to call the writer
  // itself.
  WriteCalendarExportRecord(&line, options, record, text.c_str(),
                            static_cast<std::int32_t>(text.size()) + 1);
  return line;
}

// Sets no dates and no file, because the record writer is handed its record directly. The
// qualifier 'N' means that fields are written without any quoting.
ExchangeOptions Chosen(std::initializer_list<const char*> names, char qualifier, char delimiter) {
  ExchangeOptions options;
  options.section = 150;
  options.qualifier = qualifier;
  options.delimiter = delimiter;
  int slot = 0;
  for (const char* name : names)
    std::snprintf(options.names[slot++], kExchangeNameSize, "%s", name);
  return options;
}

}  // namespace

TEST(ExportWriters, FieldRulesTable) {
  struct Case {
    const char* what;
    ExchangeOptions options;
    AppointmentRecord record;
    std::string text;
    int dateOrder;
    std::string line;
  };
  // In the two-line case the CR turns into a blank and the LF stays, so "a\r\nb" becomes "a \nb"
  // before the record's own CR LF. The last case names Description first, yet the date comes out
  // first, and the two alarm fields stay as empty quoted fields so that the columns still line up.
  const Case cases[] = {
      {"no qualifier keeps a comma inside the text", Chosen({"Description"}, 'N', ','),
       Appointment(9, 0, 1), "milk, eggs", kExportMonthFirst, "milk, eggs\r\n"},
      {"a qualifier inside a quoted field is doubled", Chosen({"Description"}, '"', ','),
       Appointment(9, 0, 1), "say \"hi\", then go", kExportMonthFirst,
       "\"say \"\"hi\"\", then go\"\r\n"},
      {"the apostrophe qualifier doubles likewise", Chosen({"Description"}, '\'', ';'),
       Appointment(9, 0, 1), "Tom's", kExportMonthFirst, "'Tom''s'\r\n"},
      {"a two-line text keeps its LF behind a blank", Chosen({"Description"}, 'N', ','),
       Appointment(9, 0, 1), "a\r\nb", kExportMonthFirst, "a \nb\r\n"},
      {"0:05 PM is 12:05pm", Chosen({"Start Time"}, 'N', ','), Appointment(0, 5, 2), "",
       kExportMonthFirst, "12:05pm\r\n"},
      {"9:05 AM", Chosen({"Start Time"}, 'N', ','), Appointment(9, 5, 1), "", kExportMonthFirst,
       "09:05am\r\n"},
      {"midnight", Chosen({"Start Time"}, 'N', ','), Appointment(0, 0, 1), "", kExportMonthFirst,
       "00:00am\r\n"},
      {"month first", Chosen({"Date"}, 'N', ','), Appointment(9, 0, 1), "", kExportMonthFirst,
       "12/1/2005\r\n"},
      {"day first", Chosen({"Date"}, 'N', ','), Appointment(9, 0, 1), "", kExportDayFirst,
       "1/12/2005\r\n"},
      {"columns keep their own order, no alarm gives empty fields",
       Chosen({"Description", "Alarm Info", "Date", "Alarm Lead-time"}, '"', '\t'),
       Appointment(9, 0, 1), "x", kExportMonthFirst, "\"12/1/2005\"\t\"\"\t\"\"\t\"x\"\r\n"},
  };
  for (const Case& c : cases) {
    // Made anew for each row, so one row's date order holds for that row's call only.
    ExportDateOrderScope order(c.dateOrder);
    // EXPECT lets the remaining rows run after a mismatch, and the row's description tells which
    // one failed.
    EXPECT_EQ(Line(c.options, c.record, c.text), c.line) << c.what;
  }
}

TEST(ExportWriters, AlarmAndAllDayValues) {
  ExchangeOptions options = Chosen({"Alarm Info", "Alarm Lead-time", "All day event"}, 'N', ',');
  AppointmentRecord record = Appointment(9, 0, 1);
  record.alarmKind = 3;
  record.alarmLead = 30;
  record.allDayKind = 1;
  // The kind, the lead and the all-day value are written as plain numbers, in column order.
  EXPECT_EQ(Line(options, record, ""), "3,30,1\r\n");
}

TEST(ExportWriters, LineLimitRefusesWithoutChange) {
  ExchangeOptions options = Chosen({"Description"}, '"', ',');
  // Each of the 21000 quotes is written twice, which makes 42000 characters before the two
  // enclosing quotes are added.
  std::string quotes(21000, '"');  // doubled, it no longer fits into one line
  std::string line;
  EXPECT_EQ(WriteCalendarExportRecord(&line, options, Appointment(9, 0, 1), quotes.c_str(),
                                      static_cast<std::int32_t>(quotes.size()) + 1),
            -1);
}

class CalendarExportTest : public ExchangeTest {};

TEST_F(CalendarExportTest, HeaderLineAndDays) {
  AddAppointment(14, 4, 2003, 9, 0, "Dentist");
  AddAppointment(15, 4, 2003, 13, 30, "Lunch with \"Ann\"", 2);
  // The names are given out of order on purpose: the header and the records must both come out as
  // date, start time, description.
  ExchangeOptions options = Options(kSectionCalendar, {"Description", "Date", "Start Time"});
  options.fromDay = 14, options.toDay = 15;
  // Both end days are included, and the header line is not counted among the 2 records.
  EXPECT_EQ(ExportCalendarFile(options), 2);
  EXPECT_EQ(ReadWholeFile(options.file),
            "\"Date\",\"Start Time\",\"Description\"\r\n"
            "\"4/14/2003\",\"09:00am\",\"Dentist\"\r\n"
            "\"4/15/2003\",\"01:30pm\",\"Lunch with \"\"Ann\"\"\"\r\n");

  options.headerFlag = 0;  // "No": the file starts with the first record
  EXPECT_EQ(ExportCalendarFile(options), 2);
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // file begins with the date. It also shows that the second export replaced the first file, whose
  // start was the header.
  EXPECT_EQ(ReadWholeFile(options.file).rfind("\"4/14/2003\"", 0), 0u);
}

TEST_F(CalendarExportTest, AtMost499AppointmentsADay) {
  for (int i = 0; i < 600; ++i) AddAppointment(16, 4, 2003, 8, 0, "busy " + std::to_string(i));
  ExchangeOptions options = Options(kSectionCalendar, {"Description"});
  options.fromDay = options.toDay = 16;
  // Without a header every line of the file is an appointment, so the lines can be compared with
  // the count.
  options.headerFlag = 0;
  EXPECT_EQ(ExportCalendarFile(options), 499);
  std::string file = ReadWholeFile(options.file);
  std::size_t lines = 0;
  // The search goes on 2 characters later, behind the CR LF just found. The texts hold no line
  // breaks, so each CR LF ends one record.
  for (std::size_t at = file.find("\r\n"); at != std::string::npos; at = file.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 499u);
}

TEST_F(CalendarExportTest, UnwritableFileGivesNothing) {
  ExchangeOptions options = Options(kSectionCalendar, {"Description"});
  // The folders in this path are not created, so the file cannot be opened and the export answers
  // 0.
  std::snprintf(options.file, sizeof options.file, "%s",
                folder_.File("missing/folder/out.csv").c_str());
  EXPECT_EQ(ExportCalendarFile(options), 0);
}

#ifndef _WIN32
// A standard reader of delimited text (Python's csv module) reads the file back to the same
// fields, quotes, commas and line breaks included.
TEST_F(CalendarExportTest, StandardReaderReadsItBack) {
  // A non-zero exit means that Python or its csv module cannot be run, and the test is skipped
  // instead of failing.
  if (std::system("python3 -c 'import csv' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no python3 here";
  const std::string texts[] = {"plain",        "comma, inside", "a \"quoted\" word",
                               "two\r\nlines", "\"\"",          "end quote\""};
  int hour = 8;
  // Each text gets its own hour, from 8 to 13, which fixes the order of the records in the file.
  for (const std::string& text : texts) AddAppointment(17, 4, 2003, hour++, 0, text);
  ExchangeOptions options =
      Options(kSectionCalendar, {"Date", "Start Time", "Description"}, "round.csv");
  options.fromDay = options.toDay = 17;
  ExportDateOrderScope dayFirst(kExportDayFirst);
  ASSERT_EQ(ExportCalendarFile(options), 6);
  // Opening with newline='' keeps Python from translating line ends, so the csv module sees the
  // exact bytes. The script joins the fields with a bar and shows an LF inside a field as <LF>,
  // which leaves one output line for each record.
  std::string script =
      "import csv,sys\n"
      "rows=list(csv.reader(open(sys.argv[1],newline='')))\n"
      "out=open(sys.argv[2],'w',newline='')\n"
      "for r in rows: out.write('|'.join(r).replace('\\n','<LF>')+'\\n')\n";
  std::string scriptPath = folder_.File("read.py"), outPath = folder_.File("read.txt");
  std::FILE* f = std::fopen(scriptPath.c_str(), "w");
  std::fputs(script.c_str(), f);
  // Closing writes the script out to disk, which must happen before Python is started on it.
  std::fclose(f);
  ASSERT_EQ(std::system(("python3 " + scriptPath + " " + options.file + " " + outPath).c_str()), 0);
  // The header is read back as an ordinary row. "two\r\nlines" returns as "two <LF>lines", because
  // the export had already put a blank in place of the CR; the other texts return unchanged.
  EXPECT_EQ(ReadWholeFile(outPath),
            "Date|Start Time|Description\n"
            "17/4/2003|08:00am|plain\n"
            "17/4/2003|09:00am|comma, inside\n"
            "17/4/2003|10:00am|a \"quoted\" word\n"
            "17/4/2003|11:00am|two <LF>lines\n"
            "17/4/2003|12:00pm|\"\"\n"
            "17/4/2003|01:00pm|end quote\"\n");
}
#endif
