// Orvane95 on a copy of the sample database, as a new user meets it: the sample notice in front
// of the frame, and a side bar that shows each section's own page with nothing left of the page
// before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/frame/tests/ui/orvane95_program.h"
#include "platform/file_io.h"
#include "store/engine/section_codes.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"

namespace {

constexpr DWORD kWaitMs = 20000;

// Lets the program handle what is queued and paint.
void Settle(HWND frame, DWORD ms = 400) {
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &answer);
  Sleep(ms);
  SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &answer);
}

// What the screen shows inside the window's client area.
std::vector<std::uint32_t> ClientPixels(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  const int width = client.right, height = client.bottom;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, picture);
  BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
  SelectObject(memory, old);
  const auto* first = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> pixels(first, first + static_cast<std::size_t>(width) * height);
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// How many pixels of the window differ from what a full repaint of it and its children shows.
int PixelsUnlikeAFullRepaint(HWND frame, HWND window) {
  std::vector<std::uint32_t> shown = ClientPixels(window);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  Settle(frame);
  std::vector<std::uint32_t> repainted = ClientPixels(window);
  if (shown.size() != repainted.size()) return -1;
  int differing = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) differing += shown[i] != repainted[i];
  return differing;
}

// The identifiers of the side bar's visible controls.
std::multiset<int> VisibleSidebarControls(HWND sideBar) {
  std::multiset<int> ids;
  for (HWND child = GetWindow(sideBar, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsWindowVisible(child)) ids.insert(GetDlgCtrlID(child));
  return ids;
}

// The first window of the class below the given one, at any depth.
HWND FindDescendant(HWND parent, const char* className) {
  if (!parent) return nullptr;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[64] = {};
    GetClassNameA(child, name, sizeof name);
    if (std::string(name) == className) return child;
    if (HWND found = FindDescendant(child, className)) return found;
  }
  return nullptr;
}

// Closes the program's "Alarm!" boxes as the user would (Done); true when there was one.
bool DismissAlarmBoxes(DWORD processId) {
  struct Found {
    DWORD processId;
    std::vector<HWND> boxes;
  } found{processId, {}};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* found = reinterpret_cast<Found*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        char title[32] = {};
        GetWindowTextA(window, title, sizeof title);
        if (owner == found->processId && IsWindowVisible(window) && std::string(title) == "Alarm!")
          found->boxes.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  for (HWND box : found.boxes) {
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    for (int i = 0; i < 100 && IsWindow(box); ++i) Sleep(20);
  }
  return !found.boxes.empty();
}

class FirstHourTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The generated sample database of the build, as the program folder holds it.
    std::string sample = JoinPath(TestProgramFolder(), "Example");
    std::vector<std::string> names;
    ASSERT_TRUE(ListFolderFiles(sample, &names));
    for (const std::string& name : names)
      ASSERT_TRUE(CopyFileByName(JoinPath(sample, name), install_.DatabasePath(name))) << name;
  }
  Orvane95Installation install_;
};

TEST_F(FirstHourTest, TheSampleNoticeShowsInFrontOfTheMaximisedFrame) {
  HWND frame = install_.StartAndWaitForFrame();
  ASSERT_NE(frame, nullptr);
  HWND notice =
      WaitForDialogContaining(install_.process().id(), "Tuesday, April 15, 2003", kWaitMs);
  ASSERT_NE(notice, nullptr);
  Settle(frame, 1500);  // the start-up's section activations are over
  EXPECT_TRUE(IsZoomed(frame));
  bool noticeFirst = false;
  for (HWND top = GetTopWindow(nullptr); top && top != frame; top = GetWindow(top, GW_HWNDNEXT))
    noticeFirst = noticeFirst || top == notice;
  EXPECT_TRUE(noticeFirst) << "the notice is behind the frame";
  RECT rect;
  GetWindowRect(notice, &rect);
  POINT middle = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  EXPECT_EQ(GetAncestor(WindowFromPoint(middle), GA_ROOT), notice);
  SaveWindowShot(frame, "first_hour_notice");
  PostMessageA(notice, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(install_.CloseAndWait(frame), 0);
}

TEST_F(FirstHourTest, EachSectionShowsItsOwnSidebarPageWithNothingLeftOfThePageBefore) {
  HWND frame = install_.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  HWND sideBar = FindWindowExA(frame, nullptr, "SpeedClass", nullptr);
  ASSERT_NE(sideBar, nullptr);
  if (HWND notice = WaitForDialogContaining(install_.process().id(), "2003", kWaitMs))
    PostMessageA(notice, WM_COMMAND, IDOK, 0);
  // The side bar's controls of the pages whose controls do not depend on a view's mode.
  struct Page {
    int section;
    std::multiset<int> controls;  // empty: whichever page of the section's modes
  };
  const std::multiset<int> home = {24, 25}, addresses = {11, 12, 15, 160};
  const Page steps[] = {{kSectionHome, home},
                        {kSectionAddressBook, addresses},
                        {kSectionTodo, {}},
                        {kSectionHome, home},
                        {kSectionTodo, {}},
                        {kSectionCalendar, {1, 2, 0, 3, 4, 5}},
                        {kSectionAnniversary, {7, 8, 9, 10}},
                        {kSectionPlanner, {1, 5}},
                        {kSectionNotes, {}},
                        {kSectionReports, {}},
                        {kSectionLinks, {}},
                        {kSectionExpenses, {15, 16}},
                        {kSectionAddressBook, addresses},
                        {kSectionCalendar, {1, 2, 0, 3, 4, 5}},
                        {kSectionTodo, {}},
                        {kSectionCalendar, {1, 2, 0, 3, 4, 5}}};
  int previous = 0;
  for (const Page& step : steps) {
    SCOPED_TRACE(std::to_string(previous) + " -> " + std::to_string(step.section));
    PostCommand(frame, step.section);
    Settle(frame, 1500);  // the section's window is made and filled
    // The sample's 08:00 appointment rings from 07:50 of the real clock on: its "Alarm!" box
    // takes the focus, and the section switch behind it never reaches the side bar.
    if (DismissAlarmBoxes(install_.process().id())) {
      PostCommand(frame, step.section);
      Settle(frame, 1500);
    }
    SaveWindowShot(sideBar, "first_hour_sidebar_shown_" + std::to_string(step.section));
    std::multiset<int> shown = VisibleSidebarControls(sideBar);
    if (step.section == kSectionReports || step.section == kSectionLinks) {
      EXPECT_TRUE(shown.empty());
    } else if (!step.controls.empty()) {
      EXPECT_EQ(shown, step.controls);
    } else {
      // A page of the section's own: nothing of the Home or address-only controls stays.
      for (int id : {24, 25, 15, 160}) EXPECT_EQ(shown.count(id), 0u) << id;
      EXPECT_FALSE(shown.empty());
    }
    EXPECT_EQ(PixelsUnlikeAFullRepaint(frame, sideBar), 0);
    SaveWindowShot(sideBar, "first_hour_sidebar_" + std::to_string(step.section));
    // The day view's time-slot column, inside a pane that clips it, is drawn again when the
    // calendar comes back in front (it stayed white after another section).
    if (step.section == kSectionCalendar) {
      HWND column = FindDescendant(ActiveSectionWindow(frame), "TimeTrackLstbox");
      ASSERT_NE(column, nullptr);
      EXPECT_EQ(PixelsUnlikeAFullRepaint(frame, column), 0);
      SaveWindowShot(column, "first_hour_time_slot_column_after_" + std::to_string(previous));
    }
    previous = step.section;
  }
  EXPECT_EQ(install_.CloseAndWait(frame), 0);
}

}  // namespace
