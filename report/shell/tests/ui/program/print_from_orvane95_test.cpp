// Orvane95's File > Print on the sample database "Example" hands its print data to folimo.exe:
// for each of the four choices of the print dialog, the report program reads and deletes the
// "prw" files, offers that choice's reports and no more, and page 1 of each reaches the test
// prefix's file printer with something drawn on it. Both programs run as processes from a
// program folder of their own. (Under Wine a process cannot read the pixels of another's
// windows, so the printed page stands for the page shown: both are drawn by one routine.)
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "exchange/ui/exchange_ids.h"
#include "platform/file_io.h"
#include "report/shell/ui/report_ids.h"
#include "shell/common/command_ids.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/file_printer.h"
#include "testsupport/ui/window_driver.h"

namespace {

constexpr DWORD kWaitMs = 30000;
constexpr char kOrvaneFrame[] = "_Orvane_FrameClass_";
constexpr char kFolimoFrame[] = "FolimoFrameClass";
constexpr int kBarWidth = 100, kBarGap = 3, kBandWidth = 15;

// Lets a program of another process handle what is queued and paint.
void Settle(HWND window, DWORD ms = 200) {
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_BLOCK, 10000, &answer);
  Sleep(ms);
  SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_BLOCK, 10000, &answer);
}

// The names of the "prw" files in the temporary folder.
std::set<std::string> PrintDataFiles() {
  char folder[MAX_PATH] = {};
  GetTempPathA(sizeof folder, folder);
  std::set<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((std::string(folder) + "prw*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do names.insert(found.cFileName);
  while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

// What page 1 of a PostScript print draws: its painting operators (fills, strokes, texts).
int PaintingOnFirstPage(const std::string& printed) {
  std::size_t first = printed.find("%%Page: 1");
  if (first == std::string::npos) return -1;
  std::size_t end = printed.find("%%Page:", first + 1);
  std::string page =
      printed.substr(first, end == std::string::npos ? std::string::npos : end - first);
  int painted = 0;
  for (const char* op : {"\nfill\n", "\nstroke\n", " show\n", " glyphshow\n"})
    for (std::size_t at = page.find(op); at != std::string::npos; at = page.find(op, at + 1))
      ++painted;
  return painted;
}

// How long each report stays on screen: long enough to be seen or photographed from the X
// display when pictures are asked for (ORVANE_SHOT_DIR), else no longer than it takes to draw.
DWORD ShotPause() {
  const char* folder = std::getenv("ORVANE_SHOT_DIR");
  return folder && *folder ? 1500 : 100;
}

BOOL CALLBACK FindBar(HWND window, LPARAM found) {
  if (GetDlgCtrlID(window) != IDC_REPORT_BAR) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

class PrintFromOrvane95Test : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string bin = TestProgramFolder();
    for (const char* program : {"Orvane95.exe", "folimo.exe"})
      ASSERT_TRUE(CopyFileByName(JoinPath(bin, program), folder_.File(program))) << program;
    std::string sample = JoinPath(bin, "Example"), database = folder_.File("Example");
    ASSERT_TRUE(CreateFolder(database));
    std::vector<std::string> names;
    ASSERT_TRUE(ListFolderFiles(sample, &names));
    for (const std::string& name : names)
      ASSERT_TRUE(CopyFileByName(JoinPath(sample, name), JoinPath(database, name))) << name;
    WriteWholeFile(
        folder_.File("orgusers.ini"),
        "[USERS]\r\nLASTUSER=1\r\n1=Example\r\n[Example]\r\nDIR=Example\r\ndefault=1\r\n");
    output_ = folder_.File("printed.ps");
    ASSERT_TRUE(UseFilePrinter(UnixPathOf(output_)));
  }

  // Orvane95 on "Example", its opening notice answered; its frame.
  HWND StartOrvane95() {
    if (!orvane_.Start(folder_.File("Orvane95.exe"), {}, folder_.path())) return nullptr;
    HWND frame = WaitForWindow(kOrvaneFrame, orvane_.id(), kWaitMs);
    if (HWND notice = WaitForDialogContaining(orvane_.id(), "2003", kWaitMs))
      PostMessageA(notice, WM_COMMAND, IDOK, 0);
    return frame;
  }

  // File > Print with the section and, for dated sections, "This Month"; then the report
  // program's frame (null when it did not open). The "prw" files seen before are in before.
  HWND Print(HWND frame, int section, std::set<std::string>* before) {
    HWND dialog = nullptr;
    for (int attempt = 0; attempt < 3 && !dialog; ++attempt) {
      PostCommand(frame, IDM_PRINT);
      dialog = WaitForDialogContaining(orvane_.id(), "Calendar and To Do", 10000);
    }
    if (!dialog) return nullptr;
    SendMessageA(GetDlgItem(dialog, section), BM_CLICK, 0, 0);
    if (section == IDC_PRINT_CALENDAR || section == IDC_PRINT_ANNIVERSARY)
      SendMessageA(GetDlgItem(dialog, IDC_PRINT_MONTH), BM_CLICK, 0, 0);
    *before = PrintDataFiles();
    PressDialogButton(dialog, IDOK);
    // Orvane95 starts the report program once the dialog has returned, and an "Alarm!" box
    // that opened over the dialog holds that back: the wait closes Orvane95's alarm boxes.
    HWND folimo = nullptr;
    WaitForProcessState(
        orvane_.id(),
        [&folimo] {
          HWND found = FindWindowA(kFolimoFrame, nullptr);
          folimo = found && IsWindowVisible(found) ? found : nullptr;
          return folimo != nullptr;
        },
        kWaitMs);
    return folimo;
  }

  TestFolder folder_{"print-from-orvane95"};
  std::string output_;
  TestProcess orvane_;
};

TEST_F(PrintFromOrvane95Test, EachChoiceOpensTheReportProgramWithItsReportsDrawn) {
  HWND frame = StartOrvane95();
  ASSERT_NE(frame, nullptr);
  const struct {
    int section;
    const char* name;
    int reports;
  } choices[] = {{IDC_PRINT_CALENDAR, "calendar", 18},
                 {IDC_PRINT_ANNIVERSARY, "anniversary", 5},
                 {IDC_PRINT_PLANNER, "planner", 2},
                 {IDC_PRINT_ADDRESS, "address", 6}};
  for (const auto& choice : choices) {
    SCOPED_TRACE(choice.name);
    std::set<std::string> before;
    HWND folimo = Print(frame, choice.section, &before);
    ASSERT_NE(folimo, nullptr);
    DWORD folimoId = 0;
    GetWindowThreadProcessId(folimo, &folimoId);
    // The files are read and deleted before the window shows.
    std::set<std::string> after = PrintDataFiles();
    for (const std::string& name : after) EXPECT_EQ(before.count(name), 1u) << name << " is left";
    HWND bar = nullptr;
    EnumChildWindows(folimo, FindBar, reinterpret_cast<LPARAM>(&bar));
    ASSERT_NE(bar, nullptr);
    HWND view = GetParent(bar);
    Settle(folimo);
    // Each offered report, chosen as a click on its thumbnail chooses it, printed as the
    // dialog stands (all pages); past the last thumbnail there is no report, and Print does
    // nothing.
    for (int item = 1; item <= choice.reports + 1; ++item) {
      SCOPED_TRACE(item);
      PostMessageA(view, WM_COMMAND, MAKEWPARAM(item, IDC_REPORT_BAR),
                   reinterpret_cast<LPARAM>(bar));
      Settle(folimo, ShotPause());
      DeleteFileA(output_.c_str());
      PostCommand(folimo, ID_REPORT_PRINT);
      if (item > choice.reports) {
        EXPECT_EQ(WaitForDialogContaining(folimoId, "Print", 2000), nullptr);
        break;
      }
      HWND printDialog = WaitForDialogContaining(folimoId, "Print", kWaitMs);
      ASSERT_NE(printDialog, nullptr);
      PressDialogButton(printDialog, IDOK);
      std::string printed;
      for (int i = 0; i < 600 && printed.find("%%EOF") == std::string::npos; ++i) {
        Sleep(50);
        printed = ReadWholeFile(output_);
      }
      EXPECT_NE(printed.find("%%Title: TP"), std::string::npos) << printed.substr(0, 400);
      EXPECT_GT(PaintingOnFirstPage(printed), 5) << "page 1 prints blank";
    }
    PostMessageA(folimo, WM_CLOSE, 0, 0);
    for (int i = 0; i < 200 && IsWindow(folimo); ++i) Sleep(50);
    EXPECT_FALSE(IsWindow(folimo));
  }
  DismissAlarmBoxes(orvane_.id());  // one open now would hold the close back
  PostMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_EQ(orvane_.WaitForExit(kWaitMs), 0);
}

}  // namespace
