// Rendering a report: which frame and file meet, the frame rectangle, the dispatch by kind and
// "mode", the three page loops with their take-back, the pages that are kept, and the state a
// rendering starts from. The layouts here are stubs that place records by simple rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/shell/layout_registry.h"
#include "report/shell/report_document.h"
#include "report/shell/report_frame.h"

namespace {

// One report of one Calendar frame on A4 with margins 5, 5, 10, 10 mm.
std::string Definition(const std::string& frameKeys) {
  return "name: Test\r\nicon: 1\r\nShowIfEmpty: 1\r\npapersize: 210 297 5 5 10 10 A4\r\n"
         "0 0 0 0 0 0 0 0\r\nframe: Calendar\r\npos: 0 0\r\nwh: 1000 1000\r\n" +
         frameKeys + "end:\r\nend.\r\nend\r\n";
}

std::unique_ptr<CDataFile> File(const std::string& name, int kind,
                                const std::vector<std::string>& starts) {
  auto file = std::make_unique<CDataFile>();
  file->Name = name;
  for (const std::string& start : starts) {
    auto record = std::make_unique<CDataCalendarTpl>();
    record->Kind = kind;
    std::size_t blank = start.find(' ');
    record->Start.ParseDate(start.substr(0, blank).c_str());
    if (blank != std::string::npos) record->Start.ParseTime(start.substr(blank + 1).c_str());
    record->Text = start;
    file->Records.push_back(std::move(record));
  }
  return file;
}

// What the stub layouts saw and did, for the test to read.
struct Seen {
  std::vector<PageRect> frames;
  std::vector<int> gridStyles;
  std::vector<std::string> anchors;
  int builds = 0;
};
Seen seen;

// A group holding one text per record placed, so the pages show what went where.
int PlaceOnPage(CReportFrame& frame, const std::vector<CDataCalendarTpl*>& records) {
  auto group = std::make_unique<CPageGroup>();
  for (CDataCalendarTpl* record : records) {
    record->SetPlaced();
    group->AddField(MakeTextField(record->Text.c_str(), 0, 0, 1, 1, 0, kDefaultFace, 1, 400, 0, 0));
  }
  if (!records.empty()) frame.CurrentPage->AddGroup(std::move(group));
  return static_cast<int>(records.size());
}

std::vector<CDataCalendarTpl*> Unplaced(CDataFile& file, std::size_t most) {
  std::vector<CDataCalendarTpl*> found;
  for (auto& record : file.Records)
    if (!record->IsPlaced() && found.size() < most) found.push_back(record.get());
  return found;
}

// Two records a page.
void TwoPerPage(CReportFrame& frame) {
  seen.frames.push_back(frame.FrameRect.Truncated());
  seen.gridStyles.push_back(frame.MonthGridStyle);
  frame.MonthGridStyle = kGridOuterBox | kGridAllLines;
  frame.StartLayout();
  frame.RunRecordPages([](CReportFrame& f) { return PlaceOnPage(f, Unplaced(*f.Data, 2)); });
}

// Every timed record of the anchor's day on one page.
void DayOfAnchor(CReportFrame& frame) {
  frame.StartLayout();
  PageLoopRecords timed;
  timed.Counts = [](const CDataCalendarTpl& record) { return record.Start.Hour() != 0; };
  frame.RunAnchoredPages(
      [](CReportFrame& f, const CDateTime& anchor) {
        std::string date = anchor.FormatDate("M/d");  // copied before the next format
        seen.anchors.push_back(date + " " + anchor.FormatTime("HH:mm"));
        std::vector<CDataCalendarTpl*> day;
        for (auto& record : f.Data->Records)
          if (!record->IsPlaced() && record->Start.Hour() != 0 &&
              record->Start.Day() == anchor.Day() && record->Start.Month() == anchor.Month())
            day.push_back(record.get());
        return PlaceOnPage(f, day);
      },
      timed);
}

// Two records of the day a page; a full page asks for another, as a day layout whose pane is
// exactly full does.
void TwoOfTheDayPerPage(CReportFrame& frame) {
  frame.StartLayout();
  frame.RunDayPages([](CReportFrame& f, const CDateTime& day) {
    ++seen.builds;
    std::vector<CDataCalendarTpl*> placed;
    for (auto& record : f.Data->Records) {
      CDateTime start(record->Start);
      start.SetTime(0, 0, 0);
      if (!record->IsPlaced() && start.IsEqual(day) && placed.size() < 2)
        placed.push_back(record.get());
    }
    if (placed.size() == 2) f.Unplaced = 0;
    return PlaceOnPage(f, placed);
  });
}

// Claims a record a page without marking any.
void ClaimsWithoutPlacing(CReportFrame& frame) {
  frame.StartLayout();
  frame.RunRecordPages([](CReportFrame&) {
    ++seen.builds;
    return 1;
  });
}

class ReportFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { seen = Seen(); }

