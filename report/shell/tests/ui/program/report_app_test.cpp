// The report program's application run in the test process: its start-up over print-data
// files, the thumbnails it offers, the notice of empty templates, paging and printing. The
// report program's resources (definitions, thumbnails, toolbar, texts) are linked in.
#include <gtest/gtest.h>
#include <windows.h>
// psapi.h needs the types of windows.h first.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "report/shell/page_stream.h"
#include "report/shell/ui/main_frame.h"
#include "report/shell/ui/page_view.h"
#include "report/shell/ui/report_app.h"
#include "report/shell/ui/report_ids.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/file_printer.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

#ifndef ORVANE_REPORT_SEEDS
#error ORVANE_REPORT_SEEDS names the folder of print-data samples
#endif

namespace {

std::string Sample(const char* name) {
  return ReadWholeFile(std::string(ORVANE_REPORT_SEEDS) + "/" + name);
}

std::string TempFolder() {
  char folder[MAX_PATH] = {};
  GetTempPathA(sizeof folder, folder);
  return folder;
}

std::string ShortPath(const std::string& path) {
  char shortPath[MAX_PATH] = {};
  DWORD length = GetShortPathNameA(path.c_str(), shortPath, sizeof shortPath);
  return length > 0 && length < sizeof shortPath ? shortPath : path;
}

// A file of the temporary folder named as the main program names its print data.
std::string NewPrintFile(const std::string& bytes) {
  char path[MAX_PATH] = {};
  GetTempFileNameA(TempFolder().c_str(), "prw", 0, path);
  WriteWholeFile(path, bytes);
  return path;
}

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

CViewSScroll* ViewOf(CPApp& app) {
  return app.mainWnd() ? static_cast<CViewSScroll*>(app.mainWnd()->view()) : nullptr;
}

// The application started on the argument text, and closed at the end of the test.
class ReportAppTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Close();
    DeleteFileA((ProgramFolder() + "Folimo.ini").c_str());
  }
  void Close() {
    if (app_ && app_->mainWnd() && app_->mainWnd()->hwnd()) {
      DestroyWindow(app_->mainWnd()->hwnd());
    }
    if (app_) app_->ExitInstance();
    app_.reset();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  bool Start(const std::string& arguments) {
    app_ = std::make_unique<CPApp>();
    app_->Start(GetModuleHandleA(nullptr), arguments.c_str());
    return app_->InitInstance();
  }
  std::vector<std::string> BarNames() {
    std::vector<std::string> names;
    CListBar& bar = ViewOf(*app_)->Bar;
    for (int i = 0; i < bar.ItemCount(); ++i) names.push_back(bar.Item(i).Caption);
    return names;
  }
  std::unique_ptr<CPApp> app_;
};

TEST_F(ReportAppTest, NoArgumentGivesTheEmptyTemplatesWithTheirNotice) {
  ASSERT_TRUE(Start(""));
  ASSERT_EQ(app_->DataFiles.size(), 5u);
  const char* kinds[] = {"Calendar", "ToDo", "Anniversary", "Planner", "Address Book"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(app_->DataFiles[i]->Name, kinds[i]);
    ASSERT_EQ(app_->DataFiles[i]->GetRecordCount(), 1);
  }
  EXPECT_TRUE(app_->EmptyTemplatesMode);
  CViewSScroll* view = ViewOf(*app_);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Bar.ItemCount(), 25);
  EXPECT_EQ(view->NoticeStep, 1);
  // The notice fades: its counter moves with the timer.
  int before = view->NoticeCounter;
  EXPECT_TRUE(PumpMessagesUntil([&] { return view->NoticeCounter > before + 3; }, 5000));
  SaveWindowShot(app_->mainWnd()->hwnd(), "report_empty_templates");
}

TEST_F(ReportAppTest, ReadsItsFilesAndDeletesOnlyThoseTheMainProgramMade) {
  TestFolder folder("folimo");
  std::string calendar = NewPrintFile(Sample("calendar"));
  std::string broken = NewPrintFile("Ver 1\r\nName \"Calendar\"\r\ngarbage");
  std::string outside = folder.File("prwout.tmp");  // a print file, but not in the temporary folder
  WriteWholeFile(outside, Sample("todo"));
  std::string tilde = NewPrintFile(Sample("todo"));
  std::string arguments = ShortPath(calendar) + "  " + ShortPath(broken) + " " +
                          ShortPath(outside) + " ~" + ShortPath(tilde) + "  ";
  ASSERT_TRUE(Start(arguments));
  EXPECT_FALSE(Exists(calendar));
  EXPECT_FALSE(Exists(broken));  // unreadable, but the main program's: deleted all the same
  EXPECT_TRUE(Exists(outside));  // read, and kept
  EXPECT_TRUE(Exists(tilde));    // neither read nor deleted
  DeleteFileA(tilde.c_str());
  ASSERT_EQ(app_->DataFiles.size(), 2u);
  EXPECT_EQ(app_->DataFiles[0]->Name, "Calendar");
  EXPECT_EQ(app_->DataFiles[1]->Name, "ToDo");
  EXPECT_FALSE(app_->EmptyTemplatesMode);
  EXPECT_FALSE(app_->NamedFilesUnreadable);
  EXPECT_EQ(ViewOf(*app_)->Bar.ItemCount(), 18);
  EXPECT_EQ(ViewOf(*app_)->NoticeStep, 0);
}

