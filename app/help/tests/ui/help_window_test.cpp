// The help window in the test process over a program folder of the test's own (index file and
// pages): following the section in front, its two pages, Enter in the search words and a
// missing page (saved as NAME.bmp in ORVANE_SHOT_DIR when set).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/help/help_index.h"
#include "app/help/ui/help_resource_ids.h"
#include "app/help/ui/help_viewer.h"
#include "app/help/ui/help_window.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "shell/common/ui/frame_queries.h"
#include "store/engine/section_codes.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// The section the help window is told is in front. Tests change it to act as if the user had
// switched sections; SetUp sets it back, since it outlives the single test.
int g_activeSection = kSectionCalendar;
int ActiveSection() {
  return g_activeSection;
}

std::string ListText(HWND window, int id, int index) {
  // LB_GETTEXT takes no buffer size, so the list texts must stay shorter than this array.
  char text[512] = {};
  SendDlgItemMessageA(window, id, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
  return text;
}

int ListCount(HWND window, int id) {
  return static_cast<int>(SendDlgItemMessageA(window, id, LB_GETCOUNT, 0, 0));
}

// The help files sit in the program folder, so the test puts its own beside the test program
// and removes them afterwards.
class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = GetProgramFolder();
    index_ = JoinPath(folder_, kHelpIndexFile);
    // -1 means that there is no such file. Entries of an index left from elsewhere would mix with
    // those written below and upset the counts.
    ASSERT_EQ(FileExists(index_), -1) << "a help index left behind";
    CreateFolder(JoinPath(folder_, kHelpFolder));
    Set("Calendar", "1_sep", "1");
    Set("Calendar", "2_file", "test_alarms.htm");
    Set("Calendar", "2_title", "Alarms");
    Set("Calendar", "3_file", "test_missing.htm");
    Set("Calendar", "3_title", "Missing page");
    Set("ToDo", "1_file", "test_tasks.htm");
    Set("ToDo", "1_title", "Tasks");
    Set(kHelpGlobalSection, "1_file", "test_keys.htm");
    Set(kHelpGlobalSection, "1_title", "Keyboard");
    Page("test_alarms.htm", "<p>Each alarm plays an alarm sound.</p>");
    Page("test_tasks.htm", "<p>Tasks have an alarm too</p>");
    Page("test_keys.htm", "<p>F1 opens help</p>");
    g_activeSection = kSectionCalendar;
    // A plain static window stands in for the program's frame and becomes the owner of the help
    // window.
    frame_ = CreateWindowA("STATIC", "frame", WS_POPUP | WS_VISIBLE, 0, 0, 600, 500, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
    // Index and pages are written before this, so that the window finds them when it opens.
    ShowHelpWindow(frame_);
    window_ = GetHelpWindow();
    ASSERT_NE(window_, nullptr);
    PumpMessagesUntilIdle();
  }
  void TearDown() override {
    // The help window goes before its owner, as Windows destroys owned windows together with their
    // owner.
    CloseHelpWindow();
    DestroyWindow(frame_);
    DeleteFileByName(index_);
    for (const char* page : {"test_alarms.htm", "test_tasks.htm", "test_keys.htm"})
      DeleteFileByName(HelpPagePath(folder_, page));
    // Comes last because the pages must be gone before the folder is empty. test_missing.htm is
    // not deleted above, as it is never made.
    RemoveEmptyFolder(JoinPath(folder_, kHelpFolder));
  }
  void Set(const char* section, const char* key, const char* value) {
    WriteProfileText(index_, section, key, value);
  }
  void Page(const char* name, const char* text) {
    FileHandle file = CreateNewFile(HelpPagePath(folder_, name));
    // The length is that of the text without its terminating zero, so the page holds the text
    // alone.
    WriteFileBytes(file, text, static_cast<std::int32_t>(std::string(text).size()));
    CloseFile(file);
  }
  void ClickAt(int x, int y) {
    // Sent straight to the window procedure, so the real mouse plays no part. The coordinates are
    // relative to the help window's client area.
    SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PumpMessagesUntilIdle();
  }
  // A point inside the tab picture's left or right half.
  POINT TabPoint(int listId, bool rightHalf) {
    // The tabs are located from the list on the visible page, so callers pass the index list or
    // the hit list according to the page shown. The rectangle arrives in screen coordinates and is
    // mapped as two points into the help window's client area.
    RECT list;
    GetWindowRect(GetDlgItem(window_, listId), &list);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&list), 2);
    return {list.left + (rightHalf ? 100 : 20), list.bottom + 10};
  }
  // As a member this is set up before SetUp runs, so the help window already gets ActiveSection's
  // answer when it opens.
  ScopedHooks<FrameQueryHooks> activeSection_{FrameQueryHooks{ActiveSection}};
  std::string folder_, index_;
  HWND frame_ = nullptr;
  HWND window_ = nullptr;
};

