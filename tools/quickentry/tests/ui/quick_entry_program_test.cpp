// The quick-entry programs started on a temporary program folder: the user they find, their
// windows, the mini calendar, the date-order check, and the inbox file they leave.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "shell/frame/ui/frame_windows_ids.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"
#include "tools/quickentry/inbox_blocks.h"
#include "tools/quickentry/ui/quick_entry_ids.h"

namespace {

// Runs the real quick-entry programs as separate processes on a temporary program folder and
// drives them through window messages, then checks the bytes they leave behind. The fixture copies
// both tools, makes two user folders and writes the users file, so a test starts from two known
// users. A typical test starts a tool, types a text, posts commands, waits for the process to exit
// and only then reads the inbox. Block sizes, integer positions and the closing NUL of the text
// are checked against fixed numbers, so a change of the record layout shows up here.
std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
  std::int32_t value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// Builds a whole record as it stands in an inbox, the fixed-size block followed by the text in its
// stored form, so that tests can fill a file beforehand.
std::string Block(const std::vector<char>& block, const std::string& text) {
  std::string inbox = InboxText(text);
  return std::string(block.begin(), block.end()) + inbox;
}

// Owns the temporary folder and the one process that a test drives. The helpers find windows by
// the id of that process, so Start must come before any of them.
class QuickEntryProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"annivquick.exe", "planquick.exe"})
      ASSERT_TRUE(CopyFileByName(JoinPath(TestProgramFolder(), tool), folder_.File(tool)));
    ASSERT_TRUE(CreateFolder(folder_.File("Example")));
    ASSERT_TRUE(CreateFolder(folder_.File("Home")));
    // Example is listed first, but Home carries the default mark and is LASTUSER, so a start
    // without an argument must end up with Home.
    Users("[USERS]\nLASTUSER=2\n1=Example\n2=Home\n[Home]\ndefault=1\n");
  }
  void Users(const std::string& text) {
    ASSERT_TRUE(WriteWholeFile(folder_.File("orgusers.ini"), text));
  }
  // Starts the tool and waits for its window.
  HWND Start(const char* tool, const char* className, std::vector<std::string> args) {
    // EXPECT is used because an ASSERT cannot leave a function that returns a value; callers
    // therefore check the window handle for null themselves.
    EXPECT_TRUE(process_.Start(folder_.File(tool), args, folder_.path()));
    return WaitForWindow(className, process_.id(), 30000);
  }
  // Types the text into the description as keys would (a multi-line edit tells no change for
  // a text set from outside).
  void Type(HWND window, const char* text) {
    HWND edit = GetDlgItem(window, IDC_QUICK_TEXT);
    // The cast to BYTE keeps a character above 127 from being sign-extended into a huge wParam.
    for (const char* c = text; *c; ++c) PostMessageA(edit, WM_CHAR, static_cast<BYTE>(*c), 1);
    // Posted keys are handled later by the other process, so wait until the edit holds the whole
    // text before a test presses OK.
    EXPECT_TRUE(PumpMessagesUntil([&] { return EditText(window) == text; }, 10000));
  }
  static std::string EditText(HWND window) {
    char text[1024] = {};
    SendMessageA(GetDlgItem(window, IDC_QUICK_TEXT), WM_GETTEXT, sizeof text,
                 reinterpret_cast<LPARAM>(text));
    return text;
  }
  // Presses a button of the mini calendar that the window's button opened.
  void Calendar(HWND window, int opener, std::initializer_list<int> buttons) {
    // The opener is posted, not sent: its handler returns only when the calendar closes, so a sent
    // command would block here before a button could be pressed.
    PostCommand(window, opener);
    HWND calendar = WaitForDialogContaining(process_.id(), "Mini Calendar", 20000);
    ASSERT_NE(calendar, nullptr);
    // Each send returns after the calendar has handled the button, so the presses take effect in
    // the order given; the last one should be the button that closes it.
    for (int button : buttons) SendMessageA(calendar, WM_COMMAND, button, 0);
  }
  // A picture of the window once what was posted to it is drawn. Another process's drawing
  // reaches the screen when that process next waits, which nothing here can see: a fixed
  // while, and only when pictures are kept.
  static void Shot(HWND window, const char* name) {
    if (!std::getenv("ORVANE_SHOT_DIR")) return;
    Sleep(300);
    SaveWindowShot(window, name);
  }
  // Reads from the Example user's folder only; the test for Home builds its own path.
  std::string Inbox(const char* name) {
    return ReadWholeFile(folder_.File(std::string("Example\\") + name));
  }

  TestFolder folder_{"quickentry"};
  TestProcess process_;
};