TEST_F(ReportAppTest, ToDoFirstOffersTheSameReports) {
  std::string todo = NewPrintFile(Sample("todo"));
  std::string calendar = NewPrintFile(Sample("calendar"));
  ASSERT_TRUE(Start(ShortPath(todo) + " " + ShortPath(calendar)));
  ASSERT_EQ(app_->DataFiles.size(), 2u);
  EXPECT_EQ(app_->DataFiles[0]->Name, "ToDo");
  std::vector<std::string> names = BarNames();
  EXPECT_EQ(names.size(), 18u);
  EXPECT_EQ(names.front(), "Calendar 2");
}

TEST_F(ReportAppTest, NamedFilesThatCannotBeReadAreReportedBeforeTheEmptyTemplates) {
  std::string broken = NewPrintFile("not print data");
  std::string said;
  ModalDialogDriver driver([&](HWND box) {
    said = DescribeDialog(box);
    PressDialogButton(box, IDOK);
  });
  ASSERT_TRUE(Start(ShortPath(broken) + " " + ShortPath(TempFolder() + "prwmissing.tmp")));
  EXPECT_TRUE(driver.handled());
  EXPECT_NE(said.find("could not be read"), std::string::npos) << said;
  EXPECT_TRUE(app_->EmptyTemplatesMode);
  EXPECT_TRUE(app_->NamedFilesUnreadable);
  EXPECT_FALSE(Exists(broken));
}

// A file whose records stop short of its end shows the records before and says so, naming the
// data and the record: cut inside its last record, or holding a second record of one value.
TEST_F(ReportAppTest, DataThatStopsShortIsShownAndToldByRecord) {
  const std::string whole = Sample("calendar");
  const std::size_t body = whole.find("\r\n", whole.find("Description")) + 2;
  const std::size_t second = whole.find("\r\n", body) + 2;
  const struct {
    const char* what;
    std::string data;
    const char* told;
  } cases[] = {
      {"cut", whole.substr(0, whole.size() - 3), "ends inside record"},
      {"damaged", whole.substr(0, second) + "4/15/2003\r\n" + whole.substr(second),
       "is damaged at record 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string said;
    ModalDialogDriver driver([&](HWND box) {
      said = DescribeDialog(box);
      PressDialogButton(box, IDOK);
    });
    ASSERT_TRUE(Start(ShortPath(NewPrintFile(c.data))));
    ASSERT_TRUE(PumpMessagesUntil([&] { return driver.handled(); }, 5000));
    EXPECT_NE(said.find(c.told), std::string::npos) << said;
    EXPECT_NE(said.find("\"Calendar\""), std::string::npos) << said;
    Close();
  }
}

TEST_F(ReportAppTest, APeriodWithoutRecordsGivesTheEmptyTemplatesWithoutAMessage) {
  std::string empty = Sample("todo");
  empty = empty.substr(0, empty.find("\r\n", empty.find("Description")) + 2);
  std::string file = NewPrintFile(empty);
  ModalDialogDriver refuseAny([](HWND) { ADD_FAILURE() << "no message was expected"; }, 500);
  ASSERT_TRUE(Start(ShortPath(file)));
  // No message may come: a fixed while for the driver's timer to look, since none is awaited.
  PumpMessagesFor(100);
  EXPECT_FALSE(refuseAny.handled());
  EXPECT_TRUE(app_->EmptyTemplatesMode);
  EXPECT_FALSE(app_->NamedFilesUnreadable);
  EXPECT_FALSE(Exists(file));
}

// The private bytes of the test process.
SIZE_T PrivateBytes() {
  PROCESS_MEMORY_COUNTERS memory = {};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
  return memory.PagefileUsage;
}

// Dispatches one message at a time, as the program's own loop does, until done: the count's
// timer always has a tick waiting, so a pump that drains the queue never returns.
bool DispatchUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  for (DWORD start = GetTickCount(); !done();) {
    if (GetTickCount() - start >= timeoutMs) return false;
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
  }
  return true;
}

