// The Home page's four day boxes and the calendar's preview pane on a copy of "Example" (15 April
// 2003 fills every box), inside the test process in the window tests' MDI host.
// Shots: home-day-lists.bmp, preview-pane.bmp in ORVANE_SHOT_DIR when set.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/home/home_dates.h"
#include "app/home/preview_entries.h"
#include "app/home/ui/home_day_lists.h"
#include "app/home/ui/home_page.h"
#include "app/home/ui/preview_pane.h"
#include "calendar/planner_options.h"
#include "platform/file_io.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/view_dates.h"
#include "shell/frame/tests/ui/mdi_test_host.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/expense_store.h"
#include "store/sections/planner_store.h"
#include "store/sections/tests/database_fixture.h"
#include "testsupport/ui/accessible_client.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Looks at presence alone, not at order or repeats, so a test has to clear the record before the
// step it checks.
bool Posted(const std::vector<int>& commands, int command) {
  return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// Reads the texts back through list box messages. LB_GETTEXT takes no buffer size, so an entry
// must fit into 1024 bytes together with its terminator.
std::vector<std::string> Entries(HWND list) {
  std::vector<std::string> entries;
  LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    char text[1024] = {};
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    entries.push_back(text);
  }
  return entries;
}

// Joins a database copy, a frame that records commands and a second MDI child class. The database
// is set up before the windows and taken down after them, since the Home lists and the preview
// pane show its records.
class HomeDayListsTest : public DatabaseTest {
 protected:
  HomeDayListsTest() : DatabaseTest("home-day-lists", JoinPath(TestProgramFolder(), "Example")) {}
  void SetUp() override {
    DatabaseTest::SetUp();
    HomeDate = CalendarDate = {15, 4, 2003};

    host_.Create(kSectionHome, 1000, 740, 990);
    frame_ = host_.frame;
    ASSERT_TRUE(frame_);
    WNDCLASSA wc = {};
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpfnWndProc = DefMDIChildProcA;
    wc.lpszClassName = "HomeListsOtherChild";
    // The class stays registered for the life of the process, so when several tests run in one
    // process the later calls fail and the class from the first is used. That is why the result is
    // not checked.
    RegisterClassA(&wc);
    host_.commands.clear();
  }
  void TearDown() override {
    host_.Destroy();
    DatabaseTest::TearDown();
  }
  HWND OpenHome() {
    // HomeDate has to be set before this call, since the lists are loaded for that date. The
    // recorded commands are cleared last, so that a test sees only those its own steps cause.
    OpenSection(kSectionHome);
    PumpMessagesUntilIdle();
    PumpMessagesUntil([] { return !Home().listsDirty; }, 5000);  // loaded on the lists' timer
    host_.commands.clear();
    return GetSectionWindowSlot(kSectionHome);
  }
  // A point of the page in the Home window's client coordinates.
  static LPARAM At(POINT page) { return MAKELPARAM(page.x + kHomePageLeft, page.y + kHomePageTop); }
  void Click(HWND window, POINT at) {
    // Sent messages run the window procedure at once, but a command the page posts in answer is
    // recorded only when the queue is pumped, hence the pump at the end.
    SendMessageA(window, WM_MOUSEMOVE, 0, At(at));
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, At(at));
    SendMessageA(window, WM_LBUTTONUP, 0, At(at));
    PumpMessagesUntilIdle();
  }
  // Stores timed appointments on a day, 20 minutes apart from 7:00.
  void AddAppointments(int day, int month, int year, int count) {
    CalendarDayList list;
    // A failed ASSERT leaves only this helper; the calling test goes on, with fewer appointments
    // stored than it asked for.
    ASSERT_GE(list.Init(year, month, day), 0);
    for (int i = 0; i < count; ++i) {
      AppointmentItem item = MakeEmptyItem(0);
      // Minutes since midnight become an hour from 0 to 11, a minute and a half of the day, 1
      // before noon and 2 from noon on. The first item, 420, gives 7, 0, 1; the sixteenth, 720,
      // gives 0, 0, 2; the twentieth, 800, gives 1, 20, 2.
      int minutes = 7 * 60 + 20 * i;
      item.start = {static_cast<std::int8_t>(minutes / 60 % 12),
                    static_cast<std::int8_t>(minutes % 60),
                    static_cast<std::int8_t>(minutes < 12 * 60 ? 1 : 2)};
      item.end = item.start;
      std::string text = "Meeting " + std::to_string(i + 1);
      std::snprintf(item.text, sizeof item.text, "%s", text.c_str());
      // The length passed along counts the terminating zero.
      ASSERT_EQ(list.AddItem(&item, text.c_str(), static_cast<std::int32_t>(text.size() + 1)), 1);
    }
  }

  MdiTestHost host_;
  HWND frame_ = nullptr;
};

