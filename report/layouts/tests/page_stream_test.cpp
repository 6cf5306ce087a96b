// Turning through long reports as the report window does: pages let go come back as a layout
// from the first page would make them, without the layout starting over, and the count known
// so far never goes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "report/layouts/builtin_layouts.h"
#include "report/layouts/tests/layout_fixture.h"
#include "report/shell/page_stream.h"

namespace {

// The Friends' contacts that many times over: the file holds its contacts as a table, so
// the copies come from a body repeated.
std::unique_ptr<CDataFile> ManyFriends(int times) {
  std::string path(ORVANE_REPORT_TEST_DATA);
  path.append("/friends.prw");
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string body = bytes.substr(bytes.find("#vork#\r\n") + 8);
  for (int copy = 1; copy < times; ++copy) bytes += body;
  auto file = std::make_unique<CDataFile>();
  EXPECT_EQ(file->ReadBytes(bytes.data(), bytes.size()), kDataFileRead) << file->Reason;
  return file;
}

// Example's print data with the records of one file that many times over, each file in the
// order the reader leaves it.
DataFileList ExampleWithMany(const std::string& many, int times) {
  DataFileList files;
  for (const char* name :
       {"calendar.prw", "todo.prw", "anniversary.prw", "planner.prw", "friends.prw"}) {
    if (name == many && many == "friends.prw") {
      files.push_back(ManyFriends(times));
      continue;
    }
    files.push_back(ReadFixture(name));
    CDataFile& file = *files.back();
    for (int copy = 1; copy < times && name == many; ++copy) {
      std::unique_ptr<CDataFile> more = ReadFixture(name);
      for (auto& record : more->Records) file.Records.push_back(std::move(record));
    }
    if (file.Name != kAddressBookName) {
      std::stable_sort(file.Records.begin(), file.Records.end(),
                       [](const auto& a, const auto& b) { return a->IsEarlier(*b); });
    }
  }
  return files;
}

// The entry of the report under test, counting how often a layout starts from its first page.
LayoutEntry countedEntry = nullptr;
int layoutStarts = 0;
void CountedEntry(CReportFrame& frame) {
  ++layoutStarts;
  countedEntry(frame);
}

std::string Drawn(CPage* page) {
  if (page == nullptr) return "(no page)";
  RecordingCanvas canvas(true);
  page->Draw(canvas, 0, 0, 0, 0);
  return canvas.Text();
}

}  // namespace

// One report of each page loop: days with a to-do pane, hour days by anchor, a list whose rows
// are placed and taken back, records of two files, contacts on cards.
TEST(PageStream, PagesLetGoComeBackAsTheyWereWithoutTheLayoutStartingOver) {
  constexpr int kNear = PageStream::kKeptAround;
  const struct {
    const char* name;
    const char* many;  // the file taken over again, for some 40 pages
    int times;
  } reports[] = {{"Calendar 1", "calendar.prw", 3},
                 {"Calendar 3", "calendar.prw", 3},
                 {"todo 1", "todo.prw", 200},
                 {"Calendar 11", "calendar.prw", 60},
                 {"Address Book 1", "friends.prw", 20}};
  for (const auto& [name, many, times] : reports) {
    SCOPED_TRACE(name);
    const std::vector<std::string> fresh = RenderBuiltinReport(name, ExampleWithMany(many, times));
    const int last = static_cast<int>(fresh.size()) - 1;
    ASSERT_GT(last, 4 * kNear) << "too few pages to let any go";

    DataFileList files = ExampleWithMany(many, times);
    RecordingCanvas measure(true);
    auto doc = BuiltinDocument(files, &measure);
    auto report = std::find_if(doc->Reports.begin(), doc->Reports.end(),
                               [&](const auto& r) { return r->Name == name; });
    ASSERT_NE(report, doc->Reports.end());
    const CReportFrame& frame = *(*report)->Frames[0];
    std::string mode;
    ASSERT_TRUE(frame.GetParam("mode", &mode));
    LayoutRegistry layouts = BuiltinLayouts();
    countedEntry = layouts.Find(DataKindOfName(frame.Kind), mode);
    ASSERT_NE(countedEntry, nullptr);
    layouts.Add(DataKindOfName(frame.Kind), mode, CountedEntry);
    layoutStarts = 0;
    PageStream stream(**report, files, &measure, layouts, 0);

    // As the window goes: the first page, some counting behind it, then turns near and far.
    int known = 0;
    auto turnTo = [&](int n) {
      SCOPED_TRACE("page " + std::to_string(n + 1));
      EXPECT_EQ(Drawn(stream.Page(n)), fresh[static_cast<std::size_t>(n)]);
      EXPECT_GE(stream.KnownPageCount(), std::max(known, n + 1));
      known = stream.KnownPageCount();
      EXPECT_LE(stream.HeldPages(), 2 * kNear + 1);
    };
    turnTo(0);
    stream.CountOn(3 * kNear);
    for (int n : {1, 2 * kNear, 2 * kNear + 1, 2 * kNear - 1, last, 1, last / 2, last / 2 - 1,
                  std::min(last / 2 + 3 * kNear, last), 0, last - 1, last}) {
      turnTo(n);
      stream.CountOn(kNear);
    }
    EXPECT_EQ(layoutStarts, 1);
    EXPECT_TRUE(stream.Complete());
    EXPECT_EQ(stream.PageCount(), last + 1);
    EXPECT_EQ(stream.Page(last + 1), nullptr);
    EXPECT_LE(stream.ResumePoints(), PageStream::kMaxResumePoints);
  }
}

// More pages than resume points are kept: past kMaxResumePoints every other point goes, and a
// page far behind still comes back as a layout from the first page makes it.
TEST(PageStream, PagesComeBackAfterTheResumePointsThinOut) {
  constexpr int kPages = PageStream::kMaxResumePoints + 200;
  auto sameTime = [] {
    auto file = std::make_unique<CDataFile>();
    file->Name = "Calendar";
    for (int i = 0; i < kPages; ++i) {
      auto record = std::make_unique<CDataCalendarTpl>();
      record->SetKind(kKindCalendar);
      record->Start.SetDate(2003, 4, 15);
      record->Start.SetTime(9, 5, 0);
      record->End = record->Start;
      record->Text = "Meeting " + std::to_string(i);
      file->Records.push_back(std::move(record));
    }
    DataFileList files;
    files.push_back(std::move(file));
    return files;
  };
  const std::vector<std::string> fresh = RenderBuiltinReport("Calendar 2", sameTime());
  ASSERT_EQ(static_cast<int>(fresh.size()), kPages);
  DataFileList files = sameTime();
  RecordingCanvas measure(true);
  auto doc = BuiltinDocument(files, &measure);
  auto report = std::find_if(doc->Reports.begin(), doc->Reports.end(),
                             [](const auto& r) { return r->Name == "Calendar 2"; });
  ASSERT_NE(report, doc->Reports.end());
  PageStream stream(**report, files, &measure, BuiltinLayouts(), 0);
  EXPECT_EQ(stream.PageCount(), kPages);
  EXPECT_LE(stream.ResumePoints(), PageStream::kMaxResumePoints);
  for (int n : {1, kPages / 2, 0, kPages - 1, 3}) {
    SCOPED_TRACE("page " + std::to_string(n + 1));
    EXPECT_EQ(Drawn(stream.Page(n)), fresh[static_cast<std::size_t>(n)]);
  }
}