TEST_F(QuickEntryProgramTest, AnniversaryForANamedUserIsAppended) {
  std::vector<char> first = MakeAnniversaryBlock(1, 2, 1001, "one");
  std::vector<char> second = MakeAnniversaryBlock(3, 4, 1002, "two");
  // Two complete records already in the inbox show that the tool appends and leaves earlier bytes
  // alone.
  std::string before = Block(first, "one") + Block(second, "two");
  ASSERT_TRUE(WriteWholeFile(folder_.File("Example\\Anniver.ext"), before));

  HWND window = Start("annivquick.exe", "AnniverClass", {"Example"});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(WindowTitle(window), "Anniversary - Example");
  std::string date = WindowTitle(GetDlgItem(window, IDC_ANNIV_DATE));
  // Example's today is fixed at 15 April 2003, but the order of month and day follows the regional
  // settings of the machine, so both forms are accepted.
  EXPECT_TRUE(date == "4/15/2003" || date == "15/4/2003") << date;
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, IDOK)));
  Type(window, "Wedding day");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, IDOK)));
  // Button 200 + 2 = 202 stands for icon 202 + 801 = 1003, the value expected in the record below.
  PostCommand(window, IDC_ANNIV_ICON_FIRST + 2);
  Shot(window, "annivquick");
  PostCommand(window, IDOK);
  // Reading waits for the exit, when the record has been written and its file closed.
  ASSERT_EQ(process_.WaitForExit(30000), 0);

  std::string inbox = Inbox("Anniver.ext");
  // The block takes 270 bytes and the text 12: the 11 characters of "Wedding day" and a closing
  // NUL.
  ASSERT_EQ(inbox.size(), before.size() + 270 + 12);
  EXPECT_EQ(inbox.substr(0, before.size()), before);
  std::size_t at = before.size();
  // Counted from the start of the new record, the month is at 4, the day at 8, the icon at 12 and
  // the text length including its NUL at 66.
  EXPECT_EQ(Int32At(inbox, at + 4), 4);
  EXPECT_EQ(Int32At(inbox, at + 8), 15);
  EXPECT_EQ(Int32At(inbox, at + 12), 1003);
  EXPECT_EQ(Int32At(inbox, at + 66), 12);
  // The explicit length 12 keeps the NUL in the expected string; without it the string would end
  // after 11 characters.
  EXPECT_EQ(inbox.substr(at + 270), std::string("Wedding day\0", 12));
}

TEST_F(QuickEntryProgramTest, WithoutArgumentTheDefaultUserAndANewInbox) {
  HWND window = Start("annivquick.exe", "AnniverClass", {});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(WindowTitle(window), "Anniversary - Home");
  Type(window, "x");
  PostCommand(window, IDOK);
  ASSERT_EQ(process_.WaitForExit(30000), 0);
  std::string inbox = ReadWholeFile(folder_.File("Home\\Anniver.ext"));
  // With no inbox there before, the file holds one record only: 270 bytes of block and 2 of text,
  // "x" and its NUL.
  ASSERT_EQ(inbox.size(), 272u);
  EXPECT_EQ(Int32At(inbox, 12), 1007);  // the default icon
  EXPECT_EQ(Int32At(inbox, 66), 2);
}

TEST_F(QuickEntryProgramTest, NoUserEndsWithItsMessage) {
  // The first case names a user in the wrong letter case, which must not match "Example" nor fall
  // back to the default Home. The second gives no argument and has no user marked as default.
  struct Case {
    const char* users;
    std::vector<std::string> args;
  } cases[] = {
      {"[USERS]\nLASTUSER=2\n1=Example\n2=Home\n[Home]\ndefault=1\n", {"example"}},
      {"[USERS]\nLASTUSER=1\n1=Example\n", {}},
  };
  for (const Case& c : cases) {
    Users(c.users);
    ASSERT_TRUE(process_.Start(folder_.File("planquick.exe"), c.args, folder_.path()));
    HWND box = WaitForDialogContaining(process_.id(), "No default Orvane user", 30000);
    ASSERT_NE(box, nullptr);
    PressDialogButton(box, IDOK);
    // A missing user is an ordinary end: once the box is dismissed the program still exits with 0.
    EXPECT_EQ(process_.WaitForExit(30000), 0);
  }
  EXPECT_FALSE(NameExists(folder_.File("Example\\Planner.ext")));
}

TEST_F(QuickEntryProgramTest, HeldInboxKeepsTheWindowWithAMessage) {
  std::string path = folder_.File("Example\\Anniver.ext");
  // Share mode 0 makes the tool's own open fail as long as this handle lives. CREATE_NEW leaves an
  // empty file, so the final size is that of one record.
  HANDLE held = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  HWND window = Start("annivquick.exe", "AnniverClass", {"Example"});
  ASSERT_NE(window, nullptr);
  Type(window, "Birthday");
  PostCommand(window, IDOK);
  // The message comes only after the tool has used up its tries, 100 with 10 ms between them, so
  // about a second at least.
  HWND box = WaitForDialogContaining(process_.id(), "could not be stored", 30000);
  ASSERT_NE(box, nullptr);
  // The file is released before the box is dismissed, so that the second OK finds it free.
  CloseHandle(held);
  PressDialogButton(box, IDOK);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(EditText(window), "Birthday");
  PostCommand(window, IDOK);
  ASSERT_EQ(process_.WaitForExit(30000), 0);
  // The failed tries left nothing behind: 270 bytes of block, then "Birthday" with its NUL, 9
  // bytes.
  EXPECT_EQ(ReadWholeFile(path).size(), 270u + 9);
}

