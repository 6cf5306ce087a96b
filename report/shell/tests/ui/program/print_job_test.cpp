// "folimo.exe" printing a report far too long to count before its print dialog (100,000
// appointments at one start time): the dialog opens at once, the pages go out under a progress
// window that counts them while the program keeps answering, and Cancel, or closing the window,
// throws the job away and leaves the program as usable as before.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/file_io.h"
#include "report/shell/ui/report_ids.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/file_printer.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

#ifndef ORVANE_REPORT_SEEDS
#error ORVANE_REPORT_SEEDS names the folder of print-data samples
#endif

namespace {

constexpr char kFolimoFrameClass[] = "FolimoFrameClass";
constexpr DWORD kStartMs = 90000;    // reading 100,000 records under a loaded machine
constexpr DWORD kJobStepMs = 30000;  // each step of the print job
// Counting the pages first took minutes; a dialog that waits for no count comes at once.
constexpr DWORD kDialogMs = 10000;

// The print data of 100,000 appointments at one time, in a file of the temporary folder named
// as the main program names its print data.
std::string HugePrintFile() {
  std::string data = ReadWholeFile(ORVANE_REPORT_SEEDS "/calendar");
  data = data.substr(0, data.find("\r\n", data.find("Description")) + 2);
  static const char kFields[] =
      "4/15/2003\0"
      "09:05am\0"
      "10:30am\0\0\0\0Meeting ";
  for (int i = 0; i < 100000; ++i) {
    data.append(kFields, sizeof kFields - 1);
    data += std::to_string(i) + "\r\n";
  }
  char folder[MAX_PATH] = {}, path[MAX_PATH] = {}, shortPath[MAX_PATH] = {};
  GetTempPathA(sizeof folder, folder);
  GetTempFileNameA(folder, "prw", 0, path);
  WriteWholeFile(path, data);
  DWORD length = GetShortPathNameA(path, shortPath, sizeof shortPath);
  return length > 0 && length < sizeof shortPath ? shortPath : path;
}

// Whether the program's thread takes a message within a second.
bool Answers(HWND window) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_BLOCK, 1000, &answer) != 0;
}

// The pages of a PostScript print.
int PrintedPages(const std::string& printed) {
  int pages = 0;
  for (std::size_t at = printed.find("%%Page: "); at != std::string::npos;
       at = printed.find("%%Page: ", at + 1))
    ++pages;
  return pages;
}

class PrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    exe_ = folder_.File("folimo.exe");
    ASSERT_TRUE(CopyFileA((TestProgramFolder() + "\\folimo.exe").c_str(), exe_.c_str(), FALSE));
    output_ = folder_.File("printed.ps");
    ASSERT_TRUE(UseFilePrinter(UnixPathOf(output_)));
    // The program deletes the print data it was given.
    ASSERT_TRUE(process_.Start(exe_, {HugePrintFile()}, folder_.path()));
    frame_ = WaitForWindow(kFolimoFrameClass, process_.id(), kStartMs);
    ASSERT_NE(frame_, nullptr);
  }

  // File > Print: the print dialog, which must not wait for the count.
  HWND OpenPrintDialog() {
    DWORD start = GetTickCount();
    PostCommand(frame_, ID_REPORT_PRINT);
    HWND dialog = WaitForDialogContaining(process_.id(), "Print", kDialogMs);
    EXPECT_NE(dialog, nullptr) << "no print dialog " << GetTickCount() - start << " ms after Print";
    return dialog;
  }

  // OK in the print dialog, every page chosen: the progress window, once it has counted pages.
  HWND StartJob() {
    HWND dialog = OpenPrintDialog();
    if (!dialog) return nullptr;
    SaveDialogShot(dialog, "folimo_print_dialog");
    PressDialogButton(dialog, IDOK);
    HWND progress = WaitForDialogContaining(process_.id(), "sent to the printer", kJobStepMs);
    EXPECT_NE(progress, nullptr) << DescribeProcessWindows(process_.id());
    if (!progress) return nullptr;
    EXPECT_TRUE(WaitForProcessState(
        process_.id(), [&] { return Sent(progress) >= 3; }, kJobStepMs))
        << DescribeDialog(progress);
    return progress;
  }

  static int Sent(HWND progress) {
    return std::atoi(ReadControlText(progress, IDC_REPORT_PAGES_SENT).c_str());
  }

  TestFolder folder_{"folimo-print-job"};
  std::string exe_, output_;
  TestProcess process_;
  HWND frame_ = nullptr;
};

TEST_F(PrintJobTest, CancelThrowsTheJobAwayAndTheProgramGoesOn) {
  HWND progress = StartJob();
  ASSERT_NE(progress, nullptr);
  // The pages go on while the program answers; its window takes no input meanwhile.
  int sent = Sent(progress);
  EXPECT_TRUE(Answers(frame_));
  EXPECT_TRUE(WaitForProcessState(
      process_.id(), [&] { return Sent(progress) > sent; }, kJobStepMs));
  EXPECT_TRUE(Answers(frame_));
  EXPECT_FALSE(IsWindowEnabled(frame_));
  SaveDialogShot(progress, "folimo_print_progress");

  PressDialogButton(progress, IDCANCEL);
  ASSERT_TRUE(WaitForProcessState(
      process_.id(), [&] { return !IsWindow(progress); }, kJobStepMs));
  EXPECT_TRUE(Answers(frame_));
  EXPECT_TRUE(IsWindowEnabled(frame_));
  // No message follows a cancelled job, and what was spooled is not a finished document.
  EXPECT_EQ(WaitForDialogContaining(process_.id(), "", 500), nullptr)
      << DescribeProcessWindows(process_.id());
  EXPECT_EQ(ReadWholeFile(output_).find("%%EOF"), std::string::npos);

  // Printing still works: a typed range of the report still being counted.
  DeleteFileA(output_.c_str());
  HWND dialog = OpenPrintDialog();
  ASSERT_NE(dialog, nullptr);
  SendMessageA(GetDlgItem(dialog, 0x422), BM_CLICK, 0, 0);  // Pages
  SetDlgItemInt(dialog, 0x480, 2, FALSE);
  SetDlgItemInt(dialog, 0x481, 3, FALSE);
  SetDlgItemInt(dialog, 0x482, 1, FALSE);  // one copy, whatever an earlier test left
  PressDialogButton(dialog, IDOK);
  std::string printed;
  WaitForProcessState(
      process_.id(),
      [&] {
        printed = ReadWholeFile(output_);
        return printed.find("%%EOF") != std::string::npos;
      },
      kJobStepMs);
  EXPECT_EQ(PrintedPages(printed), 2)
      << printed.substr(printed.size() - std::min<std::size_t>(printed.size(), 300));
  EXPECT_TRUE(WaitForProcessState(
      process_.id(), [&] { return IsWindowEnabled(frame_); }, kJobStepMs));

  PostMessageA(frame_, WM_CLOSE, 0, 0);
  EXPECT_EQ(process_.WaitForExit(kJobStepMs), 0);
}

TEST_F(PrintJobTest, ClosingTheWindowStopsTheJobAndEndsTheProgram) {
  HWND progress = StartJob();
  ASSERT_NE(progress, nullptr);
  PostMessageA(frame_, WM_CLOSE, 0, 0);
  EXPECT_EQ(process_.WaitForExit(kJobStepMs), 0);
  EXPECT_EQ(ReadWholeFile(output_).find("%%EOF"), std::string::npos);
}

}  // namespace