TEST_F(HelpWindowTest, IndexFollowsTheSectionInFront) {
  // Four entries: the separator, the two Calendar topics (the index does not check that a page
  // exists) and the global topic.
  ASSERT_EQ(ListCount(window_, IDC_HELP_INDEX), 4);
  EXPECT_EQ(ListText(window_, IDC_HELP_INDEX, 0), "sep");
  EXPECT_EQ(ListText(window_, IDC_HELP_INDEX, 1), "Alarms");
  EXPECT_EQ(ListText(window_, IDC_HELP_INDEX, 3), "Keyboard");
  EXPECT_EQ(GetWindow(window_, GW_OWNER), frame_);
  UpdateWindow(window_);
  SaveWindowShot(window_, "help_window_index_page");

  g_activeSection = kSectionTodo;
  // Returns as soon as the list has changed; 700 ms is only the longest wait. The two entries are
  // "Tasks" and the global "Keyboard".
  PumpMessagesUntil([&] { return ListCount(window_, IDC_HELP_INDEX) == 2; }, 700);
  ASSERT_EQ(ListCount(window_, IDC_HELP_INDEX), 2) << "changed within half a second";
  EXPECT_EQ(ListText(window_, IDC_HELP_INDEX, 0), "Tasks");

  g_activeSection = kSectionContactHistory;  // no index section: the index stays
  // Longer than the half second the window takes to follow: a fixed time, nothing may change.
  PumpMessagesFor(700);
  EXPECT_EQ(ListCount(window_, IDC_HELP_INDEX), 2);
}

TEST_F(HelpWindowTest, SearchPageFindsByWordsAndEnterLeavesNoLineBreak) {
  POINT searchTab = TabPoint(IDC_HELP_INDEX, true);
  ClickAt(searchTab.x, searchTab.y);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(window_, IDC_HELP_QUERY)));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(window_, IDC_HELP_INDEX)));
  HWND edit = GetDlgItem(window_, IDC_HELP_QUERY);
  SetFocus(edit);
  SetWindowTextA(edit, "alarm");
  // Puts the caret behind the five letters, the place where a line break from Enter would go.
  SendMessageA(edit, EM_SETSEL, 5, 5);
  // Sent directly to the edit control, so Enter reaches it as a typed character without passing
  // through a message loop.
  SendMessageA(edit, WM_CHAR, VK_RETURN, 0);
  PumpMessagesUntilIdle();
  char text[64] = {};
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "alarm");
  // "alarm" stands between blanks in the alarms page and in the tasks page. The keys page lacks
  // the word, and the missing page cannot be opened.
  ASSERT_EQ(ListCount(window_, IDC_HELP_HITS), 2);
  EXPECT_EQ(ListText(window_, IDC_HELP_HITS, 0), "Calendar :: Alarms");
  EXPECT_EQ(ListText(window_, IDC_HELP_HITS, 1), "ToDo :: Tasks");
  UpdateWindow(window_);
  SaveWindowShot(window_, "help_window_search_page");

  // The search page is in front now, so the tab is measured from the hit list.
  POINT indexTab = TabPoint(IDC_HELP_HITS, false);
  ClickAt(indexTab.x, indexTab.y);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(window_, IDC_HELP_INDEX)));
}

TEST_F(HelpWindowTest, MissingPageShowsTheMessageAndStartsNothing) {
  std::string message;
  // Must exist before the selection is reported: the message box is modal, so the SendMessageA
  // below does not return until someone presses OK.
  ModalDialogDriver notice([&](HWND box) {
    char text[600] = {};
    // 0xFFFF is the control id of the text in a standard message box.
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    message = text;
    PressDialogButton(box, IDOK);
  });
  SendDlgItemMessageA(window_, IDC_HELP_INDEX, LB_SETCURSEL, 2, 0);
  // LB_SETCURSEL does not notify the parent, so the test sends the notification that a user's
  // click would cause. Index 2 is the third entry, "Missing page".
  SendMessageA(window_, WM_COMMAND, MAKEWPARAM(IDC_HELP_INDEX, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(window_, IDC_HELP_INDEX)));
  EXPECT_TRUE(notice.handled());
  EXPECT_EQ(message,
            "Help file '" + HelpPagePath(folder_, "test_missing.htm") + "'\r\ndoes not exist.");
  // A page that exists, with no viewer in the program folder: nothing starts, nothing is shown.
  ASSERT_EQ(FileExists(JoinPath(folder_, kHelpViewer)), -1);
  SendDlgItemMessageA(window_, IDC_HELP_INDEX, LB_SETCURSEL, 1, 0);
  SendMessageA(window_, WM_COMMAND, MAKEWPARAM(IDC_HELP_INDEX, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(window_, IDC_HELP_INDEX)));
  PumpMessagesUntilIdle();
  // A message box owned by the help window would disable it, so finding the help window itself as
  // the enabled dialog shows that none is open.
  EXPECT_EQ(FindEnabledThreadDialog(), window_) << "no message over the help window";
}

TEST_F(HelpWindowTest, CloseEndsTheWindow) {
  // IDCANCEL is the command a dialog gets for Escape. TearDown calls CloseHelpWindow once more
  // afterwards, with the window already gone.
  SendMessageA(window_, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(IsHelpWindowOpen(), 0);
  EXPECT_FALSE(IsWindow(window_));
}

}  // namespace