  // The document over the files with the one report of the definition.
  std::unique_ptr<CDocS> Document(const std::string& frameKeys) {
    auto doc = std::make_unique<CDocS>(files_, nullptr, layouts_, false);
    std::string text = Definition(frameKeys);
    DefinitionStream in(text.data(), text.size());
    std::string error;
    EXPECT_EQ(doc->ParseReportList(in, &error), 0) << error;
    doc->BuildListEntries();
    return doc;
  }

  // Per page, the texts of its groups joined by blanks.
  static std::vector<std::string> Pages(const CDocS& doc) {
    std::vector<std::string> pages;
    if (doc.GetDocPage() == nullptr) return pages;
    for (const auto& page : doc.GetDocPage()->Pages) {
      std::string texts;
      for (const auto& group : page->Groups)
        for (const auto& field : group->Fields)
          texts += (texts.empty() ? "" : " ") + static_cast<CPageFieldTxt&>(*field).Text;
      pages.push_back(texts);
    }
    return pages;
  }

  DataFileList files_;
  LayoutRegistry layouts_;
};

TEST_F(ReportFrameTest, FrameAndFileMeetByKindIgnoringCaseAndByExactMode) {
  layouts_.Add(kKindCalendar, "1", TwoPerPage);
  files_.push_back(File("calendar", kKindCalendar, {"4/7/2003", "4/8/2003", "4/9/2003"}));
  files_.push_back(File("ToDo", kKindToDo, {"4/7/2003"}));
  files_.push_back(File("Calendar", kKindCalendar, {}));  // no record: not laid out
  const struct {
    const char* keys;
    bool runs;
  } modes[] = {{"mode: 1\r\n", true},   {"MODE: 1\r\n", false},  {"mode: 01\r\n", false},
               {"mode: 1 \r\n", false}, {"mode : 1\r\n", false}, {"", false}};
  for (const auto& m : modes) {
    seen = Seen();
    auto doc = Document(m.keys);
    int views = 0;
    doc->UpdateAllViews = [&views](int hint) { views += hint == kHintReportSelected; };
    doc->SelectReport(0, 0);
    EXPECT_EQ(views, 1) << m.keys;
    std::vector<std::string> pages = Pages(*doc);  // laid out as they are asked for
    ASSERT_EQ(seen.frames.size(), m.runs ? 1u : 0u) << m.keys;
    if (!m.runs) {
      EXPECT_TRUE(pages.empty()) << m.keys;
      continue;
    }
    EXPECT_EQ(seen.frames[0], (PageRect{50, 100, 2050, 2870}));
    EXPECT_EQ(pages, (std::vector<std::string>{"4/7/2003 4/8/2003", "4/9/2003"}));
    EXPECT_EQ(doc->GetDocPage()->Report, doc->Reports[0].get());
  }
  // The dispatch goes by the first record's kind: a calendar-named file of to-do records runs
  // the to-do entry of the mode.
  layouts_.Add(kKindToDo, "1", ClaimsWithoutPlacing);
  files_[0]->Records[0]->Kind = kKindToDo;
  seen = Seen();
  auto toDoDoc = Document("mode: 1\r\n");
  toDoDoc->SelectReport(0, 0);
  EXPECT_TRUE(Pages(*toDoDoc).empty());
  EXPECT_TRUE(seen.frames.empty());
  EXPECT_EQ(seen.builds, 1) << "a builder that marks nothing ends its loop";
  // A report index beyond the list: no pages, the views are told all the same.
  auto doc = Document("mode: 1\r\n");
  int views = 0;
  doc->UpdateAllViews = [&views](int) { ++views; };
  doc->SelectReport(1, 0);
  EXPECT_EQ(doc->GetDocPage(), nullptr);
  EXPECT_EQ(views, 1);
}

