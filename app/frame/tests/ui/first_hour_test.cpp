// Orvane95 on a copy of the sample database, as a new user meets it: the sample notice in front
// of the frame, a side bar that shows each section's own page with nothing left of the page
// before it, the first section drawn whole, a deleted contact or note taken back from the
// recycle bin, and appointments read from a text file.
#include <windows.h>
// (after windows.h)
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "address/ui/address_window_ids.h"
#include "app/frame/tests/ui/orvane95_program.h"
#include "exchange/ui/exchange_ids.h"
#include "links/ui/bin_dialog_ids.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "sections/ui/notes_ids.h"
#include "shell/common/command_ids.h"
#include "store/engine/section_codes.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Lets the program handle what is queued and paint. Another process's drawing reaches the
// screen when that process next waits for messages, and neither that nor its posted queue
// running dry can be seen from here: a fixed while between two round trips through its queue.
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

// The side bar's controls of the Home and address pages, which no other section's page shows.
constexpr int kOtherPagesControls[] = {24, 25, 15, 160};

// Whether the side bar shows the section's page: those controls, or for none given, a page of
// the section's own (none for the reports and the links).
bool ShowsPage(HWND sideBar, int section, const std::multiset<int>& controls) {
  const std::multiset<int> shown = VisibleSidebarControls(sideBar);
  if (section == kSectionReports || section == kSectionLinks) return shown.empty();
  if (!controls.empty()) return shown == controls;
  for (int id : kOtherPagesControls)
    if (shown.count(id)) return false;
  return !shown.empty();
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
      WaitForDialogContaining(install_.process().id(), "Tuesday, April 15, 2003", kProgramWaitMs);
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
  if (HWND notice = WaitForDialogContaining(install_.process().id(), "2003", kProgramWaitMs))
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
    // The sample's 08:00 appointment rings from 07:50 of the real clock on: its "Alarm!" box
    // takes the focus, and the section switch behind it never reaches the side bar; once the
    // wait closed the box, the switch is made again.
    int alarms = AlarmBoxesClosed();
    PostCommand(frame, step.section);
    WaitForProcessState(
        install_.process().id(),
        [&] {
          if (AlarmBoxesClosed() != alarms) {
            alarms = AlarmBoxesClosed();
            PostCommand(frame, step.section);
          }
          return ShowsPage(sideBar, step.section, step.controls);
        },
        kProgramWaitMs);
    Settle(frame, 1500);  // the section's window is made and filled
    SaveWindowShot(sideBar, "first_hour_sidebar_shown_" + std::to_string(step.section));
    std::multiset<int> shown = VisibleSidebarControls(sideBar);
    if (step.section == kSectionReports || step.section == kSectionLinks) {
      EXPECT_TRUE(shown.empty());
    } else if (!step.controls.empty()) {
      EXPECT_EQ(shown, step.controls);
    } else {
      // A page of the section's own: nothing of the Home or address-only controls stays.
      for (int id : kOtherPagesControls) EXPECT_EQ(shown.count(id), 0u) << id;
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

// The section the settings name as the first one is drawn whole once the program is up: the
// day view's time-slot column with its scroll bar, the address book with its History
// buttons.
TEST_F(FirstHourTest, TheFirstSectionShownIsDrawnWhole) {
  struct Case {
    int section;
    const char* windowClass;  // the window the user sees drawn
  } const cases[] = {{kSectionCalendar, "TimeTrackLstbox"}, {kSectionAddressBook, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    std::string settings = install_.DatabasePath("user.mli");
    WriteProfileInt(settings, "LastSection", "Section", c.section);
    WriteProfileInt(settings, "LastSection", "DefaultView", 0);
    HWND frame = install_.StartAndWaitForFrame();
    ASSERT_NE(frame, nullptr);
    if (HWND notice = WaitForDialogContaining(install_.process().id(), "2003", kProgramWaitMs))
      PostMessageA(notice, WM_COMMAND, IDOK, 0);
    Settle(frame, 1500);
    DismissAlarmBoxes(install_.process().id());
    Settle(frame);
    HWND section = ActiveSectionWindow(frame);
    ASSERT_NE(section, nullptr);
    HWND shown = c.windowClass ? FindDescendant(section, c.windowClass) : section;
    ASSERT_NE(shown, nullptr);
    SaveWindowShot(section, "first_hour_first_section_" + std::to_string(c.section));
    EXPECT_EQ(PixelsUnlikeAFullRepaint(frame, shown), 0);
    EXPECT_EQ(install_.CloseAndWait(frame), 0);
  }
}

// Presses a button of a window of the program as a click would.
void Press(HWND window, int id) {
  PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

// Takes the bin's newest entry back (the one the dialog selects) and closes the bin. A round
// trip through the program's queue can come back before a posted command is handled (sent
// messages go first): the close, posted after the Undo, tells by the bin's end that both were.
void UndoNewestDelete(HWND frame, DWORD processId) {
  PostCommand(frame, IDM_RECYCLE_BIN);
  HWND bin = WaitForDialogContaining(processId, "Maximum number of Bin items", kProgramWaitMs);
  ASSERT_NE(bin, nullptr);
  Press(bin, IDC_BIN_UNDO);
  PostMessageA(bin, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitForProcessState(
      processId, [&] { return !IsWindow(bin); }, kProgramWaitMs));
  Settle(frame);
}

// Deletes what the view has selected, answering its question with Yes; returns once the box
// is gone and the view shows the change (a loaded machine may take longer than the settling).
void DeleteSelected(HWND frame, HWND view, int button, LPARAM from, const char* question,
                    DWORD processId, const std::function<bool()>& deleted) {
  PostMessageA(view, WM_COMMAND, button, from);
  HWND box = WaitForDialogContaining(processId, question, kProgramWaitMs);
  ASSERT_NE(box, nullptr);
  PostMessageA(box, WM_COMMAND, IDYES, 0);
  ASSERT_TRUE(WaitForProcessState(
      processId, [&] { return !IsWindow(box) && deleted(); }, kProgramWaitMs));
  Settle(frame);
}

// A deleted contact or note taken back from the recycle bin is the one selected in its view.
TEST_F(FirstHourTest, AnItemTakenBackFromTheBinIsSelectedInItsView) {
  HWND frame = install_.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  const DWORD id = install_.process().id();
  if (HWND notice = WaitForDialogContaining(id, "2003", kProgramWaitMs))
    PostMessageA(notice, WM_COMMAND, IDOK, 0);
  Settle(frame, 1500);
  DismissAlarmBoxes(id);

  // The contact is found through the search box, which then empties; selecting it writes its
  // name there.
  PostCommand(frame, kSectionAddressBook);
  Settle(frame);
  HWND book = ActiveSectionWindow(frame);
  ASSERT_NE(book, nullptr);
  HWND search = GetDlgItem(book, IDC_ADDRESS_SEARCH_BOX);
  SendMessageTimeoutA(search, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Rossi, Maria"), SMTO_BLOCK,
                      5000, nullptr);
  Press(book, IDC_ADDRESS_SEARCH_BUTTON);
  Settle(frame);
  ASSERT_TRUE(IsWindowEnabled(GetDlgItem(book, IDC_ADDRESS_DELETE)));
  DeleteSelected(frame, book, IDC_ADDRESS_DELETE, 0, "delete this Address Book record", id,
                 [&] { return !IsWindowEnabled(GetDlgItem(book, IDC_ADDRESS_DELETE)); });
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(book, IDC_ADDRESS_DELETE)));
  UndoNewestDelete(frame, id);
  EXPECT_EQ(ActiveSectionWindow(frame), book);
  EXPECT_EQ(ReadWindowText(search), "Rossi, Maria");
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(book, IDC_ADDRESS_DELETE)));
  SaveWindowShot(book, "first_hour_contact_taken_back");

  // The notes view shows the selected note's title above its text.
  PostCommand(frame, kSectionNotes);
  Settle(frame);
  HWND notes = ActiveSectionWindow(frame);
  ASSERT_NE(notes, nullptr);
  // A key pressed before the view has its notes selects nothing: pressed again until one is.
  // Each press is given two seconds to be handled before the next, and the title is read once
  // it holds still: a press handled late would move the selection to the next note after it.
  HWND title = GetDlgItem(notes, IDC_NOTE_TITLE);
  auto titleShown = [&] { return !ReadWindowText(title).empty(); };
  for (DWORD start = GetTickCount(); !titleShown() && GetTickCount() - start < kProgramWaitMs;) {
    PostMessageA(notes, WM_KEYDOWN, VK_DOWN, 0);
    WaitForProcessState(id, titleShown, 2000);
  }
  std::string deleted = ReadWindowText(title);
  for (std::string before; before != deleted;) {
    before = deleted;
    Settle(frame);
    deleted = ReadWindowText(title);
  }
  ASSERT_NE(deleted, "");
  DeleteSelected(frame, notes, IDC_NOTE_DELETE, 0, "delete this note", id,
                 [&] { return ReadWindowText(title).empty(); });
  EXPECT_EQ(ReadWindowText(title), "");
  UndoNewestDelete(frame, id);
  // The view selects the note it got back once the bin's work has reached it, which a loaded
  // machine may take longer than the settling time.
  WaitForProcessState(
      id, [&] { return ReadWindowText(title) == deleted; }, kProgramWaitMs);
  EXPECT_EQ(ReadWindowText(title), deleted);
  SaveWindowShot(notes, "first_hour_note_taken_back");
  EXPECT_EQ(install_.CloseAndWait(frame), 0);
}

