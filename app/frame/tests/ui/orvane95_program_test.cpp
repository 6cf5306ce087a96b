// Orvane95 as a process on its own temporary installation: start-up, sections, close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/frame/tests/ui/orvane95_program.h"
#include "calendar/ui/calendar_ids.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "shell/common/icon_bar_layout.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

// windows.h maps the name to the WIN.INI function; the settings files use the profile module's.
#undef WriteProfileText

namespace {

// A second process starts with Wine's own start and the start-up picture before its chooser; on a
// machine shared with builds that took more than kProgramWaitMs once.
constexpr DWORD kSecondProcessWaitMs = 60000;

int CountOf(const std::vector<std::string>& classes, const char* name) {
  return static_cast<int>(std::count(classes.begin(), classes.end(), name));
}

// The line height of the caption font ("Arial" bold -21), as the frame measures it.
int CaptionFontLineHeight() {
  HFONT font = CreateFontA(-21, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_STRING_PRECIS,
                           CLIP_STROKE_PRECIS, DRAFT_QUALITY, 0, "Arial");
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  return metrics.tmHeight + metrics.tmExternalLeading;
}

// A child's rectangle in its parent's client coordinates.
RECT ChildRect(HWND parent, HWND child) {
  RECT rect = {};
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Waits until the frame is shown and the sections made behind it have settled.
void WaitUntilShown(Orvane95Installation& install, HWND frame) {
  WaitForProcessState(
      install.process().id(), [&] { return IsWindowVisible(frame) != FALSE; }, kProgramWaitMs);
  Sleep(2000);
}

TEST(Orvane95Program, StartsOnTheSampleDatabaseAndClosesCleanly) {
  Orvane95Installation install;
  HWND frame = install.StartAndWaitForFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(WindowTitle(frame).rfind("Orvane - Example", 0), 0u) << WindowTitle(frame);
  EXPECT_TRUE(IsZoomed(frame));  // no [Coord] yet
  EXPECT_EQ(ReadFlagByte(install.DatabasePath("bck.fl")), 0);
  EXPECT_NE(WaitForDialogContaining(install.process().id(), "2003", kProgramWaitMs), nullptr);

  // The Calendar first, then the last section (Home by default), which ends up active.
  std::vector<std::string> classes = SectionWindowClasses(frame);
  EXPECT_EQ(CountOf(classes, "ToRenimdClass"), 1);
  EXPECT_EQ(CountOf(classes, "ReminderClass"), 1);
  EXPECT_EQ(classes.size(), 2u);
  EXPECT_EQ(ActiveSectionWindow(frame), FindSectionWindow(frame, "ReminderClass"));

  // A section opens once; a second command only brings it forward.
  for (int code : {304, 303, 150, 304, 303}) SendMessageA(frame, WM_COMMAND, code, 0);
  classes = SectionWindowClasses(frame);
  EXPECT_EQ(classes.size(), 4u);
  EXPECT_EQ(WindowTitle(FindSectionWindow(frame, "WorldGlobeClass")), "Globe");
  EXPECT_EQ(WindowTitle(FindSectionWindow(frame, "ExpensesClass")), "Expenses");
  EXPECT_EQ(ActiveSectionWindow(frame), FindSectionWindow(frame, "ExpensesClass"));

  // Section windows ignore close and next window.
  HWND globe = FindSectionWindow(frame, "WorldGlobeClass");
  SendMessageA(globe, WM_SYSCOMMAND, SC_CLOSE, 0);
  SendMessageA(globe, WM_SYSCOMMAND, SC_NEXTWINDOW, 0);
  EXPECT_TRUE(IsWindow(globe));
  EXPECT_EQ(ActiveSectionWindow(frame), FindSectionWindow(frame, "ExpensesClass"));

  EXPECT_EQ(install.CloseAndWait(frame), 0);
  EXPECT_EQ(ReadFlagByte(install.DatabasePath("bck.fl")), 1);
  std::string settings = install.DatabasePath("user.mli");
  EXPECT_EQ(ReadProfileText(settings, "Coord", "zoomed", ""), "1");
  EXPECT_EQ(ReadProfileInt(settings, "LastSection", "Section", 0), 303);
}

TEST(Orvane95Program, RestoresItsPlacementAndOpensTheCalendarOnlyOnceWhenItWasLast) {
  Orvane95Installation install;
  std::string settings = install.DatabasePath("user.mli");
  WriteProfileText(settings, "Coord", "zoomed", "0");
  WriteProfileInt(settings, "Coord", "x", 30);
  WriteProfileInt(settings, "Coord", "y", 40);
  WriteProfileInt(settings, "Coord", "x1", 830);
  WriteProfileInt(settings, "Coord", "y1", 640);
  WriteProfileInt(settings, "LastSection", "Section", 150);
  WriteProfileInt(settings, "LastSection", "DefaultView", 0);
  ASSERT_TRUE(install.Start({"sync:Example"}));  // no start-up window, no chooser
  HWND frame = install.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  RECT rect;
  GetWindowRect(frame, &rect);
  EXPECT_FALSE(IsZoomed(frame));
  EXPECT_EQ(rect.left, 30);
  EXPECT_EQ(rect.top, 40);
  EXPECT_EQ(rect.right, 830);
  EXPECT_EQ(rect.bottom, 640);
  EXPECT_EQ(SectionWindowClasses(frame), std::vector<std::string>{"ToRenimdClass"});

  // Layout: the tool bar across the top, the side bar at the right edge below the caption strip,
  // the MDI client between the icon bar and the side bar.
  int caption = kIconBarHeight + CaptionFontLineHeight() + 10;
  RECT client;
  GetClientRect(frame, &client);
  RECT side = ChildRect(frame, FindWindowExA(frame, nullptr, "SpeedClass", nullptr));
  EXPECT_EQ(side.left, client.right - 117);
  EXPECT_EQ(side.right, client.right);
  EXPECT_EQ(side.top, caption + 3);
  RECT mdi = ChildRect(frame, FindWindowExA(frame, nullptr, "MDIClient", nullptr));
  EXPECT_EQ(mdi.left, 84);
  EXPECT_EQ(mdi.top, caption);
  EXPECT_EQ(mdi.right, client.right - 117 - 2);
  EXPECT_EQ(mdi.bottom, client.bottom);

  // The sync message is refused without the start marker.
  UINT syncMessage = RegisterWindowMessageA("_Orvane_FrameClass_");
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(frame, syncMessage, 0, 3, SMTO_BLOCK, 5000, &answer);
  EXPECT_EQ(static_cast<LRESULT>(answer), -1);

  EXPECT_EQ(install.CloseAndWait(frame), 0);
}

// Home left open over a calendar in its week or month view starts as Home: the calendar, made
// behind it, does not come forward when it returns to its view.
TEST(Orvane95Program, HomeLeftOpenStartsAsHomeWhateverTheCalendarsView) {
  for (int view : {2, 3}) {
    SCOPED_TRACE(view == 2 ? "week view" : "month view");
    Orvane95Installation install;
    std::string settings = install.DatabasePath("user.mli");
    WriteProfileInt(settings, "LastSection", "Section", 302);
    WriteProfileInt(settings, "Calendar", "CurrView", view);
    ASSERT_TRUE(install.Start({"sync:Example"}));
    HWND frame = install.WaitForFrame();
    ASSERT_NE(frame, nullptr);
    HWND calendar = FindSectionWindow(frame, "ToRenimdClass");
    ASSERT_NE(calendar, nullptr);
    // The calendar makes its controls and goes to its view once the frame is shown.
    WaitUntilShown(install, frame);
    EXPECT_EQ(ActiveSectionWindow(frame), FindSectionWindow(frame, "ReminderClass"));
    SaveWindowShot(frame, view == 2 ? "home_after_week_view" : "home_after_month_view");
    EXPECT_EQ(install.CloseAndWait(frame), 0);
  }
}

// Whatever invalidates the whole frame (the mail-client library does as it unloads), the
// frame's erase leaves the open section and the side bar as they were.
TEST(Orvane95Program, AnInvalidatedFrameRepaintsWithItsChildrenWhole) {
  Orvane95Installation install;
  HWND frame = install.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  WaitUntilShown(install, frame);
  SendMessageA(frame, WM_COMMAND, 154, 0);  // the Address Book: a still page
  Sleep(1500);
  const RECT children[] = {ChildRect(frame, FindWindowExA(frame, nullptr, "MDIClient", nullptr)),
                           ChildRect(frame, FindWindowExA(frame, nullptr, "SpeedClass", nullptr))};
  std::vector<std::vector<COLORREF>> before;
  for (const RECT& box : children) before.push_back(ShownPixels(frame, box));
  SaveWindowShot(frame, "frame_before_invalidate");
  InvalidateRect(frame, nullptr, TRUE);
  UpdateWindow(frame);
  Sleep(500);
  EXPECT_EQ(CountChangedPixels(frame, children[0], before[0]), 0u) << "the section";
  EXPECT_EQ(CountChangedPixels(frame, children[1], before[1]), 0u) << "the side bar";
  SaveWindowShot(frame, "frame_after_invalidate");
  EXPECT_EQ(install.CloseAndWait(frame), 0);
}

// The frame's caption names the open section the same way for every section: the program,
// the database and the section window's title.
TEST(Orvane95Program, TheCaptionNamesEverySectionTheSameWay) {
  Orvane95Installation install;
  HWND frame = install.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  WaitUntilShown(install, frame);
  // The caption follows the activation a moment later: each check waits for the section the
  // command brings forward (each another than the one before it) and a caption naming it.
  HWND previous = nullptr;  // Home, the first, is in front from the start
  for (int code : {302, 150, 151, 152, 153, 154, 130, 149, 301, 303, 304, 150}) {
    SendMessageA(frame, WM_COMMAND, static_cast<WPARAM>(code), 0);
    WaitForProcessState(
        install.process().id(),
        [&] {
          HWND section = ActiveSectionWindow(frame);
          return section && section != previous &&
                 WindowTitle(frame) == "Orvane - Example - [" + WindowTitle(section) + "]";
        },
        kProgramWaitMs);
    HWND section = ActiveSectionWindow(frame);
    ASSERT_NE(section, nullptr) << code;
    EXPECT_NE(section, previous) << code;
    EXPECT_EQ(WindowTitle(frame), "Orvane - Example - [" + WindowTitle(section) + "]") << code;
    previous = section;
  }
  HWND calendar = FindSectionWindow(frame, "ToRenimdClass");
  for (int view : {IDM_CAL_WEEK_VIEW, IDM_CAL_MONTH_VIEW, IDM_CAL_DAY_VIEW}) {
    SendMessageA(calendar, WM_COMMAND, static_cast<WPARAM>(view), 0);
    WaitForProcessState(
        install.process().id(),
        [&] { return WindowTitle(frame) == "Orvane - Example - [Calendar]"; }, kProgramWaitMs);
    EXPECT_EQ(WindowTitle(frame), "Orvane - Example - [Calendar]") << view;
    SaveWindowShot(frame, "calendar_caption_" + std::to_string(view));
  }
  EXPECT_EQ(install.CloseAndWait(frame), 0);
}

TEST(Orvane95Program, EndOfTheWindowsSessionClosesTheDataCleanly) {
  Orvane95Installation install;
  HWND frame = install.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(ReadFlagByte(install.DatabasePath("bck.fl")), 0);
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(frame, WM_QUERYENDSESSION, 0, 0, SMTO_BLOCK, 5000, &answer);
  EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE));
  SendMessageTimeoutA(frame, WM_ENDSESSION, TRUE, 0, SMTO_BLOCK, 5000, &answer);
  EXPECT_EQ(ReadFlagByte(install.DatabasePath("bck.fl")), 1);
  install.process().Kill();  // as Windows ends the process after the session
}