// The quick-entry calendar's title is a light yellow band with a yellow upper third.
TEST_F(QuickEntryProgramTest, TheMiniCalendarHasItsYellowTitleBand) {
  HWND window = Start("annivquick.exe", "AnniverClass", {"Example"});
  ASSERT_NE(window, nullptr);
  PostCommand(window, IDC_ANNIV_DATE);
  HWND calendar = WaitForDialogContaining(process_.id(), "Mini Calendar", 20000);
  ASSERT_NE(calendar, nullptr);
  RECT prev, client;
  GetWindowRect(GetDlgItem(calendar, IDC_PICK_PREV), &prev);
  // Passing 2 points converts both corners of the rectangle from screen to calendar coordinates.
  MapWindowPoints(nullptr, calendar, reinterpret_cast<POINT*>(&prev), 2);
  GetClientRect(calendar, &client);
  bool yellow = false, lightYellow = false;
  PumpMessagesUntil(
      [&] {
        // Samples a strip one pixel wide and 60 high at the middle of the calendar, starting at
        // the lower edge of the previous-month button. It is read repeatedly because the other
        // process draws in its own time.
        std::vector<COLORREF> column = ShownPixels(
            calendar, {client.right / 2, prev.bottom, client.right / 2 + 1, prev.bottom + 60});
        yellow = std::count(column.begin(), column.end(), RGB(255, 255, 0)) > 0;
        lightYellow = std::count(column.begin(), column.end(), RGB(255, 255, 128)) > 0;
        return yellow && lightYellow;
      },
      5000);
  EXPECT_TRUE(yellow);
  EXPECT_TRUE(lightYellow);
  Shot(calendar, "annivquick_calendar");
  SendMessageA(calendar, WM_COMMAND, IDCANCEL, 0);
  PostCommand(window, IDCANCEL);
  EXPECT_EQ(process_.WaitForExit(30000), 0);
}

TEST_F(QuickEntryProgramTest, PlannerRefusesAnEndBeforeItsStart) {
  HWND window = Start("planquick.exe", "PlannerClass", {"Example"});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(WindowTitle(window), "Planner Project - Example");
  Type(window, "Move house");
  std::string today = WindowTitle(GetDlgItem(window, IDC_PLAN_FROM_TEXT));
  // Only the start moves to May; the end is still today, 15 April, so the order check must refuse
  // the pair.
  Calendar(window, IDC_PLAN_FROM, {IDC_PICK_NEXT, IDOK});  // start 15 May
  // The label changes only after the calendar has closed and the new date is kept, so OK is not
  // pressed before that.
  PumpMessagesUntil([&] { return WindowTitle(GetDlgItem(window, IDC_PLAN_FROM_TEXT)) != today; },
                    10000);
  PostCommand(window, IDOK);
  HWND box =
      WaitForDialogContaining(process_.id(), "Starting date should be an earlier date", 30000);
  ASSERT_NE(box, nullptr);
  PressDialogButton(box, IDOK);
  EXPECT_FALSE(NameExists(folder_.File("Example\\Planner.ext")));
  std::string end = WindowTitle(GetDlgItem(window, IDC_PLAN_TO_TEXT));
  // The refused entry is still open and its end still 15 April, so two steps forward give June,
  // after the start.
  Calendar(window, IDC_PLAN_TO, {IDC_PICK_NEXT, IDC_PICK_NEXT, IDOK});  // end 15 June
  PumpMessagesUntil([&] { return WindowTitle(GetDlgItem(window, IDC_PLAN_TO_TEXT)) != end; },
                    10000);
  Shot(window, "planquick");
  PostCommand(window, IDOK);
  ASSERT_EQ(process_.WaitForExit(30000), 0);
  std::string inbox = Inbox("Planner.ext");
  // The planner block takes 289 bytes; "Move house" and its NUL add 11.
  ASSERT_EQ(inbox.size(), 289u + 11);
  // The start's day, month and year are at 5, 9 and 13, the end's month at 21 and the text length
  // with its NUL at 85.
  EXPECT_EQ(Int32At(inbox, 5), 15);
  EXPECT_EQ(Int32At(inbox, 9), 5);
  EXPECT_EQ(Int32At(inbox, 13), 2003);
  EXPECT_EQ(Int32At(inbox, 21), 6);
  EXPECT_EQ(Int32At(inbox, 85), 11);
}

}  // namespace