TEST_F(HomeDayListsTest, TheExampleDayFillsEveryBox) {
  ASSERT_TRUE(OpenHome());
  const HomeDayLists& lists = HomeLists();
  ASSERT_EQ(lists.appointments.size(), 6u);
  EXPECT_STREQ(lists.appointments[0].text, "Gym") << "calendar order";
  EXPECT_EQ(lists.todos.size(), 4u);
  ASSERT_EQ(lists.anniversaries.size(), 1u);
  EXPECT_EQ(lists.anniversaries[0].record.icon, 1007) << "a birthday";
  EXPECT_EQ(lists.projects.size(), 2u);
  for (int list = 0; list < kHomeListCount; ++list) EXPECT_FALSE(lists.rows[list].rows.empty());
  // Paints what is still pending, so the shot shows the loaded lists.
  UpdateWindow(Home().window);
  SaveWindowShot(frame_, "home-day-lists");
}

TEST_F(HomeDayListsTest, TwentyFiveAppointmentsGiveTwentyRowsAndTheArrowGoesToTheCalendar) {
  AddAppointments(2, 5, 2003, 25);
  // Set before Home is opened, because opening loads the lists for this date.
  HomeDate = {2, 5, 2003};
  ASSERT_TRUE(OpenHome());
  // The list stops at 20 of the 25 stored and keeps the earliest ones, so its last entry is
  // "Meeting 20". The overflow flag tells that more exist and is what brings up the arrow clicked
  // below.
  EXPECT_EQ(HomeLists().appointments.size(), 20u);
  EXPECT_STREQ(HomeLists().appointments[19].text, "Meeting 20");
  ASSERT_TRUE(HomeLists().rows[kHomeCalendarList].overflow);
  UpdateWindow(Home().window);  // the arrow's place is set when it is drawn
  HomeRect arrow = Home().targets.Rect(kHotCalendarMore);
  ASSERT_NE(arrow, kNoHomeRect);
  Click(Home().window, {(arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2});
  EXPECT_TRUE(Posted(host_.commands, kSectionCalendar));
  // CalendarDate started at 15 April, so this shows that the click handed the Home date over
  // before the calendar opens.
  EXPECT_TRUE(IsSameDate(CalendarDate, {2, 5, 2003}));
}

TEST_F(HomeDayListsTest, AChangeElsewhereWaitsUntilHomeComesUp) {
  HWND home = OpenHome();
  ASSERT_TRUE(home);
  ASSERT_EQ(HomeLists().appointments.size(), 6u);
  MDICREATESTRUCTA create = {
      "HomeListsOtherChild", "Other", GetModuleHandleA(nullptr), 0, 0, 300, 200, WS_VISIBLE, 0};
  // Creating an MDI child also activates it, which takes Home out of the foreground. The check of
  // the active section below guards this, as the rest of the test would prove nothing with Home
  // still active.
  HWND other = reinterpret_cast<HWND>(
      SendMessageA(Shell().mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
  ASSERT_TRUE(other);
  PumpMessagesUntilIdle();
  ASSERT_NE(GetActiveSection(), kSectionHome);

  AddAppointments(15, 4, 2003, 1);  // 7:00, before the Gym
  RefreshHomeView(kSectionCalendar);
  // The lists must not be read again for a while: a fixed time, since no event marks that.
  PumpMessagesFor(300);
  EXPECT_TRUE(Home().listsDirty);
  EXPECT_EQ(HomeLists().appointments.size(), 6u) << "stale while another window is active";

  // Activating Home is the only step between the stale and the fresh lists: the count goes from 6
  // to 7, and the new 7:00 entry stands in front.
  SendMessageA(Shell().mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(home), 0);
  PumpMessagesUntil([] { return !Home().listsDirty; }, 5000);
  EXPECT_FALSE(Home().listsDirty);
  ASSERT_EQ(HomeLists().appointments.size(), 7u);
  EXPECT_STREQ(HomeLists().appointments[0].text, "Meeting 1");
}

TEST_F(HomeDayListsTest, AReloadEndsAPressOnARow) {
  ASSERT_TRUE(OpenHome());
  HWND home = Home().window;
  const HomeRect& row = HomeLists().rows[kHomeTodoList].rows.at(0);
  // The point is worked out now and kept as a copy, because the reload further down rebuilds the
  // lists and the row reference should not be used after it.
  POINT at = {(row.left + row.right) / 2, (row.top + row.bottom) / 2};
  SendMessageA(home, WM_MOUSEMOVE, 0, At(at));
  EXPECT_EQ(HomeLists().hotList, kHomeTodoList) << "the row under the mouse is hot";
  SendMessageA(home, WM_LBUTTONDOWN, MK_LBUTTON, At(at));
  EXPECT_EQ(GetCapture(), home);
  // Marks the lists as out of date by hand and reloads them directly, so that the reload falls in
  // the middle of the press and does not wait for the timer.
  Home().listsDirty = true;
  EXPECT_EQ(ReloadHomeLists(true), 1);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(HomeLists().pressedList, -1);
  // Takes page coordinates, unlike the window messages above, whose points At() shifts by the
  // page's margin.
  EXPECT_EQ(ReleaseHomeRow(at.x, at.y), 0) << "the release after a reload opens nothing";
}

TEST_F(HomeDayListsTest, ANewAppointmentFromHomeLeavesTheCalendarDateAndThePreviewAsTheyWere) {
  ASSERT_TRUE(OpenHome());
  // The Home date and the calendar date differ on purpose, so that a mix-up of the two would show
  // in the checks at the end.
  HomeDate = {2, 5, 2003};
  SetModuleDate(kSectionCalendar, 20, 4, 2003);
  // The appointment dialog opens on the Home date; cancelled, it stores nothing.
  ModalDialogDriver cancel([](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  EditHomeAppointment(nullptr);
  EXPECT_TRUE(cancel.handled());
  EXPECT_TRUE(IsSameDate(CalendarDate, {20, 4, 2003}));
  // The record set is checked as well as the date, because it could still stand on the Home day,
  // 2, after the dialog while CalendarDate reads 20.
  EXPECT_EQ(CalendarRecordSet().Day(), 20);
}

// Every picture of the boxes and the pane, and names that differ from a neighbour by "_"
// against a letter, load by their names.
TEST(HomePicturesTest, EveryPictureLoadsByItsName) {
  std::vector<std::uint8_t> bytes;
  for (const char* name : {"IDR_REMINDER_ARR", "_back1", "_back4", "preview_up.bmp",
                           "preview_down2.bmp", "TODO_PAL.BMP", "TODOCUSTOM.BMP", "IDR_TODO_END"}) {
    EXPECT_TRUE(ReadResourceBytes("DIBITMAP", name, &bytes)) << name;
  }
  for (int icon = 1001; icon <= 1007; ++icon) {
    // Resource numbers run against the icon numbers: 1001 is picture 3006 and 1007 is picture
    // 3000.
    EXPECT_TRUE(ReadResourceBytes("DIBITMAP", MAKEINTRESOURCEA(3006 - (icon - 1001)), &bytes));
  }
  // Shows that a missing name does fail, without which the successes above would say little.
  EXPECT_FALSE(ReadResourceBytes("DIBITMAP", "NO_SUCH_PICTURE", &bytes));
}

// Adds a preview pane to the parent fixture's frame. The tabs are initialized before the pane is
// created, and at the end the pane goes first, then the brushes, then the frame and the database.
class PreviewPaneTest : public HomeDayListsTest {
 protected:
  void SetUp() override {
    HomeDayListsTest::SetUp();
    InitPreviewTabs();
    pane_ = CreatePreviewPane(frame_);
    ASSERT_TRUE(pane_);
    MoveWindow(pane_, 10, 10, 600, 130, TRUE);
    PumpMessagesUntilIdle();
  }
  void TearDown() override {
    // A test may have destroyed the pane itself and set the handle to null.
    if (pane_) DestroyWindow(pane_);
    DeletePreviewBrushes();
    HomeDayListsTest::TearDown();
  }
  HWND List(int id) { return GetDlgItem(pane_, id); }
  void ShowDate(int day, int month, int year) {
    // The date must be set before the refresh, which fills the lists for the calendar's current
    // day. After -1 the tests find all four lists filled anew, not just one.
    SetModuleDate(kSectionCalendar, day, month, year);
    RefreshPreviewLists(-1);
  }
  HWND pane_ = nullptr;
};

TEST_F(PreviewPaneTest, ListsOfTheDayWithTheirKeys) {
  ShowDate(11, 4, 2003);
  std::vector<std::string> todos = Entries(List(kPreviewTodoList));
  ASSERT_FALSE(todos.empty());
  auto done = std::find_if(todos.begin(), todos.end(), [](const std::string& e) {
    return e.find("Slides for the conference talk") != std::string::npos;
  });
  // Fatal, since the next line dereferences the iterator and must not do so at the end of the
  // list.
  ASSERT_NE(done, todos.end());
  // A finished to-do is told apart by the priority in its entry, which is a value of its own.
  EXPECT_EQ(ParseTodoPreviewEntry(*done).priority, kPreviewCompletedPriority);

  ShowDate(15, 4, 2003);
  EXPECT_EQ(Entries(List(kPreviewTodoList)).size(), 4u);
  std::vector<std::string> anniversaries = Entries(List(kPreviewAnniversaryList));
  ASSERT_EQ(anniversaries.size(), 1u);
  EXPECT_NE(anniversaries[0].find("Claire's birthday"), std::string::npos);
  EXPECT_EQ(Entries(List(kPreviewPlannerList)).size(), 2u);
  std::vector<std::string> expenses = Entries(List(kPreviewExpensesList));
  ASSERT_EQ(expenses.size(), 1u);
  EXPECT_NE(expenses[0].find(" Taxi"), std::string::npos);
  UpdateWindow(pane_);
  PumpMessagesUntilIdle();
  SaveWindowShot(frame_, "preview-pane");
}

TEST_F(PreviewPaneTest, AProjectWithoutTextShowsItsKeyName) {
  PlannerProjectRecord record = {};
  record.key = 2;
  // Start and end are the same day, so the project shows on 20 July alone.
  record.startDay = record.endDay = 20;
  record.startMonth = record.endMonth = 7;
  record.startYear = record.endYear = 2003;
  record.linkField = -1;
  record.row = 1;
  std::int32_t position = -1;
  // A length of 1 is the terminating zero of an empty text. The call also reports the project's
  // position, which the expected entry starts with.
  ASSERT_EQ(InsertPlannerProject(&record, "", 1, &position), 1);
  ShowDate(20, 7, 2003);  // no other project runs then
  std::vector<std::string> projects = Entries(List(kPreviewPlannerList));
  ASSERT_EQ(projects.size(), 1u);
  char key[kPlannerKeyNameSize] = {};
  ASSERT_EQ(GetPlannerKeyName(2, key), 1);
  EXPECT_EQ(projects[0], std::to_string(position) + " " + key);
}

TEST_F(PreviewPaneTest, AStoreWriteFromOutsideAnyViewRefillsTheOpenPane) {
  ShowDate(15, 4, 2003);
  ASSERT_EQ(Entries(List(kPreviewPlannerList)).size(), 2u);
  ASSERT_EQ(Entries(List(kPreviewAnniversaryList)).size(), 1u);
  PlannerProjectRecord project = {};
  project.key = 1;
  project.startDay = 14, project.startMonth = 4, project.startYear = 2003;
  project.endDay = 16, project.endMonth = 4, project.endYear = 2003;
  project.linkField = -1;
  project.row = 3;
  AnniversaryRecord anniversary{0, 4, 15, 1001};
  {
    // Holds back the change notices until the closing brace destroys it. The pane then refills
    // within that destructor, which is why the lists are read right after the block without
    // pumping messages.
    StoreChangeBatch batch;  // as an import writes
    ASSERT_EQ(InsertPlannerProject(&project, "Audit week", 11, nullptr), 1);
    ASSERT_EQ(InsertAnniversary(&anniversary, "Founding day", 13), 1);
    EXPECT_EQ(Entries(List(kPreviewPlannerList)).size(), 2u) << "nothing redrawn mid-batch";
  }
  // The new project runs from 14 to 16 April and so covers the day shown, taking the count from 2
  // to 3.
  std::vector<std::string> projects = Entries(List(kPreviewPlannerList));
  EXPECT_EQ(projects.size(), 3u);
  EXPECT_TRUE(std::any_of(projects.begin(), projects.end(), [](const std::string& e) {
    return e.find("Audit week") != std::string::npos;
  }));
  EXPECT_EQ(Entries(List(kPreviewAnniversaryList)).size(), 2u);
  // Insertion filled in the record's id, which names the project to delete. Outside a batch the
  // pane refills before the call returns.
  ASSERT_EQ(DeletePlannerProject(project.id), 1);
  EXPECT_EQ(Entries(List(kPreviewPlannerList)).size(), 2u);
  DestroyWindow(pane_);
  // Keeps TearDown from destroying the window a second time.
  pane_ = nullptr;
  ASSERT_EQ(InsertPlannerProject(&project, "After closing", 14, nullptr), 1);  // nobody listens
}

// The enlarge button is drawn by the pane and takes the mouse and the space bar as the button
// control did: pressed while held over it, clicked when let go there (the pane then asks its
// parent to enlarge it); accessibility clients see a push button pressed by its default action.
TEST_F(PreviewPaneTest, TheDrawnEnlargeButtonClicksAsAButtonControl) {
  RECT client;
  GetClientRect(pane_, &client);
  const HomeRect& b =
      LayOutPreviewPane({client.left, client.top, client.right, client.bottom}).button;
  const RECT button = {b.left, b.top, b.right, b.bottom};
  auto at = [&button](int dx) {
    return MAKELPARAM((button.left + button.right) / 2 + dx, (button.top + button.bottom) / 2);
  };
  // Paints at once whatever is pending, then copies the button's pixels row by row. Two results
  // are equal only if the button looks the same in every pixel, so a press can be seen without
  // knowing its colours.
  auto look = [this, &button] {
    RedrawWindow(pane_, nullptr, nullptr, RDW_UPDATENOW);
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(pane_);
    for (int y = button.top; y < button.bottom; ++y)
      for (int x = button.left; x < button.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    ReleaseDC(pane_, dc);
    return pixels;
  };
  const std::vector<COLORREF> raised = look();
  struct Case {
    const char* what;
    int upDx;  // where the mouse comes up, from the button's middle
    bool clicks;
  } const cases[] = {{"a click", 0, true}, {"left before coming up", -80, false}};
  // Both cases press in the middle of the button. The second lets go 80 pixels to the left,
  // outside it: capture ends and the button is raised again, but no command follows. Clearing the
  // record each time keeps the first case's command out of the second.
  for (const Case& c : cases) {
    host_.commands.clear();
    SendMessageA(pane_, WM_LBUTTONDOWN, MK_LBUTTON, at(0));
    EXPECT_EQ(GetCapture(), pane_) << c.what;
    EXPECT_NE(look(), raised) << c.what << ": pressed";
    SendMessageA(pane_, WM_MOUSEMOVE, MK_LBUTTON, at(c.upDx));
    SendMessageA(pane_, WM_LBUTTONUP, 0, at(c.upDx));
    EXPECT_EQ(GetCapture(), nullptr) << c.what;
    EXPECT_EQ(look(), raised) << c.what << ": raised again";
    PumpMessagesUntilIdle();
    EXPECT_EQ(Posted(host_.commands, kPreviewEnlargeCommand), c.clicks) << c.what;
  }
  // The space bar presses it again while the pane keeps the focus from the click.
  SendMessageA(pane_, WM_LBUTTONDOWN, MK_LBUTTON, at(0));
  SendMessageA(pane_, WM_LBUTTONUP, 0, at(0));
  EXPECT_EQ(GetFocus(), pane_);
  PumpMessagesUntilIdle();
  // Cleared only after the pump, so that the command of the click that gave the focus is not taken
  // for the space bar's.
  host_.commands.clear();
  SendMessageA(pane_, WM_KEYDOWN, VK_SPACE, 0);
  SendMessageA(pane_, WM_KEYUP, VK_SPACE, 0);
  PumpMessagesUntilIdle();
  EXPECT_TRUE(Posted(host_.commands, kPreviewEnlargeCommand)) << "the space bar";

  IAccessible* pane = AccessibleClient(pane_);
  ASSERT_NE(pane, nullptr);
  long count = 0;
  ASSERT_EQ(pane->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, kPreviewColumnCount + 1) << "the four lists, then the button";
  // Child numbers start at 1, so the count is also the number of the last child, the button.
  const AccessibleChild seen = DescribeAccessibleChild(pane, count);
  EXPECT_EQ(seen.role, ROLE_SYSTEM_PUSHBUTTON);
  EXPECT_EQ(seen.name, ".");
  RECT place = button;
  // Accessible places are in screen coordinates, so the button's rectangle is moved there first,
  // its two corners passed as two points.
  MapWindowPoints(pane_, nullptr, reinterpret_cast<POINT*>(&place), 2);
  EXPECT_TRUE(EqualRect(&seen.place, &place));
  host_.commands.clear();
  EXPECT_EQ(pane->accDoDefaultAction(AccessibleChildId(count)), S_OK);
  PumpMessagesUntilIdle();
  EXPECT_TRUE(Posted(host_.commands, kPreviewEnlargeCommand)) << "the default action";
  // The test owns a reference to the accessible object and has to give it back.
  pane->Release();
}

TEST_F(PreviewPaneTest, AWidthOf400GivesColumnsOf101) {
  // The borders are added so that the client area comes out 400 wide; the fatal check below
  // confirms it before any column is measured.
  MoveWindow(pane_, 0, 0, 400 + 2 * GetSystemMetrics(SM_CXEDGE) + 2 * GetSystemMetrics(SM_CXBORDER),
             120, TRUE);
  RECT client;
  GetClientRect(pane_, &client);
  ASSERT_EQ(client.right, 400);
  const int columnOf[] = {kPreviewTodoList, kPreviewAnniversaryList, kPreviewPlannerList,
                          kPreviewExpensesList};
  for (int i = 0; i < 4; ++i) {
    RECT r;
    GetWindowRect(List(columnOf[i]), &r);
    MapWindowPoints(nullptr, pane_, reinterpret_cast<POINT*>(&r), 2);
    // Columns are 100 wide with one pixel between them, so they start at 0, 101, 202 and 303.
    EXPECT_EQ(r.left, i * 101) << columnOf[i];
    EXPECT_EQ(r.right - r.left, 100) << columnOf[i];
    EXPECT_EQ(r.top, 16);
  }
}

TEST_F(PreviewPaneTest, AnExpenseEditedFromItsEntryRefreshesOnlyTheExpenses) {
  ShowDate(15, 4, 2003);
  HWND todo = List(kPreviewTodoList);
  HWND expenses = List(kPreviewExpensesList);
  // The markers exist only in the list boxes and not in the store, so a refill wipes them. The
  // expenses go from 2 entries back to 1, while the to-do list keeps its 4 and the marker.
  SendMessageA(todo, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("1 1 marker"));
  SendMessageA(expenses, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("1 marker"));
  ASSERT_EQ(Entries(expenses).size(), 2u);
  // Has to be in place before the click: the dialog opens and closes while the mouse messages are
  // being sent, so all is done when the last send returns.
  ModalDialogDriver driver([](HWND dialog) { PressDialogButton(dialog, IDOK); });
  RECT item;
  SendMessageA(expenses, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
  LPARAM at = MAKELPARAM(item.left + 20, (item.top + item.bottom) / 2);
  SendMessageA(expenses, WM_MOUSEMOVE, 0, at);
  EXPECT_EQ(SendMessageA(expenses, LB_GETCURSEL, 0, 0), 0) << "hover selects";
  SendMessageA(expenses, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(expenses, WM_LBUTTONUP, 0, at);
  EXPECT_TRUE(driver.handled());
  EXPECT_EQ(Entries(expenses).size(), 1u) << "the expenses refilled";
  EXPECT_EQ(Entries(todo).size(), 5u) << "the to-do list left alone";
}

}  // namespace