TEST(Orvane95Program, BackupCommandStartsTheBackupProgramAndClosesNormally) {
  Orvane95Installation install;
  ASSERT_TRUE(install.InstallRecordingTool("backup.exe"));
  HWND frame = install.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  PostCommand(frame, 1180);
  EXPECT_EQ(install.process().WaitForExit(kProgramWaitMs), 0);
  EXPECT_EQ(ReadFlagByte(install.DatabasePath("bck.fl")), 1);
  EXPECT_EQ(WaitForToolRecord(install.Path("backup.exe.args")), "1\nstart_Orvane\n");
}

TEST(Orvane95Program, OpenDatabaseStartsASecondInstanceWithTheChooser) {
  Orvane95Installation install;
  HWND frame = install.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  PostCommand(frame, 121);
  HWND chooser = WaitForDialogContaining(0, "Databases:", kSecondProcessWaitMs);
  ASSERT_NE(chooser, nullptr);
  DWORD second = 0;
  GetWindowThreadProcessId(chooser, &second);
  EXPECT_NE(second, install.process().id());
  PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
  WaitForProcessState(
      second, [&] { return !IsWindow(chooser); }, 5000);
  EXPECT_FALSE(IsWindow(chooser));
  EXPECT_EQ(install.CloseAndWait(frame), 0);  // the first instance keeps running until closed
}

