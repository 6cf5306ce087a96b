// "folimo.exe" started as a process from a folder of its own: the window's placement kept in
// "Folimo.ini" beside it from one run to the next, and a saved placement that would hide the
// window.
#include <gtest/gtest.h>

#include <windows.h>
#include <algorithm>

#include <string>

#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"

namespace {

constexpr char kFrameClass[] = "FolimoFrameClass";

// Every test gets a new folder and so starts without an ini file; within one test the folder
// stays, which lets a second Open() see what the first run saved.
class FolimoProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    exe_ = folder_.File("folimo.exe");
    ASSERT_TRUE(CopyFileA((TestProgramFolder() + "\\folimo.exe").c_str(), exe_.c_str(), FALSE));
  }
  // Starts the program without arguments; its frame, or null.
  HWND Open() {
    // Replaces the object of the previous run, so a test calls Close() before it opens the program
    // again.
    process_ = std::make_unique<TestProcess>();
    if (!process_->Start(exe_, {}, folder_.path())) return nullptr;
    return WaitForWindow(kFrameClass, process_->id(), 20000);
  }
  // Posts the close rather than sending it, then waits for the exit code. WindowPos() is read only
  // after this returns, when the program can write no more.
  int Close(HWND frame) {
    PostMessageA(frame, WM_CLOSE, 0, 0);
    return process_->WaitForExit(20000);
  }
  // Gives an empty string when the file or the key is missing.
  std::string WindowPos() {
    char text[256] = "";
    GetPrivateProfileStringA("Settings", "WindowPos", "", text, sizeof text,
                             folder_.File("Folimo.ini").c_str());
    return text;
  }
  void SaveWindowPos(const char* value) {
    WritePrivateProfileStringA("Settings", "WindowPos", value, folder_.File("Folimo.ini").c_str());
  }
  static std::string Title(HWND window) {
    char text[128] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
  }

  TestFolder folder_{"folimo-program"};
  std::string exe_;
  std::unique_ptr<TestProcess> process_;
};

TEST_F(FolimoProcessTest, ClosedMaximisedItOpensMaximisedAndRestoresItsNormalSize) {
  HWND frame = Open();
  ASSERT_NE(frame, nullptr);
  // First run: no settings, maximised, named after the report it shows; Restore gives a
  // window of three quarters of the screen in its middle.
  EXPECT_TRUE(IsZoomed(frame));
  std::string caption = Title(frame);
  EXPECT_EQ(caption, "Calendar 2 - Print");
  ShowWindow(frame, SW_RESTORE);
  RECT first;
  GetWindowRect(frame, &first);
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  // Three quarters of the work area, but at least 700 x 500: a work area 1024 wide gives 768, one
  // 800 wide would give 600 and so 700.
  EXPECT_EQ(first.right - first.left, std::max<LONG>((work.right - work.left) * 3 / 4, 700));
  EXPECT_EQ(first.bottom - first.top, std::max<LONG>((work.bottom - work.top) * 3 / 4, 500));
  // Left plus right is twice the centre, so a tolerance of 2 allows the window to be one pixel off
  // the middle.
  EXPECT_NEAR(first.left + first.right, work.left + work.right, 2);
  // Never smaller than 700 x 500.
  SetWindowPos(frame, nullptr, 40, 30, 300, 200, SWP_NOZORDER);
  RECT small;
  GetWindowRect(frame, &small);
  EXPECT_GE(small.right - small.left, 700);
  EXPECT_GE(small.bottom - small.top, 500);
  // Sets the normal size before maximising; the second run must bring back this 800 x 600, not the
  // size of the first start.
  SetWindowPos(frame, nullptr, 40, 30, 800, 600, SWP_NOZORDER);
  ShowWindow(frame, SW_MAXIMIZE);
  ASSERT_EQ(Close(frame), 0);
  // Compares just the first two numbers, since the later ones depend on the screen. The second is
  // the show state: 3 for maximised here, 1 for normal after the second run.
  EXPECT_EQ(WindowPos().substr(0, 4), "2,3,") << WindowPos();

  frame = Open();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(IsZoomed(frame));
  EXPECT_EQ(Title(frame), caption);
  ShowWindow(frame, SW_RESTORE);
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof placement;
  // Reads the normal rectangle from the placement, which holds it whatever state the window is in.
  GetWindowPlacement(frame, &placement);
  EXPECT_EQ(placement.rcNormalPosition.right - placement.rcNormalPosition.left, 800);
  EXPECT_EQ(placement.rcNormalPosition.bottom - placement.rcNormalPosition.top, 600);
  ASSERT_EQ(Close(frame), 0);
  EXPECT_EQ(WindowPos().substr(0, 4), "0,1,") << WindowPos();
}

TEST_F(FolimoProcessTest, AHiddenMinimisedOrLostPlacementOpensNormallyOnTheScreen) {
  // Each rectangle is 800 wide (860 - 60, 9800 - 9000), so the width check below shows that the
  // saved size is still used when the state or position is not.
  const char* saved[] = {"0,0,-1,-1,-1,-1,60,50,860,650",         // hidden
                         "0,2,-1,-1,-1,-1,60,50,860,650",         // minimised
                         "0,1,-1,-1,-1,-1,9000,7000,9800,7600"};  // off every screen
  int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  for (const char* value : saved) {
    // Overwrites what the previous pass saved on closing, so each value is tested by itself.
    SaveWindowPos(value);
    HWND frame = Open();
    ASSERT_NE(frame, nullptr) << value;
    EXPECT_TRUE(IsWindowVisible(frame)) << value;
    EXPECT_FALSE(IsIconic(frame)) << value;
    RECT rect;
    GetWindowRect(frame, &rect);
    EXPECT_EQ(rect.right - rect.left, 800) << value;
    EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= width && rect.bottom <= height)
        << value << ": " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
    ASSERT_EQ(Close(frame), 0);
  }
}

TEST_F(FolimoProcessTest, NineNumbersAreNoSavedPlacement) {
  // The bottom edge is missing. Its show state 1 would open a normal window, so a maximised one
  // proves the whole value was ignored, as on a first run.
  SaveWindowPos("0,1,-1,-1,-1,-1,60,50,860");
  HWND frame = Open();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(IsZoomed(frame));
  EXPECT_EQ(Title(frame), "Calendar 2 - Print");
  ASSERT_EQ(Close(frame), 0);
}

}  // namespace
