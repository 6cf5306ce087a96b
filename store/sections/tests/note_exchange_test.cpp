/*
 * Runs notes through search, export, import and selection queries and checks the exact text or
 * records that come out. Notes are put in through the fixture or through the import functions, and
 * Folder reads them back by selecting a folder in the shared store. Report lines arrive through a
 * hook in the global g_lines, which is emptied after each test. The import cases use a small line
 * type that builds the mapped record from target and text pairs.
 */
#include "store/sections/note_exchange.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "store/engine/report_line_callback.h"
#include "store/engine/section_codes.h"
#include "store/sections/import_texts.h"
#include "store/sections/tests/collected_lines.h"
#include "store/sections/tests/import_line.h"
#include "store/sections/tests/note_fixture.h"

namespace {

// An import line of target fields: {target, text}.
struct Line : TestImportLine {
  using TestImportLine::TestImportLine;
  // The target folder is chosen by name through options.group. Dates are read day first, so
  // "2/4/2003" is 2 April.
  int Import(const char* folder = "Business") {
    ExchangeOptions options;
    CopyFixedText(options.group, folder);
    return ImportNoteRecord(options, record, text.c_str(), length(), kDateOrderDayFirst);
  }
};

class NoteExchangeTest : public NoteTest {
 protected:
  // g_lines outlives the test, and lines left in it would upset the counts of the next one.
  void TearDown() override {
    g_lines.clear();
    NoteTest::TearDown();
  }
  // Leaves the given folder selected in the store, so later calls on the store work on that
  // folder.
  std::vector<NoteRecord> Folder(int folder) {
    store_.SelectNoteFolder(folder);
    std::vector<NoteRecord> notes(static_cast<std::size_t>(store_.Count()));
    for (int i = 0; i < store_.Count(); ++i) store_.GetNoteAt(&notes[i], i);
    return notes;
  }
};

TEST_F(NoteExchangeTest, SearchLines) {
  NoteRecord recipe = Store({"Recipe", kNotePink, {2003, 3, 2}, "Lemon CAKE", 2});
  Store({"Cake shop", kNoteBlue, {2003, 3, 2}, "Opens at 9", 0});
  ScopedHooks<ReportLineHooks> collect{ReportLineHooks{CollectLine}};
  // The search text must be a writable array, because it is lowered in place. Case is ignored in
  // both title and text: "Cake" finds the title "Cake shop" and the text "Lemon CAKE".
  char search[] = "Cake";
  SearchNotesToReport(search);
  EXPECT_STREQ(search, "cake");
  ASSERT_EQ(g_lines.size(), 2u);
  std::string expected = "[ Daily ]...Recipe";
  // The visible part has 18 characters, so 67 blanks follow before the position.
  expected.resize(85, ' ');
  expected += std::to_string(recipe.recordPosition);
  EXPECT_EQ(g_lines[1], expected) << "the position from character 85";
  EXPECT_EQ(g_lines[0].rfind("[ Private ]...Cake shop ", 0), 0u);

  std::vector<std::string> hits;
  char title[] = "RECIPE";
  // Here position and id stand in front of the folder and title, with no padding.
  SearchNotes(title, [&](const char* line) { hits.push_back(line); });
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], std::to_string(recipe.recordPosition) + " " + std::to_string(recipe.id) +
                         " [ Daily ]...Recipe");
}

TEST_F(NoteExchangeTest, ExportOneFolder) {
  Store({"Supplier", kNoteBlue, {2003, 4, 3}, "Dave\r\nBrightline", 1});
  Store({"Private one", kNoteYellow, {2003, 4, 3}, "x", 0});
  ExchangeOptions options;
  options.section = kSectionNotes;
  std::strcpy(options.names[0], "Text");
  std::strcpy(options.names[1], "Date");
  std::strcpy(options.names[2], "Text Title");
  std::string path = folder_.File("notes.csv");
  CopyFixedText(options.file, path.c_str());
  CopyFixedText(options.group, "Business");
  EXPECT_EQ(ExportNoteFile(options), 1);
  // The title column comes first although its name sits in the last slot filled above, and the
  // date is written month first. The carriage return becomes a blank, so a line break inside a
  // text is a blank and a line feed.
  EXPECT_EQ(
      ReadWholeFile(path),
      "\"Text Title\",\"Date\",\"Text\"\r\n\"Supplier\",\"4/3/2003\",\"Dave \nBrightline\"\r\n");
  // Folder names are matched with their case. The export answers 0, yet the file is rewritten with
  // just the heading line.
  CopyFixedText(options.group, "business");
  EXPECT_EQ(ExportNoteFile(options), 0);
  EXPECT_EQ(ReadWholeFile(path), "\"Text Title\",\"Date\",\"Text\"\r\n");
}