TEST(Orvane95Program, EndsWithMinusOneOnOlderData) {
  Orvane95Installation install;
  HWND frame = install.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(install.CloseAndWait(frame), 0);
  // The version stamp of the item file (day index of 1 January 2001, offset 25) of version 4.x.
  std::string items = ReadWholeFile(install.DatabasePath("organiz.fl"));
  ASSERT_GT(items.size(), 74327u);
  const std::int32_t olderStamp = 31;
  items.replace(74323, 4, reinterpret_cast<const char*>(&olderStamp), 4);
  ASSERT_TRUE(WriteWholeFile(install.DatabasePath("organiz.fl"), items));

  ASSERT_TRUE(install.Start({"sync:Example"}));
  HWND convert = WaitForDialogContaining(install.process().id(), "Convert", kProgramWaitMs);
  ASSERT_NE(convert, nullptr);
  PostMessageA(convert, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(install.process().WaitForExit(kProgramWaitMs), -1);  // 255 for a parent outside Wine
}

TEST(Orvane95Program, AfterAnUncleanExitTellsTheUserAndStartsTheRepairTool) {
  Orvane95Installation install;
  ASSERT_TRUE(install.InstallRecordingTool("Tavrin95.exe"));
  HWND frame = install.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  install.process().Kill();  // the run ends without closing its data
  ASSERT_EQ(ReadFlagByte(install.DatabasePath("bck.fl")), 0);
  std::string users = install.Path("orgusers.ini");
  ASSERT_EQ(ReadProfileText(users, "Example", "default", ""), "1");
  WriteProfileInt(users, "OpenGL", "using", 1);

  ASSERT_TRUE(install.Start());
  HWND notice = WaitForDialogContaining(install.process().id(), "incorrectly", kProgramWaitMs);
  ASSERT_NE(notice, nullptr);
  PostMessageA(notice, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(install.process().WaitForExit(kProgramWaitMs), 1);
  // The repair leaves the default database and OpenGL as the user set them.
  EXPECT_EQ(ReadProfileText(users, "Example", "default", "none"), "1");
  EXPECT_EQ(ReadProfileInt(users, "OpenGL", "using", -1), 1);
  EXPECT_EQ(WaitForToolRecord(install.Path("Tavrin95.exe.args")), "1\nExample\n");
}

TEST(Orvane95Program, EndsWithCodeOneWhenTheChooserIsCancelled) {
  Orvane95Installation install;
  ASSERT_TRUE(install.Start({"0"}));
  HWND chooser = WaitForDialogContaining(install.process().id(), "Databases:", kProgramWaitMs);
  ASSERT_NE(chooser, nullptr);
  PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(install.process().WaitForExit(kProgramWaitMs), 1);
}

}  // namespace
