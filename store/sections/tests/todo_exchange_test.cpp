/*
 * Compares the exact text of to-do reports, search hits, export files and print files, and checks
 * what an import line stores. Add writes an item without reloading the list, so Report, Export and
 * the tests reload store_ before they read rows, counts or positions. ImportTodoRecord takes no
 * store, so its results show in store_ after the next reload. The Search Notes switch and the
 * collected lines are shared state, which TearDown resets between tests.
 */
#include "store/sections/todo_exchange.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "store/engine/report_line_callback.h"
#include "store/engine/section_codes.h"
#include "store/engine/unique_ids.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/export_fields.h"
#include "store/sections/import_texts.h"
#include "store/sections/report_search_notes.h"
#include "store/sections/tests/collected_lines.h"
#include "store/sections/tests/import_line.h"
#include "store/sections/tests/regional_test_texts.h"
#include "store/sections/tests/todo_fixture.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_report.h"

namespace {

// The line break in the text shows how the outputs differ: a report row turns it into two spaces,
// an export file keeps the line feed after a space, and a search hit carries it unchanged.
constexpr TodoFields kCallTom{
    "Call Tom\r\nabout the proofs", {2003, 4, 1}, {2003, 4, 20}, 3, "Business"};
// Completed at 100 percent, so the word for a finished item takes the place of priority 2 in the
// report and print rows.
constexpr TodoFields kPayTheBill{"Pay the bill", {2003, 4, 2}, {2003, 4, 9}, 2, "", 100,
                                 {2003, 4, 8}};

class TodoExchangeTest : public TodoTest {
 protected:
  // The switch and g_lines outlive a test. Without the reset, the next test would search notes or
  // find old lines.
  void TearDown() override {
    SetReportSearchNotes(false);
    g_lines.clear();
    TodoTest::TearDown();
  }
  // Covers April 2003 alone and allows every priority. Slot p of selection stands for priority p +
  // 1, so clearing slot 2 leaves out priority 3.
  ReportHeader Header(std::vector<int> chosen) {
    ReportHeader header{};
    header.fromYear = 2003, header.fromMonth = 4, header.toYear = 2003, header.toMonth = 4;
    for (int c = 0; c < 4; ++c) header.columnChoice[c] = kReportColumnNotChosen;
    for (int c : chosen) header.columnChoice[c] = 1;
    for (int p = 0; p < 10; ++p) header.selection[p] = static_cast<std::uint8_t>(p + 1);
    return header;
  }
  // The file starts with the raw ReportHeader, which is cut off so that the rows remain. The
  // writer also fills in the caller's header, and the tests read the kind, titles, widths and row
  // count from it afterwards.
  std::string Report(ReportHeader* header) {
    store_.ReloadTodoList();
    std::string path = folder_.File("todo.rpt");
    EXPECT_EQ(WriteTodoReport(store_, path.c_str(), header, kTestTexts), 1);
    return ReadWholeFile(path).substr(sizeof(ReportHeader));
  }
  ExchangeOptions Options(std::initializer_list<const char*> names) {
    ExchangeOptions options;
    options.section = kSectionTodo;
    options.fromDay = 1, options.fromMonth = 4, options.fromYear = 2003;
    options.toDay = 30, options.toMonth = 4, options.toYear = 2003;
    int slot = 0;
    for (const char* name : names) std::strcpy(options.names[slot++], name);
    std::snprintf(options.file, sizeof options.file, "%s", folder_.File("todo.csv").c_str());
    return options;
  }
  // Both writers return the number of items written, which must equal the loaded count.
  std::string Export(const ExchangeOptions& options, bool print = false) {
    store_.ReloadTodoList();
    int count = print ? WriteTodoPrintFile(store_, options) : ExportTodoFile(store_, options);
    EXPECT_EQ(count, store_.Count());
    return ReadWholeFile(options.file);
  }
};

TEST_F(TodoExchangeTest, ReportRowsAndWidths) {
  Add(kCallTom);
  Add(kPayTheBill);
  std::string longText(3000, 'L');
  TodoItem item = MakeTodo({"", {2003, 4, 3}, {2003, 4, 3}, 9});
  // The length counts the closing zero: 3000 letters and 1. The report cuts this text to 1021
  // letters.
  ASSERT_EQ(store_.InsertTodoRecord(&item, longText.c_str(), 3001, false), 1);
  Add({"May", {2003, 5, 1}, {2003, 5, 2}});  // outside the months

  ReportHeader header = Header({0, 2});
  std::string rows = Report(&header);
  // Open items come first by start date, 1 April then 3 April. The completed one is last although
  // it starts on 2 April.
  EXPECT_EQ(rows,
            "3\t01/04/2003\tCall Tom  about the proofs\r\n"
            "9\t03/04/2003\t" +
                std::string(1021, 'L') +
                "\r\n"
                "Completed  \t02/04/2003\tPay the bill\r\n");
  EXPECT_EQ(+header.kind, kReportTodo);
  EXPECT_STREQ(header.title, "TO DO");
  EXPECT_EQ(+header.columnCount, 3);
  EXPECT_EQ(+header.rowCount, 3);
  EXPECT_STREQ(header.columnTitles[0], "Priority");
  EXPECT_STREQ(header.columnTitles[2], "Contents");
  EXPECT_EQ(+header.columnWidths[0], 10);
  EXPECT_EQ(+header.columnWidths[1], 11);
  EXPECT_EQ(+header.columnWidths[2], 1024);

  header = Header({0});
  header.selection[2] = 0;  // priority 3 left out
  // The match ignores case: PAY finds "Pay the bill", and the header is built again because the
  // first report filled it in.
  std::snprintf(header.findText, sizeof header.findText, "PAY");
  EXPECT_EQ(Report(&header), "Completed  \tPay the bill\r\n");
}

TEST_F(TodoExchangeTest, HitLinesStartWithTheId) {
  // After 42 allocations the next item gets id 42, a number that is easy to tell apart in a hit
  // line.
  for (int i = 0; i < 42; ++i) AllocateUniqueId();
  TodoItem stored = Add(kCallTom);
  ASSERT_EQ(+stored.id, 42);
  // The word looked for stands in the note and not in the item's text, so a hit proves that the
  // note was read.
  AddAttachedNote(kSectionTodo, static_cast<std::uint32_t>(stored.stamp.recordIdLow),
                  stored.stamp.recordIdHigh, "Bring the Brightline samples");
  ScopedHooks<ReportLineHooks> collect{ReportLineHooks{CollectLine}};
  ReportHeader header = Header({1, 2});
  std::snprintf(header.findText, sizeof header.findText, "brightline");
  store_.ReloadTodoList();
  // With a null path the rows go to the installed hook instead of a file. The result is 1 even
  // when no row matches.
  EXPECT_EQ(WriteTodoReport(store_, nullptr, &header, kTestTexts), 1);
  EXPECT_TRUE(g_lines.empty()) << "notes are searched only with Search Notes on";
  SetReportSearchNotes(true);
  EXPECT_EQ(WriteTodoReport(store_, nullptr, &header, kTestTexts), 1);
  ASSERT_EQ(g_lines.size(), 1u);
  EXPECT_EQ(g_lines[0], "42 01/04/2003 Call Tom  about the proofs");

  std::vector<std::string> hits;
  char search[] = "TOM";
  SearchTodoItems(
      store_, search, 2003, 4, 1, 2003, 4, 30, [&](const char* line) { hits.push_back(line); },
      kTestTexts);
  ASSERT_EQ(hits.size(), 1u);
  // A search hit is the record position, the id, the short date without padding and the raw text,
  // with spaces between them.
  EXPECT_EQ(hits[0],
            std::to_string(stored.recordPosition) + " 42 1/4/2003 Call Tom\r\nabout the proofs");
}

TEST_F(TodoExchangeTest, ExportAndPrintLines) {
  Add(kCallTom);
  Add(kPayTheBill);
  ExchangeOptions options =
      Options({"Priority", "Completion Date", "Start Date", "Description", "% Complete"});
  // The columns come in a fixed order, not in the order of the names passed: Priority was named
  // first and is written fourth. Dates are month first, and an open item has an empty completion
  // date.
  EXPECT_EQ(Export(options),
            "\"Start Date\",\"% Complete\",\"Completion Date\",\"Priority\",\"Description\"\r\n"
            "\"4/1/2003\",\"0\",\"\",\"3\",\"Call Tom \nabout the proofs\"\r\n"
            "\"4/2/2003\",\"100\",\"4/8/2003\",\"2\",\"Pay the bill\"\r\n");

  options.delimiter = '\0';
  options.qualifier = kNoQualifier;
  std::string print = Export(options, true);
  // Splits off the lines before the column titles; the last check looks at how those begin.
  std::string records = print.substr(print.find("Start Date"));
  // An array, because the text holds zero bytes. The literals are broken after a zero that a digit
  // follows: written together, "\04" would be read as one octal escape. The print columns are not
  // the chosen ones, since End Date appears and % Complete does not.
  const char expected[] =
      "Start Date\0End Date\0Completion Date\0Priority\0Description\r\n"
      "4/1/2003\0"
      "4/20/2003\0\0"
      "3\0Call Tom \nabout the proofs\r\n"
      "4/2/2003\0"
      "4/9/2003\0"
      "4/8/2003\0Finished\0Pay the bill\r\n";
  // The explicit length keeps the inner zeros, and the minus 1 drops the zero that ends the
  // literal.
  EXPECT_EQ(records, std::string(expected, sizeof expected - 1));
  EXPECT_EQ(print.rfind("Ver 1\r\nName \"ToDo\"", 0), 0u);
}

// An import line of target fields: {target, text}.
struct TodoImportLine : TestImportLine {
  using TestImportLine::TestImportLine;
  // Gives 1 when the line was stored and 0 when an equal item exists. Dates are read day first, so
  // 10/4/2003 is 10 April.
  int Import() { return ImportTodoRecord(record, text.c_str(), length(), kDateOrderDayFirst); }
};

TEST_F(TodoExchangeTest, ImportClampsAndSkipsDuplicates) {
  // Values past the upper limits: 150 percent becomes 100, priority 12 becomes 9, and the end on 5
  // April moves to the start on 10 April.
  TodoImportLine line({{1, "10/4/2003"},
                       {2, "5/4/2003"},
                       {3, "150"},
                       {5, "12"},
                       {6, "Business"},
                       {7, "Order paper"}});
  EXPECT_EQ(line.Import(), 1);
  EXPECT_EQ(line.Import(), 0) << "the same line twice stores one item";
  // Values below the lower limits: -5 percent becomes 0 and priority 0 becomes 1.
  EXPECT_EQ(TodoImportLine({{3, "-5"}, {5, "0"}, {7, "Other"}}).Import(), 1);
  EXPECT_EQ(TodoImportLine({{1, "1/4/2003"}}).Import(), 1);
  store_.ReloadTodoList();
  ASSERT_EQ(store_.Count(), 3);
  TodoItem item;
  // The list puts open items first by start, 1 April at 0 and 15 April at 1, so the completed item
  // is at 2.
  store_.GetTodoItemAt(&item, 2);
  EXPECT_STREQ(item.text, "Order paper");
  EXPECT_EQ(item.endDay * 100 + item.endMonth, 1004) << "an end before the start is the start";
  EXPECT_EQ(+item.percentComplete, 100);
  EXPECT_EQ(+item.priority, 9);
  EXPECT_EQ(item.completionDay * 100 + item.completionMonth, 1004);
  store_.GetTodoItemAt(&item, 1);
  EXPECT_STREQ(item.text, "Other");
  EXPECT_EQ(item.startDay * 100 + item.startMonth, 1504) << "no start date: today";
  EXPECT_EQ(+item.percentComplete, 0);
  EXPECT_EQ(+item.priority, 1);
  store_.GetTodoItemAt(&item, 0);
  EXPECT_STREQ(item.text, " ") << "no description";
}

TEST_F(TodoExchangeTest, ALongStoredTextIsNoDuplicateOfEveryLine) {
  std::string longText(2000, 'x');
  // Dated 15 April, the day an import line without dates falls on, so the dates do not tell the
  // two apart and the text has to.
  TodoItem item = MakeTodo({"", {2003, 4, 15}, {2003, 4, 15}});
  ASSERT_EQ(store_.InsertTodoRecord(&item, longText.c_str(), 2001, false), 1);
  EXPECT_EQ(TodoImportLine({{7, "Something else"}}).Import(), 1);
}

// The import keeps what is stored in memory between its lines; an item deleted or stored by
// another path between two lines must count as the file now has it.
TEST_F(TodoExchangeTest, DuplicatesFollowItemsStoredAndDeletedBetweenLines) {
  TodoImportLine line({{1, "10/4/2003"}, {7, "Order paper"}});
  EXPECT_EQ(line.Import(), 1);
  store_.ReloadTodoList();
  TodoItem item;
  ASSERT_EQ(store_.GetTodoItemAt(&item, 0), 1);
  ASSERT_EQ(store_.DeleteTodoRecord(item, true), 1);
  EXPECT_EQ(line.Import(), 1) << "the item it equalled is gone";
  EXPECT_EQ(line.Import(), 0);
  // Dated today throughout, because a line with nothing but a description takes today as its start
  // and must equal this item.
  Add({"Call Tom", {2003, 4, 15}, {2003, 4, 15}, 1, "", 0, {2003, 4, 15}});
  EXPECT_EQ(TodoImportLine({{7, "Call Tom"}}).Import(), 0) << "stored by the to-do list itself";
}

}  // namespace