TEST_F(NoteExchangeTest, ImportChecksAndClamps) {
  // Targets 1 to 4 are title, colour, date and text.
  Line line({{1, "Cover ideas"}, {2, "3"}, {3, "2/4/2003"}, {4, "Blue sky \nand paper"}});
  EXPECT_EQ(line.Import(), 1);
  EXPECT_EQ(line.Import(), 0) << "one line twice stores one note";
  EXPECT_EQ(Line({{1, "Seven"}, {2, "7"}}).Import(), 1);
  EXPECT_EQ(Line({{1, "Minus"}, {2, "-1"}}).Import(), 1);
  EXPECT_EQ(Line({{2, "1"}, {4, "no title"}}).Import(), 0) << "no title column";
  EXPECT_EQ(Line({{1, "x"}}).Import("Nowhere"), 0);
  std::string lineFeeds(30000, '\n');
  EXPECT_EQ(Line({{1, "Feeds"}, {4, lineFeeds}}).Import(), 1);

  std::vector<NoteRecord> notes = Folder(1);
  ASSERT_EQ(notes.size(), 4u);
  // Sorted by title the four notes are Cover ideas, Feeds, Minus and Seven, which the indexes
  // below rely on.
  store_.SortNoteList(kNoteSortTitle);
  notes = Folder(1);
  EXPECT_STREQ(notes[0].title, "Cover ideas");
  // The plus turns the one-byte colour into an int, so a failure prints a number and not a
  // character.
  EXPECT_EQ(+notes[0].colour, kNoteBlue);
  EXPECT_EQ(notes[0].day * 100 + notes[0].month, 204);
  std::string text(64, '\0');
  // Blank and line feed come back as a full line break: 8 + 2 + 9 characters and the NUL make 20.
  ASSERT_EQ(store_.ReadNoteText(notes[0], text.data(), store_.ReadNoteTextLength(notes[0])), 20);
  EXPECT_EQ(text.c_str(), std::string("Blue sky\r\nand paper"));
  EXPECT_EQ(store_.ReadNoteTextLength(notes[1]), 29998) << "Feeds, cut with its NUL";
  EXPECT_EQ(+notes[2].colour, 0) << "colour -1";
  EXPECT_EQ(+notes[3].colour, 0) << "colour 7";
  EXPECT_EQ(notes[3].day * 100 + notes[3].month, 1504) << "no date: today";
}

TEST_F(NoteExchangeTest, MailNotesQueriesAndDayMarks) {
  MailNoteRecord mail{};
  mail.colour = 3;
  mail.year = 2004, mail.month = 12, mail.day = 31;
  std::strcpy(mail.body, "Call the printer about the spring run\r\nmore");
  EXPECT_EQ(ImportMailClientNote(mail, "Daily"), 1);
  EXPECT_EQ(ImportMailClientNote(mail, "Daily"), 0);
  EXPECT_EQ(ImportMailClientNote(mail, "Nowhere"), 0);
  std::vector<NoteRecord> notes = Folder(2);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(+notes[0].colour, kNoteYellow) << "mail colour 3 is yellow";
  // The title is made from the start of the body: 17 characters and three dots, 20 in all.
  EXPECT_STREQ(notes[0].title, "Call the printer ...");

  Store({"March", kNoteYellow, {2003, 3, 9}, "pending text"});
  SelectionQuery selection;
  selection.dateFilter = 1;
  selection.from = {1, 3, 2003};
  selection.to = {31, 3, 2003};
  // The mail note is dated 31 December 2004, so only the March note lies in the range.
  QueryNotes(&selection, 10, 0);
  EXPECT_EQ(selection.items.size(), 1u);
  selection.dateFilter = 0;
  selection.searchText = "PENDING";
  // One item again, not two: the second query replaces the earlier result.
  QueryNotes(&selection, 10, 0);
  EXPECT_EQ(selection.items.size(), 1u);

  PlannerDayMark marks[kPlannerYearRows] = {};
  MarkNoteDays(2004, marks);
  // Rows count from 0, so day 366 is row 365.
  EXPECT_EQ(marks[365].notes, 1) << "31 December of a leap year";
}

}  // namespace