TEST_F(ReportFrameTest, SecondFileOfTheKindFollowsTheFirstAndStateStartsAfresh) {
  layouts_.Add(kKindCalendar, "1", TwoPerPage);
  files_.push_back(File("Calendar", kKindCalendar, {"4/7/2003", "4/8/2003", "4/9/2003"}));
  files_.push_back(File("CALENDAR", kKindCalendar, {"5/1/2003", "5/2/2003"}));
  auto doc = Document("mode: 1\r\n");
  doc->SelectReport(0, 0);
  EXPECT_EQ(Pages(*doc),
            (std::vector<std::string>{"4/7/2003 4/8/2003", "4/9/2003", "5/1/2003 5/2/2003"}));
  // Every rendering starts with no grid lines, whatever the last one left.
  doc->SelectReport(0, 0);
  EXPECT_EQ(seen.gridStyles, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(Pages(*doc).size(), 3u);
}

TEST_F(ReportFrameTest, AnchoredLoopTakesTheEarliestUnplacedStart) {
  layouts_.Add(kKindCalendar, "3", DayOfAnchor);
  // Record order is not start order here; all-day (00:00) records do not count; a record of
  // no valid date is left out instead of ending the layout.
  files_.push_back(File("Calendar", kKindCalendar,
                        {"4/9/2003 10:00am", "4/7/2003 03:00pm", "4/8/2003", "13/40/2003 09:00am",
                         "4/7/2003 09:00am", "4/9/2003 08:00am"}));
  auto doc = Document("mode: 3\r\n");
  doc->SelectReport(0, 0);
  EXPECT_EQ(Pages(*doc), (std::vector<std::string>{"4/7/2003 03:00pm 4/7/2003 09:00am",
                                                   "4/9/2003 10:00am 4/9/2003 08:00am"}));
  EXPECT_EQ(seen.anchors, (std::vector<std::string>{"4/7 09:00", "4/9 08:00"}));
}

TEST_F(ReportFrameTest, DayLoopMakesContinuationPagesAndDropsTheEmptyLastOne) {
  layouts_.Add(kKindCalendar, "1", TwoOfTheDayPerPage);
  files_.push_back(File("Calendar", kKindCalendar,
                        {"4/7/2003 08:00am", "4/7/2003 09:00am", "4/7/2003 10:00am",
                         "4/8/2003 08:00am", "4/8/2003 09:00am"}));
  auto doc = Document("mode: 1\r\n");
  doc->SelectReport(0, 0);
  // 7 April: a full page asks for another, which takes the third record. 8 April: a full page
  // asks for another that places nothing; it is taken back and, being last, dropped.
  EXPECT_EQ(Pages(*doc),
            (std::vector<std::string>{"4/7/2003 08:00am 4/7/2003 09:00am", "4/7/2003 10:00am",
                                      "4/8/2003 08:00am 4/8/2003 09:00am"}));
  EXPECT_EQ(seen.builds, 4);
}

TEST(DocPage, GetPageCreatesMissingPagesAndTrailingEmptyOnesGo) {
  CDocPage pages;
  EXPECT_EQ(pages.GetPage(-1), nullptr);
  ASSERT_NE(pages.GetPage(2), nullptr);
  EXPECT_EQ(pages.GetPageCount(), 3);
  pages.GetPage(1)->AddGroup(std::make_unique<CPageGroup>());
  pages.DropTrailingEmptyPages();
  EXPECT_EQ(pages.GetPageCount(), 2) << "the empty page before a filled one stays";
}

}  // namespace