// 100,000 appointments at one start time: thousands of pages, far more than may be held.
TEST_F(ReportAppTest, AHugeFileShowsItsWindowWithoutHoldingEveryPage) {
  std::string data = Sample("calendar");
  data = data.substr(0, data.find("\r\n", data.find("Description")) + 2);
  static const char kFields[] =
      "4/15/2003\0"
      "09:05am\0"
      "10:30am\0\0\0\0Meeting ";
  for (int i = 0; i < 100000; ++i) {
    data.append(kFields, sizeof kFields - 1);
    data += std::to_string(i) + "\r\n";
  }
  std::string file = NewPrintFile(data);
  data.clear();
  SIZE_T before = PrivateBytes();
  ASSERT_TRUE(Start(ShortPath(file)));
  ASSERT_EQ(app_->DataFiles.size(), 1u);
  ASSERT_EQ(app_->DataFiles[0]->GetRecordCount(), 100000);
  HWND frame = app_->mainWnd()->hwnd();
  EXPECT_TRUE(IsWindowVisible(frame));
  CReportDocument& document = *ViewOf(*app_)->Document();
  PageStream& pages = *document.Doc().GetPages();
  // Shown before the rest is laid out: the count goes on behind the window.
  EXPECT_FALSE(pages.Complete());
  EXPECT_GT(document.KnownPageCount(), 0);
  EXPECT_LT(document.KnownPageCount(), 100);
  // While the pages are counted and paged through, only those around the one shown are held.
  int counted = document.KnownPageCount();
  ASSERT_TRUE(DispatchUntil([&] { return document.KnownPageCount() > counted + 200; }, 20000));
  // Pages let go while counting are laid out again from near them: the count never falls.
  int known = document.KnownPageCount();
  for (int id : {ID_NEXT_PAGE, ID_PREV_PAGE, ID_NEXT_PAGE}) {
    for (int i = 0; i < 30; ++i) {
      app_->mainWnd()->RouteCommand(id);
      EXPECT_GE(document.KnownPageCount(), known);
      known = document.KnownPageCount();
    }
  }
  EXPECT_LE(pages.HeldPages(), 2 * PageStream::kKeptAround + 1);
  EXPECT_LE(pages.ResumePoints(), PageStream::kMaxResumePoints);
  SIZE_T grown = PrivateBytes() - before;
  EXPECT_LT(grown, SIZE_T{256} << 20) << (grown >> 20) << " MB";
  ShowWindow(frame, SW_RESTORE);
  SetWindowPos(frame, nullptr, 0, 0, 900, 760, SWP_NOZORDER);
  UpdateWindow(frame);
  SaveWindowShot(frame, "report_huge_file");
}

// 100,000 contacts of the address book's 31 fields: every value filled as a friend's card
// would be, or every value empty. Released: the growth measured is the program's alone.
std::string ContactFile(bool filled) {
  std::string data = Sample("address");
  data = data.substr(0, data.find("NPage"));
  static const char kNames[] =
      "Title\0Name\0Home Street Address\0Home City\0Home State/Province\0Home Country\0"
      "Home Zip/Postal Code\0Home E-mail\0Home Phone\0Home Fax\0Home Mobile\0Home Web\0"
      "Work Job Title\0Work Company\0Work Street Address\0Work City\0Work State/Province\0"
      "Work Country\0Work Zip/Postal Code\0Work E-mail\0Work Phone\0Work Fax\0Work Mobile\0"
      "Work Web\0Department\0Office Location\0Pager\0Nickname\0Business Phone 2\0"
      "Home Phone 2\0#vork#\r\n";
  data += "NPage 1\r\nNFld 31\r\n\"Address Book (Friends)\" \"Address Book (Friends)\"\r\n";
  data.append(kNames, sizeof kNames - 1);
  for (int i = 0; i < 100000; ++i) {
    const std::string n = std::to_string(i);
    std::string values[31];
    if (filled) {
      values[1] = "Bennett" + n + ", Claire";
      values[2] = n + " Orchard Lane";
      values[3] = "Bristol";
      values[6] = "BS" + n.substr(0, 2) + " 4DJ";
      values[7] = "claire" + n + "@mailbox.example";
      values[8] = "01632 960 " + n;
      values[10] = "07700 900 " + n;
      values[12] = "Designer";
      values[13] = "Bennett Interiors";
      values[19] = "claire" + n + "@bennettinteriors.example";
      values[20] = "01632 961 " + n;
    }
    for (int k = 0; k < 31; ++k) data += values[k] + (k < 30 ? std::string(1, '\0') : "\r\n");
  }
  return data;
}

// What loading and showing a file of contacts adds to the process's private bytes: the values
// are held once, in about the room they take in the file, whatever they hold.
TEST_F(ReportAppTest, ContactsHoldAboutTheirFilesSize) {
  for (bool filled : {true, false}) {
    SCOPED_TRACE(filled ? "filled" : "empty");
    std::string data = ContactFile(filled);
    const SIZE_T fileSize = data.size();
    std::string file = NewPrintFile(data);
    std::string().swap(data);
    SIZE_T before = PrivateBytes();
    ASSERT_TRUE(Start(ShortPath(file)));
    ASSERT_EQ(app_->DataFiles.size(), 1u);
    ASSERT_EQ(app_->DataFiles[0]->GetRecordCount(), 100000);
    CReportDocument& document = *ViewOf(*app_)->Document();
    for (int i = 0; i < 20; ++i) app_->mainWnd()->RouteCommand(ID_NEXT_PAGE);
    EXPECT_GT(document.KnownPageCount(), 20);
    SIZE_T grown = PrivateBytes() - before;
    std::printf("%s contacts: file %.1f MB, private bytes grew %.1f MB\n",
                filled ? "filled" : "empty", fileSize / 1048576.0, grown / 1048576.0);
    EXPECT_LT(grown, fileSize + (SIZE_T{8} << 20)) << (grown >> 20) << " MB";
    TearDown();
  }
}

}  // namespace
