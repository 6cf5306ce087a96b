/*
 * Checks the two ways appointments leave the store as text: WriteReport, which fills a file with a
 * header and tab-separated rows or passes single lines to a hook, and SearchForLink, which hands
 * its hits to a callback. SetUp spreads four appointments over three days and asks for the 14th to
 * the 16th, so the one on the 20th shows whether the range holds. The tests then vary the header,
 * the hooks or the file faults. Collected lines and the note-search switch outlive a test, so
 * TearDown resets both.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "platform/fault_injection.h"
#include "store/engine/report_line_callback.h"
#include "store/sections/appointment_report.h"
#include "store/sections/report_search_notes.h"
#include "store/sections/tests/appointment_fixture.h"
#include "store/sections/tests/collected_lines.h"
#include "store/sections/tests/regional_test_texts.h"

namespace {

const RegionalTexts& kTexts = kTestTexts;

class AppointmentReportTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    // Items go to the day the list shows, so the date is set before each group. Ids rise in the
    // order of adding: the trade fair and lunch get one and two more than the call.
    list_.SetDate(2003, 4, 14);
    call_ = Added(Timed(9, 0, 9, 30, "Call\tBob\r\nabout the lease"));
    Added(AllDay(1, "Trade fair"));
    list_.SetDate(2003, 4, 16);
    Added(Timed(12, 30, 12, 30, "Lunch"));
    list_.SetDate(2003, 4, 20);
    Added(Timed(9, 0, 10, 0, "Outside the range"));
    std::memset(&header_, 0, sizeof header_);
    header_.fromYear = header_.toYear = 2003;
    header_.fromMonth = header_.toMonth = 4;
    header_.fromDay = 14;
    header_.toDay = 16;
    // 1 takes a column and -1 leaves it out. The contents column has no choice here and is written
    // either way.
    for (int c = 0; c < 4; ++c) header_.columnChoice[c] = 1;
    g_lines.clear();
  }
  void TearDown() override {
    g_lines.clear();
    SetReportSearchNotes(false);
    CalendarTest::TearDown();
  }
  std::string Body() { return ReadWholeFile(Path()).substr(sizeof(ReportHeader)); }
  ReportHeader StoredHeader() {
    ReportHeader header;
    std::string file = ReadWholeFile(Path());
    std::memcpy(&header, file.data(), sizeof header);
    return header;
  }
  std::string Path() { return folder_.File("toremind.rpt"); }

  ReportHeader header_;
  AppointmentItem call_;
};

TEST_F(AppointmentReportTest, TheReportListsTheRangeInChosenColumns) {
  ASSERT_EQ(CalendarStore::WriteReport(Path().c_str(), &header_, kTexts), 1);
  std::string id = std::to_string(call_.uniqueId);
  // The trade fair was added second but comes first, as all-day events lead the day. The tab and
  // both line-break characters in the call's text become one space each, since they would split
  // the row. Lunch ends when it starts, which is shown as --:--.
  EXPECT_EQ(Body(), "" + std::to_string(call_.uniqueId + 1) +
                        "\t14/04/2003\t[ All day ]\t[ All day ]\tTrade fair\r\n" + id +
                        "\t14/04/2003\t09:00\t09:30\tCall Bob  about the lease\r\n" +
                        std::to_string(call_.uniqueId + 2) +
                        "\t16/04/2003\t12:30\t--:--\tLunch\r\n");
  ReportHeader stored = StoredHeader();
  EXPECT_STREQ(stored.title, "CALENDAR");
  EXPECT_EQ(+stored.kind, 5234);
  EXPECT_EQ(+stored.columnCount, 5);
  EXPECT_EQ(+stored.rowCount, 3);
  const char* titles[] = {"ID", "Date", "From", "To", "Contents"};
  const int widths[] = {3, 11, 6, 6, 28};  // the longest text: 26 bytes with its NUL, + 2
  for (int c = 0; c < 5; ++c) {
    EXPECT_STREQ(stored.columnTitles[c], titles[c]);
    EXPECT_EQ(+stored.columnWidths[c], widths[c]) << titles[c];
  }
}

TEST_F(AppointmentReportTest, OnlyChosenColumnsAndMatchingTextsAreWritten) {
  header_.columnChoice[0] = header_.columnChoice[3] = -1;
  std::strcpy(header_.findText, "LUNCH");
  ASSERT_EQ(CalendarStore::WriteReport(Path().c_str(), &header_, kTexts), 1);
  EXPECT_EQ(Body(), "16/04/2003\t12:30\tLunch\r\n");
  ReportHeader stored = StoredHeader();
  EXPECT_STREQ(stored.findText, "lunch");
  EXPECT_EQ(+stored.columnCount, 3);
  // Chosen columns close up: with ID and To left out, From moves to index 1 and Contents to 2.
  EXPECT_STREQ(stored.columnTitles[1], "From");
  EXPECT_STREQ(stored.columnTitles[2], "Contents");
  EXPECT_EQ(+stored.rowCount, 1);
}

TEST_F(AppointmentReportTest, InLineModeRowsGoToTheSearchAsSingleLines) {
  ScopedHooks<ReportLineHooks> collect{ReportLineHooks{CollectLine}};
  std::strcpy(header_.findText, "bob");
  ASSERT_EQ(CalendarStore::WriteReport(Path().c_str(), &header_, kTexts), 1);
  EXPECT_EQ(FileExists(Path()), -1) << "no file in line mode";
  ASSERT_EQ(g_lines.size(), 1u);
  EXPECT_EQ(g_lines[0],
            std::to_string(call_.uniqueId) + " 14/04/2003 09:00 09:30 Call Bob  about the lease");

  g_lines.clear();
  std::strcpy(header_.findText, "keys");
  // No appointment text holds "keys", so the hits come from the notes, whose hook answers 1 for
  // all three in the range.
  SetReportSearchNotes(true);
  InstallHooks(
      AppointmentNoteHooks{nullptr, [&](int, std::uint32_t, std::uint32_t, const char* text) {
                             EXPECT_STREQ(text, "keys");
                             return 1;
                           }});
  ASSERT_EQ(CalendarStore::WriteReport(Path().c_str(), &header_, kTexts), 1);
  EXPECT_EQ(g_lines.size(), 3u) << "every note holds the text";
}

TEST_F(AppointmentReportTest, LineModeRowsAreCutTo200Characters) {
  list_.SetDate(2003, 4, 15);
  std::string text(600, 'w');
  AppointmentItem item = Timed(8, 0, 9, 0, "");
  ASSERT_EQ(list_.AddItem(&item, text.c_str(), 601), 1);
  ScopedHooks<ReportLineHooks> collect{ReportLineHooks{CollectLine}};
  header_.fromDay = header_.toDay = 15;
  ASSERT_EQ(CalendarStore::WriteReport(Path().c_str(), &header_, kTexts), 1);
  ASSERT_EQ(g_lines.size(), 1u);
  // The id, date and times count towards the 200, and the cut falls in the text: the last 98
  // characters must still be w.
  EXPECT_LE(g_lines[0].size(), 200u);
  EXPECT_EQ(g_lines[0].substr(g_lines[0].size() - 98), std::string(98, 'w'));
}

TEST_F(AppointmentReportTest, BadRangesAndUnwritableFilesAnswerZero) {
  header_.toDay = 31;
  EXPECT_EQ(CalendarStore::WriteReport(Path().c_str(), &header_, kTexts), 0);
  // April has 30 days, so 31 was refused. It is put right before the next try, which leaves month
  // 13 as the one thing wrong.
  header_.toDay = 16;
  header_.fromMonth = 13;
  EXPECT_EQ(CalendarStore::WriteReport(Path().c_str(), &header_, kTexts), 0);
  header_.fromMonth = 4;
  std::string missing = folder_.File("no folder") + "/report.rpt";
  EXPECT_EQ(CalendarStore::WriteReport(missing.c_str(), &header_, kTexts), 0);
}

// Every write of the file (a row or the header) that comes up short makes the whole report
// answer the writers' one failure code.
TEST_F(AppointmentReportTest, AShortWriteAnywhereAnswersTheFailureCode) {
  // Cuts short the first write, then the second and so on. The round in which no fault fires has
  // gone past the last write; it must succeed, and it ends the loop.
  for (int nth = 1;; ++nth) {
    ArmFileFault(nth, FaultMode::ShortWrite);
    int result = CalendarStore::WriteReport(Path().c_str(), &header_, kTexts);
    bool fired = FileFaultFired();
    DisarmFileFault();
    if (!fired) {
      EXPECT_EQ(result, kReportWritten);
      EXPECT_GT(nth, 3);  // three rows and the header
      break;
    }
    EXPECT_EQ(result, kReportFailed) << "write " << nth;
  }
}

TEST_F(AppointmentReportTest, TheLinkSearchPassesHitLines) {
  std::vector<std::string> hits;
  auto collect = [&](const char* line) { hits.push_back(line); };
  ASSERT_EQ(CalendarStore::SearchForLink("LEASE", 2003, 4, 1, 2003, 4, 30, collect, kTexts), 1);
  ASSERT_EQ(hits.size(), 1u);
  // Unlike a report row, a hit starts with the position, keeps the text's tab and line break, and
  // writes the month without a leading zero.
  EXPECT_EQ(hits[0], std::to_string(call_.recordPosition) + " " + std::to_string(call_.uniqueId) +
                         " 14/4/2003 Call\tBob\r\nabout the lease");
  hits.clear();
  // This range takes in lunch on the 16th and the appointment on the 20th, and leaves out the two
  // on the 14th.
  CalendarStore::SearchForLink("", 2003, 4, 15, 2003, 4, 20, collect, kTexts);
  EXPECT_EQ(hits.size(), 2u) << "an empty search takes every appointment";
  EXPECT_EQ(CalendarStore::SearchForLink("x", 2003, 4, 1, 2003, 4, 31, collect, kTexts), 0);
}

}  // namespace