// The wizard's page shown now.
HWND CurrentPage(HWND sheet) {
  DWORD_PTR page = 0;
  SendMessageTimeoutA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0, SMTO_BLOCK, 5000, &page);
  return reinterpret_cast<HWND>(page);
}

// Presses the wizard's Next (or Finish) and waits for the page to change or the sheet to go.
void PressWizardButton(HWND frame, HWND sheet, int button) {
  // The sample's alarm may ring while the wizard is open; its box would hold the sheet (the
  // wait closes it).
  DWORD processId = 0;
  GetWindowThreadProcessId(sheet, &processId);
  DismissAlarmBoxes(processId);
  HWND before = CurrentPage(sheet);
  PostMessageA(sheet, PSM_PRESSBUTTON, button, 0);
  // Finish stays on its page while the sheet tells what it did.
  if (button != PSBTN_FINISH)
    WaitForProcessState(
        processId, [&] { return !IsWindow(sheet) || CurrentPage(sheet) != before; },
        kProgramWaitMs);
  Settle(frame, 200);
}

// Appointments read from a text file mark their days in the side bar's month at once, and the
// day view's time-slot column is drawn again behind the closed wizard (it stayed white).
TEST_F(FirstHourTest, ImportedAppointmentsMarkTheirDaysAndLeaveTheDayViewDrawn) {
  const std::string file = install_.DatabasePath("two appointments.csv");
  const std::string text =
      "Date,Start Time,End Time,Alarm Info,Alarm Lead-time,All day event,Description\r\n"
      "4/23/2003,10:00 am,11:00 am,,,,Imported one\r\n"
      "4/29/2003,02:00 pm,03:00 pm,,,,Imported two\r\n";
  FileHandle out = CreateNewFile(file);
  ASSERT_NE(out, kNoFile);
  ASSERT_EQ(WriteFileBytes(out, text.data(), static_cast<std::int32_t>(text.size())),
            static_cast<std::int32_t>(text.size()));
  CloseFile(out);
  HWND frame = install_.StartAndWaitForFrame({"sync:Example"});
  ASSERT_NE(frame, nullptr);
  const DWORD id = install_.process().id();
  if (HWND notice = WaitForDialogContaining(id, "2003", kProgramWaitMs))
    PostMessageA(notice, WM_COMMAND, IDOK, 0);
  Settle(frame, 1500);
  DismissAlarmBoxes(id);
  PostCommand(frame, kSectionCalendar);
  Settle(frame, 1500);
  HWND month =
      FindDescendant(FindWindowExA(frame, nullptr, "SpeedClass", nullptr), "CallendarClass");
  ASSERT_NE(month, nullptr);
  const std::vector<std::uint32_t> before = ClientPixels(month);

  PostCommand(frame, IDM_IMPORT_TEXT);
  HWND sheet = WaitForDialogContaining(id, "Text Import Wizard", kProgramWaitMs);
  ASSERT_NE(sheet, nullptr);
  SendMessageTimeoutA(GetDlgItem(CurrentPage(sheet), IDC_EXPORT_CALENDAR), BM_CLICK, 0, 0,
                      SMTO_BLOCK, 5000, nullptr);
  PressWizardButton(frame, sheet, PSBTN_NEXT);
  SendMessageTimeoutA(GetDlgItem(CurrentPage(sheet), IDC_FILE_NAME), WM_SETTEXT, 0,
                      reinterpret_cast<LPARAM>(file.c_str()), SMTO_BLOCK, 5000, nullptr);
  for (int page = 0; page < 3; ++page) PressWizardButton(frame, sheet, PSBTN_NEXT);
  PressWizardButton(frame, sheet, PSBTN_FINISH);
  // An alarm box that rings meanwhile is closed by the wait, or the sheet would wait behind it.
  HWND done = WaitForDialogContaining(id, "2 records imported.", kProgramWaitMs);
  ASSERT_NE(done, nullptr) << DescribeProcessWindows(id);
  PostMessageA(done, WM_COMMAND, IDOK, 0);
  Settle(frame, 1000);
  // The sample's alarm may ring again once the frame is active; its box is not what is looked at.
  DismissAlarmBoxes(id);
  Settle(frame);

  SaveWindowShot(ActiveSectionWindow(frame), "first_hour_after_import");
  EXPECT_NE(ClientPixels(month), before);
  EXPECT_EQ(PixelsUnlikeAFullRepaint(frame, month), 0);
  HWND column = FindDescendant(ActiveSectionWindow(frame), "TimeTrackLstbox");
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(PixelsUnlikeAFullRepaint(frame, column), 0);
  EXPECT_EQ(install_.CloseAndWait(frame), 0);
}

}  // namespace
