/*
 * Exercises report files from path to screen: finding a kind's file, loading it with its counts
 * checked, replacing its header and exporting it as text. The remaining tests work in memory on
 * paging, scrolling, column widths, captions, defaults and the dialog's rules. A report file is a
 * raw ReportHeader followed by rows of tab-separated fields, and Header and FileOf build such
 * files for the loading tests. The fixture points the database folder at its own test folder,
 * because GetReportFilePath is given no folder. Several tests change one header step by step, so
 * the order of their statements matters.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "exchange/report_file.h"
#include "exchange/report_layout.h"
#include "exchange/report_parameters.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "testsupport/crash_sweep.h"
#include "testsupport/test_folder.h"

namespace {

// Builds a zeroed header whose counts may be deliberately wrong. The column count is narrowed to
// one byte, so 200 still fits and can be stored as a bad value.
ReportHeader Header(int kind, int columns, int rows) {
  ReportHeader header{};
  header.kind = kind;
  CopyFixedText(header.title, "CALENDAR");
  header.columnCount = static_cast<std::uint8_t>(columns);
  header.rowCount = rows;
  // The second bound keeps a column count such as 200 from writing past the title array.
  for (int i = 0; i < columns && i < kReportMaxColumns; ++i)
    CopyFixedText(header.columnTitles[i], ("T" + std::to_string(i)).c_str());
  return header;
}

// Copies the header byte for byte, so the body starts exactly at sizeof header, where the loader
// expects it.
std::string FileOf(const ReportHeader& header, const std::string& body) {
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  return bytes + body;
}

class ReportFileTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDatabaseFolder(folder_.path()); }
  std::string Path() const { return folder_.File("toremind.rpt"); }
  TestFolder folder_{"report_file"};
};

TEST_F(ReportFileTest, EachKindHasItsFile) {
  // The numbers are spelled out, so a renumbered kind constant would not slip through unnoticed.
  const struct {
    int kind;
    const char* name;
  } kFiles[] = {{5234, "toremind.rpt"},
                {5235, "task2.rpt"},
                {5236, "aniver.rpt"},
                {5237, "address2.rpt"},
                {5238, "expanse.rpt"}};
  for (const auto& file : kFiles) {
    char path[kReportPathSize] = "";
    ASSERT_EQ(GetReportFilePath(file.kind, path), 1);
    EXPECT_EQ(std::string(path), folder_.File(file.name));
  }
  // 5233 and 5239 sit just outside the known kinds. For an unknown kind the call returns 0 and
  // leaves the caller's buffer as it was.
  for (int other : {0, 5233, 5239, -1}) {
    char path[kReportPathSize] = "untouched";
    EXPECT_EQ(GetReportFilePath(other, path), 0);
    EXPECT_STREQ(path, "untouched");
  }
}

TEST(ReportRowsTest, RowsAreIndexedUpToTheRowCountOrTheEndOfTheBody) {
  const struct {
    const char* body;
    int rowCount;
    std::vector<std::string> rows;
  } kCases[] = {
      {"", 0, {}},
      {"", 3, {}},
      {"a\tb\r\nc\r\n", 2, {"a\tb", "c"}},
      {"a\r\nb\r\nc\r\n", 2, {"a", "b"}},  // the count ends it
      {"a\r\nb", 5, {"a", "b"}},           // a body shorter than the count; no CR LF last
      {"a\nb\r\n", 2, {"a", "b"}},         // a bare LF also ends a row
      {"\r\n\r\n", 2, {"", ""}},
  };
  for (const auto& c : kCases) {
    std::string body = c.body;
    // Rows come back as offsets and lengths into the body, without their line ends, so the body
    // has to stay unchanged while they are used.
    auto rows = IndexReportRows(body, c.rowCount);
    std::vector<std::string> texts;
    for (const ReportRow& row : rows) texts.push_back(body.substr(row.offset, row.length));
    EXPECT_EQ(texts, c.rows) << c.body;
  }
  // Two tabs in a row enclose an empty field: the text splits into 12, 3/5/2003, an empty string
  // and Lunch, which keeps later columns in place.
  auto fields = SplitReportRow("12\t3/5/2003\t\tLunch", 4);
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[2], "");
  EXPECT_EQ(fields[3], "Lunch");
  EXPECT_EQ(SplitReportRow("a\tb\tc", 2).size(), 2u);
}

TEST_F(ReportFileTest, LoadingChecksTheFileBeforeTrustingItsCounts) {
  LoadedReport report;
  // A missing file has its own result, distinct from a damaged one.
  EXPECT_EQ(LoadReportFile(Path(), &report), ReportLoad::kCannotOpen);

  // Shorter than its header: damaged, and deleted so that the kind is built again.
  WriteWholeFile(Path(), std::string(100, 'x'));
  EXPECT_EQ(LoadReportFile(Path(), &report), ReportLoad::kDamaged);
  EXPECT_FALSE(NameExists(Path()));

  // Each case gives the stored row and column counts, then the counts after loading. The body has
  // three rows, so 0x7fffffff comes down to 3, while -5 becomes 0. Eleven columns are cut to 10,
  // but 200 leaves none.
  const struct {
    int rowCount;
    int columnCount;
    int rows;
    int columns;
  } kCases[] = {
      {2, 2, 2, 2}, {0x7fffffff, 2, 3, 2}, {-5, 2, 0, 2}, {3, 200, 3, 0}, {3, 11, 3, 10},
  };
  for (const auto& c : kCases) {
    WriteWholeFile(
        Path(), FileOf(Header(kReportCalendar, c.columnCount, c.rowCount), "a\tb\r\nc\r\nd\r\n"));
    ASSERT_EQ(LoadReportFile(Path(), &report), ReportLoad::kLoaded);
    // The unary plus hands the macro a copy of the value instead of a reference to the header's
    // field.
    EXPECT_EQ(+report.header.rowCount, c.rows) << c.rowCount;
    EXPECT_EQ(static_cast<int>(report.rows.size()), c.rows);
    EXPECT_EQ(report.header.columnCount, c.columns) << c.columnCount;
  }
}

TEST_F(ReportFileTest, AFontChangeRewritesTheHeaderAloneAndExportCopiesTheBody) {
  // The blank before the first line end is deliberate: the body must come through both the header
  // rewrite and the export byte for byte.
  const std::string body = "1\t3/5/2003\tLunch \r\n2\t3/6/2003\tTalk\r\n";
  WriteWholeFile(Path(), FileOf(Header(kReportCalendar, 3, 2), body));
  LoadedReport report;
  ASSERT_EQ(LoadReportFile(Path(), &report), ReportLoad::kLoaded);
  report.header.font = DefaultReportFont();
  report.header.font.height = -20;
  ASSERT_EQ(RewriteReportHeader(Path(), report.header), 1);
  std::string file = ReadWholeFile(Path());
  EXPECT_EQ(file.substr(kReportHeaderBytes), body);
  ReportHeader stored;
  // Copying the bytes into a real header avoids reading the string's buffer through a pointer of
  // another type.
  std::memcpy(&stored, file.data(), sizeof stored);
  EXPECT_EQ(+stored.font.height, -20);
  EXPECT_STREQ(stored.font.faceName, "Times New Roman");
  // Rewriting needs an existing file: for a missing one it returns 0 and creates nothing, so no
  // report can appear that has a header but no body.
  EXPECT_EQ(RewriteReportHeader(folder_.File("none.rpt"), report.header), 0);
  EXPECT_FALSE(NameExists(folder_.File("none.rpt")));

  // A crash in the middle of a font change leaves the old header or the new one.
  const std::string before = ReadWholeFile(Path());
  // Both valid outcomes are taken from real files: the old one with font height -20 and the new
  // one with -30.
  report.header.font.height = -30;
  ASSERT_EQ(RewriteReportHeader(Path(), report.header), 1);
  const std::string after = ReadWholeFile(Path());
  // Puts the old file into the folder that the sweep hands over, since the one at Path() already
  // has the new header.
  auto prepare = [&](const std::string& folder) {
    WriteWholeFile(JoinPath(folder, "toremind.rpt"), before);
  };
  auto run = [&](const std::string& folder) {
    RewriteReportHeader(JoinPath(folder, "toremind.rpt"), report.header);
  };
  // Whole files are compared, so a header mixed from both versions fails, and so does a body that
  // was cut short or altered.
  auto check = [&](const std::string& folder, int) {
    const std::string found = ReadWholeFile(JoinPath(folder, "toremind.rpt"));
    EXPECT_TRUE(found == before || found == after) << found.size() << " bytes";
  };
  SweepCrashes("report font change", 40, run, check, CrashModel::kProcessTornWrites, prepare);

  std::string text = folder_.File("export.txt");
  // The export writes the column titles, joined by tabs, ahead of the unchanged body. The binary
  // header itself is left out.
  ASSERT_EQ(WriteReportAsText(text, report), 1);
  EXPECT_EQ(ReadWholeFile(text), "T0\tT1\tT2\r\n" + body);
  // A report without rows still exports its title line.
  LoadedReport empty;
  empty.header = Header(kReportCalendar, 2, 0);
  ASSERT_EQ(WriteReportAsText(text, empty), 1);
  EXPECT_EQ(ReadWholeFile(text), "T0\tT1\r\n");
  // The folder does not exist and is not created, so the export reports failure.
  EXPECT_EQ(WriteReportAsText(folder_.File("missing/x.txt"), empty), 0);
}

TEST(ReportLayoutTest, PagesHoldWholeRowsAndAnEmptyReportHasNone) {
  // 100 high, caption 20, titles 10, lines 10: 7 rows a page.
  const struct { int rows, pages; } kCases[] = {{0, 0}, {1, 1}, {7, 1}, {8, 2}, {35, 5}};
  // The space for rows is 100 - 20 - 10 = 70, or seven lines of 10. Eight rows need a second page,
  // while 35 fill exactly five and add no blank sixth.
  for (const auto& c : kCases) {
    ReportPages pages = PaginateReport(c.rows, 100, 20, 10, 10);
    EXPECT_EQ(pages.rowsPerPage, 7);
    EXPECT_EQ(pages.pages, c.pages) << c.rows;
  }
  // Caption and titles need 30 of the 25 available, which leaves -5. Without the minimum there
  // would be no positive number of rows to divide by.
  EXPECT_EQ(PaginateReport(3, 25, 20, 10, 10).rowsPerPage, 1);  // never less than a row
  // Pages and rows count from 0, so page 1 is the second page and begins with row 7.
  EXPECT_EQ(PaginateReport(8, 100, 20, 10, 10).FirstRow(1), 7);
}

TEST(ReportLayoutTest, ScrollingStaysOnRowsThatExist) {
  ReportHeader header = Header(kReportCalendar, 2, 10);
  int last = LastReportRow(header);
  EXPECT_EQ(last, 9);
  // The target 8 + 7 = 15 is held at the last row; below, 2 - 7 = -5 is held at 0.
  EXPECT_EQ(MoveReportScroll(8, 7, last), 9);  // Page Down at the end: the last row on top
  EXPECT_EQ(MoveReportScroll(2, -7, last), 0);
  // With no rows the last row is -1, below the lowest scroll position. The lower limit has to win,
  // so the position stays 0 and never becomes -1.
  header.rowCount = 0;
  EXPECT_EQ(LastReportRow(header), -1);
  EXPECT_EQ(MoveReportScroll(0, 1, LastReportRow(header)), 0);
}

TEST(ReportLayoutTest, ColumnsFitTheirWidestTextAndTheUnitTheNarrowestWidened) {
  LoadedReport report;
  report.header = Header(kReportCalendar, 3, 2);
  CopyFixedText(report.header.columnTitles[0], "ID");
  CopyFixedText(report.header.columnTitles[1], "Date");
  CopyFixedText(report.header.columnTitles[2], "Contents");
  report.body = "1\t3/15/2003\tLunch with the bank\r\n22\t3/6\tX\r\n";
  report.rows = IndexReportRows(report.body, 2);
  // The measuring function counts one unit per character and the margin of 2 applies on both
  // sides, so a width is the longest text plus 4: 2 + 4 = 6, 9 + 4 = 13 and 19 + 4 = 23.
  ReportColumns columns = ComputeColumnWidths(
      report, 2, [](std::string_view text) { return static_cast<int>(text.size()); });
  EXPECT_EQ(columns.widths[0], 6);   // "ID" + margins; "22" is not wider
  EXPECT_EQ(columns.widths[1], 13);  // "3/15/2003" + margins
  EXPECT_EQ(columns.widths[2], 23);  // "Lunch with the bank" + margins
  EXPECT_EQ(columns.unit, 6);
  // The third column starts after the first two, 6 + 13 = 19.
  EXPECT_EQ(columns.Left(2), 19);
  // The columns add up to 6 + 13 + 23 = 42, and horizontal scrolling counts in units of 6, so the
  // last unit is 7.
  EXPECT_EQ(LastReportUnit(report.header, columns), 42 / 6);
}

// One header is changed from step to step, so the dates set for the calendar carry over into the
// captions that follow.
TEST(ReportCaptionTest, EachKindNamesItsRange) {
  ReportHeader h = Header(kReportCalendar, 1, 0);
  h.fromYear = h.toYear = 2003;
  h.fromMonth = h.toMonth = 4;
  h.fromDay = h.toDay = 15;
  EXPECT_EQ(FormatReportCaption(h, "", ""), "CALENDAR    [ 15/4/2003 ]");
  h.toDay = 20;
  EXPECT_EQ(FormatReportCaption(h, "", ""), "CALENDAR    [ 15/4/2003 - 20/4/2003 ]");
  // To-do captions ignore days: 15 to 20 April is still the single month April 2003.
  h.kind = kReportTodo;
  CopyFixedText(h.title, "TO DO");
  EXPECT_EQ(FormatReportCaption(h, "", ""), "TO DO    [ April 2003 ]");
  h.toMonth = 6;
  EXPECT_EQ(FormatReportCaption(h, "", ""), "TO DO    [ April 2003 - June 2003 ]");
  // Anniversaries return every year, so their caption drops the year and keeps the months.
  h.kind = kReportAnniversaries;
  CopyFixedText(h.title, "ANNIVERSARY");
  EXPECT_EQ(FormatReportCaption(h, "", ""), "ANNIVERSARY    [ April - June ]");
  h.kind = kReportAddressBook;
  CopyFixedText(h.title, "Friends");
  // This flag decides which of the two formats is used. The first takes the title alone; the
  // second takes the title, the first key and the last key.
  h.allRecords = kReportAllRecords;
  EXPECT_EQ(FormatReportCaption(h, "Address Book [%s]", "[%s From %s To %s]"),
            "Address Book [Friends]");
  h.allRecords = kReportKeyRange;
  CopyFixedText(h.findText, "B");
  CopyFixedText(h.toKey, "C");
  EXPECT_EQ(FormatReportCaption(h, "", "[%s From %s To %s]"), "[Friends From B To C]");
  h.kind = kReportExpenses;
  // An expense title already contains its range, so it is returned unchanged and the header's own
  // dates are not added.
  CopyFixedText(h.title, "All Expenses [1/3/2003-31/3/2003]");
  EXPECT_EQ(FormatReportCaption(h, "", ""), "All Expenses [1/3/2003-31/3/2003]");
}

// The defaults are applied to the same header for one kind after another. Text placed in toKey
// beforehand must survive the to-do defaults, which have no use for it.
TEST(ReportParametersTest, DefaultsOfEachKindLeaveTheOthersFields) {
  ReportHeader h{};
  CopyFixedText(h.toKey, "kept");
  SetReportDefaults(kReportTodo, &h, 2003, 4, 15);
  EXPECT_EQ(+h.fromMonth, 4);
  EXPECT_EQ(+h.columnChoice[0], 1);
  EXPECT_EQ(+h.columnChoice[1], -1);
  EXPECT_EQ(h.selection[9], 10);
  EXPECT_EQ(+h.font.height, -13);
  // Italic is stored as 255, so code reading it has to test for nonzero and not for 1.
  EXPECT_EQ(h.font.italic, 255);
  EXPECT_STREQ(h.toKey, "kept");
  SetReportDefaults(kReportCalendar, &h, 2003, 4, 15);
  const std::int32_t calendar[4] = {-1, 1, 1, 1};
  EXPECT_EQ(std::memcmp(h.columnChoice, calendar, sizeof calendar), 0);
  // The expense range is the whole month around the given date: 10 February 2004 gives the 1st to
  // the 29th, as 2004 is a leap year.
  SetReportDefaults(kReportExpenses, &h, 2004, 2, 10);
  EXPECT_EQ(+h.fromDay, 1);
  EXPECT_EQ(+h.toDay, 29);
  // The same bytes hold numbers for a to-do report and text for an expense report, hence the cast.
  EXPECT_STREQ(reinterpret_cast<const char*>(h.selection), "-1");
  SetReportDefaults(kReportAddressBook, &h, 2003, 4, 15);
  // Seven field indexes in their printing order, with the unused places filled with -1.
  const std::int32_t address[10] = {0, 1, 13, 8, 20, 7, 19, -1, -1, -1};
  EXPECT_EQ(std::memcmp(h.columnChoice, address, sizeof address), 0);
  EXPECT_EQ(h.allRecords, kReportAllRecords);
}

TEST(ReportParametersTest, DialogRules) {
  // Equal dates are in order, so a report of a single day is allowed.
  EXPECT_TRUE(DatesInOrder(2003, 4, 15, 2003, 4, 15));
  EXPECT_FALSE(DatesInOrder(2003, 4, 16, 2003, 4, 15));

  ReportHeader h{};
  // A checked box stores its own number, index plus one. The unchecked second box leaves the
  // not-listed mark in its place, and the numbers after it do not move up.
  bool checked[9] = {true, false, true, true, true, true, true, true, true};
  SetListedPriorities(&h, checked);
  EXPECT_EQ(h.selection[0], 1);
  EXPECT_EQ(h.selection[1], kReportPriorityNotListed);
  EXPECT_EQ(h.selection[8], 9);
  EXPECT_EQ(h.selection[9], kReportPriorityNotListed);  // no box for the tenth

  std::vector<std::string> available;
  // Only F0 to F14 exist, so the default indexes 20 and 19 are skipped and the rest close up in
  // their order.
  for (int i = 0; i < 15; ++i) available.push_back("F" + std::to_string(i));
  std::vector<std::string> chosen = DefaultChosenFields(available);  // 20 and 19 are missing
  EXPECT_EQ(chosen, (std::vector<std::string>{"F0", "F1", "F13", "F8", "F7"}));
  EXPECT_EQ(AddChosenField(&chosen, "F1"), AddFieldResult::kAlreadyChosen);
  // Five fields are chosen already, so the loop adds F2 to F6 and stops at ten, before it reaches
  // the chosen F7 and F8.
  for (int i = 2; chosen.size() < 10; ++i)
    EXPECT_EQ(AddChosenField(&chosen, "F" + std::to_string(i)), AddFieldResult::kAdded);
  EXPECT_EQ(AddChosenField(&chosen, "F14"), AddFieldResult::kFull);
  // The first two fields cannot be removed, and index 10 is past the end of ten fields. Index 2 is
  // the first that can go.
  EXPECT_FALSE(RemoveChosenField(&chosen, 0));
  EXPECT_FALSE(RemoveChosenField(&chosen, 1));
  EXPECT_FALSE(RemoveChosenField(&chosen, 10));
  EXPECT_TRUE(RemoveChosenField(&chosen, 2));
  EXPECT_EQ(chosen.size(), 9u);
  // Columns are stored as positions in the available list, so F13 becomes 13, and -1 follows the
  // last chosen one.
  SetChosenColumns(&h, {"F0", "F1", "F13"}, available);
  EXPECT_EQ(+h.columnChoice[2], 13);
  EXPECT_EQ(+h.columnChoice[3], -1);

  // Zero means the range is accepted; any other result here is the number of a message to show.
  EXPECT_EQ(CheckAddressKeyRange("B", "C"), 0);
  EXPECT_EQ(CheckAddressKeyRange("", "C"), kKeysMissingMessage);
  EXPECT_EQ(CheckAddressKeyRange("B", ""), kKeysMissingMessage);
  EXPECT_EQ(CheckAddressKeyRange("Smith", "Baker"), kKeysSwappedMessage);
}

TEST(ReportParametersTest, AnAddressRangeFromBToCStopsAfterTheLastKeyBeginningWithC) {
  const std::vector<std::string> kNames = {"Adams", "Baker", "bell",  "Carter",
                                           "cole",  "C",     "Davis", "Evans"};
  std::vector<std::string> listed;
  for (const std::string& name : kNames) {
    // In ASCII a lower-case bell sorts after a capital B, so the plain comparison keeps it. Adams
    // is less than B and begins with a letter below b, so it is skipped.
    if (name < std::string("B") && std::tolower(name[0]) < 'b') continue;  // before the first key
    // The first name beyond the range ends the walk: Davis stops it and Evans is never looked at.
    // This relies on the names arriving in key order.
    if (!AddressKeyWithinRange(name, "C")) break;
    listed.push_back(name);
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"Baker", "bell", "Carter", "cole", "C"}));
  // The end key works as a prefix without regard to case: Carter begins with car and belongs to
  // the range, but in Cat the third letter t is past r.
  EXPECT_TRUE(AddressKeyWithinRange("Carter", "car"));
  EXPECT_FALSE(AddressKeyWithinRange("Cat", "car"));
}

}  // namespace
