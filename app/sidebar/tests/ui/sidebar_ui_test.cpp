// The side bar in the test process: its pages switched with command 402 as the section windows
// do, the commands its controls send to the frame, the basket and record drags, and its looks
// (saved as NAME.bmp in ORVANE_SHOT_DIR when that is set).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/home/ui/home_style_combo.h"
#include "app/sidebar/mini_calendar.h"
#include "app/sidebar/ui/sidebar.h"
#include "app/sidebar/ui/sidebar_ids.h"
#include "app/sidebar/ui/sidebar_state.h"
#include "links/recycle_bin.h"
#include "platform/file_io.h"
#include "shell/common/command_ids.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/sections/tests/database_fixture.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Tall enough that the basket is placed from the bottom: 480 - 73 - 15 = 392, clear of the
// minimums for short bars.
constexpr int kSideBarHeight = 480;

// The frame: records the commands the side bar sends it (with the text of 7155).
struct FrameWindow {
  // Window procedures get no test object, so what they record is static and SetUp has to empty it
  // for each test.
  static inline std::vector<std::pair<int, LPARAM>> commands;
  static inline std::string categoryText;
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
      commands.push_back({LOWORD(wParam), lParam});
      if (LOWORD(wParam) == IDM_TODO_CATEGORY_FILTER) {
        // Copied at once, because the pointer belongs to the sender and need not stay valid after
        // the message returns.
        categoryText = reinterpret_cast<const char*>(lParam);
      }
      return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }
};

// A section window that records the commands a drop sends it.
struct SourceWindow {
  // Keeps the whole wParam, unlike the frame's list, which keeps the command id from its low word.
  static inline std::vector<std::pair<WPARAM, LPARAM>> commands;
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) commands.push_back({wParam, lParam});
    return DefWindowProcA(window, message, wParam, lParam);
  }
};

// Called again for each test. Registering a class that already exists fails, and the result is
// ignored since the first registration serves all tests.
void Register(const char* name, WNDPROC procedure) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

// The side bar on a frame, on a copy of "Example" shown as of 15 April 2003.
class SidebarTest : public DatabaseTest {
 protected:
  SidebarTest() : DatabaseTest("sidebar-ui", JoinPath(TestProgramFolder(), "Example")) {}
  // The frame comes before the bar, which is its child, and both are entered in Shell(), as the
  // code under test finds them there. The database is opened first, because the bar's calendar
  // marks days from it.
  void SetUp() override {
    DatabaseTest::SetUp();
    Register("SidebarTestFrame", FrameWindow::Proc);
    Register("SidebarTestSource", SourceWindow::Proc);
    Register("SpeedClass", SideBarWndProc);
    frame_ = CreateWindowA("SidebarTestFrame", "frame", WS_POPUP | WS_VISIBLE, 0, 0, 300,
                           kSideBarHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    source_ = CreateWindowA("SidebarTestSource", "source", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
    Shell().frame = frame_;
    bar_ = CreateWindowA("SpeedClass", "", WS_CHILD | WS_VISIBLE, 150, 0, 117, kSideBarHeight,
                         frame_, nullptr, GetModuleHandleA(nullptr), nullptr);
    Shell().sideBar = bar_;
    PumpMessagesUntilIdle();
    // Building the windows can already send commands. Emptying both lists last leaves each test
    // with just the commands it causes.
    FrameWindow::commands.clear();
    SourceWindow::commands.clear();
  }
  // The windows go before the database is closed, and the handles in Shell() are cleared so that
  // nothing later uses a destroyed window.
  void TearDown() override {
    DestroyWindow(bar_);
    DestroyWindow(frame_);
    DestroyWindow(source_);
    Shell().frame = nullptr;
    Shell().sideBar = nullptr;
    DatabaseTest::TearDown();
  }

  // Switches as the section windows do, then paints at once. Tests that look at the pending
  // repaint send the command themselves, since this would use it up.
  void Switch(int code) {
    SendMessageA(bar_, WM_COMMAND, IDM_SIDE_BAR_SWITCH, code);
    UpdateWindow(bar_);
    PumpMessagesUntilIdle();
  }
  // A control's notification, as the control would send it.
  void Notify(int id, int code, SidebarControl control) {
    // Packs the id and the notification code into wParam and the control's handle into lParam, as
    // Windows does for a control's own notification.
    SendMessageA(bar_, WM_COMMAND, MAKEWPARAM(id, code),
                 reinterpret_cast<LPARAM>(SidebarControlWindow(control)));
  }
  // LB_SETCURSEL does not raise LBN_SELCHANGE by itself, so the notification of a user's choice
  // has to follow by hand.
  void SelectAndNotify(SidebarControl control, int id, int item) {
    SendMessageA(SidebarControlWindow(control), LB_SETCURSEL, static_cast<WPARAM>(item), 0);
    Notify(id, LBN_SELCHANGE, control);
  }
  std::vector<int> FrameCommandIds() const {
    std::vector<int> ids;
    for (const auto& command : FrameWindow::commands) ids.push_back(command.first);
    return ids;
  }
  bool Shown(SidebarControl control) const {
    // True only if the parents are visible as well: while the frame is hidden each control counts
    // as not shown.
    return IsWindowVisible(SidebarControlWindow(control)) != FALSE;
  }
  // FALSE asks without erasing the background, so the question itself does not paint.
  bool HasUpdate() const { return GetUpdateRect(bar_, nullptr, FALSE) != FALSE; }
  bool NeedsPaintAt(int x, int y) const {
    // GetUpdateRgn fills a region that must already exist, hence the empty one made first. The
    // point is in the bar's client coordinates.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(bar_, region, FALSE);
    bool inside = PtInRegion(region, x, y) != FALSE;
    DeleteObject(region);
    return inside;
  }
  // Whether a colour appears in the rectangle of a window's client area.
  static bool HasColor(HWND window, RECT rect, COLORREF color) {
    // Looks for an exact colour and stops at the first hit. The right and bottom edges are not
    // included, and the window must already be painted.
    HDC dc = GetDC(window);
    bool found = false;
    for (int y = rect.top; y < rect.bottom && !found; ++y) {
      for (int x = rect.left; x < rect.right && !found; ++x) found = GetPixel(dc, x, y) == color;
    }
    ReleaseDC(window, dc);
    return found;
  }
  // The rectangle is in the list's client coordinates, as HasColor expects them.
  static RECT ItemRect(SidebarControl control, int item) {
    RECT rect = {};
    SendMessageA(SidebarControlWindow(control), LB_GETITEMRECT, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(&rect));
    return rect;
  }

  HWND frame_ = nullptr;
  HWND source_ = nullptr;
  HWND bar_ = nullptr;
};

TEST_F(SidebarTest, EveryPageShowsItsControls) {
  // A control is made when a page first asks for it: a new side bar holds the calendar page's.
  int made = 0;
  // Counts the bar's direct child windows, made or not through the control table: the six are
  // those of the calendar page in the first row below.
  for (HWND child = GetWindow(bar_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ++made;
  EXPECT_EQ(made, 6);
  struct Row {
    int code;
    const char* name;
    std::vector<SidebarControl> shown;
  };
  const std::vector<Row> pages = {
      {150, "calendar", {kYearBox, kMonthBox, kMiniCalendar, kPrevMonth, kNextMonth, kTodayButton}},
      {155, "todo_date", {kYearBox, kMonthList, kTodayButton}},
      {7150, "todo_priority", {kPriorityList}},
      {7151, "todo_status", {kStatusList}},
      {7152, "todo_category", {kCategoryList}},
      {7153, "todo_all", {kTodoPicture}},
      {7165, "todo_custom", {kTodoPicture}},
      {130, "notes_letter", {kLetterList, kDigitList}},
      {7157, "notes_month", {kNotesMonthList, kNotesYearBox, kTodayButton}},
      {7158, "notes_color", {kColorList}},
      {152, "anniversary", {kQuarter1, kQuarter2, kQuarter3, kQuarter4}},
      {153, "planner", {kPlannerYearList, kTodayButton}},
      {154, "address", {kLetterList, kDigitList, kCardsBox, kMailMerge}},
      {149, "reports", {}},
      {301, "links", {}},
      {302, "home", {kStyleBox, kHomeOptions}},
      {303, "expenses", {kExpenseReport, kExpenseTotals}},
      {304, "globe", {kGlobePanel}},
  };
  // All pages are shown in turn on the same bar, so each switch also has to hide what the page
  // before it showed.
  for (const Row& page : pages) {
    Switch(page.code);
    EXPECT_EQ(CurrentSidebarPage(), page.code);
    int visible = 0;
    for (int control = 0; control < kSidebarControlCount; ++control) {
      if (Shown(static_cast<SidebarControl>(control))) ++visible;
    }
    // The count and the loop after it belong together: the right number visible and each expected
    // control among them leaves no room for a stray one.
    EXPECT_EQ(visible, static_cast<int>(page.shown.size())) << page.name;
    for (SidebarControl control : page.shown) EXPECT_TRUE(Shown(control)) << page.name;
    SaveWindowShot(bar_, "sidebar_" + std::string(page.name));
  }
  // Switching pages must not send the frame any command; otherwise merely showing a list would
  // change a filter or a date.
  EXPECT_TRUE(FrameWindow::commands.empty());
}

// Real input, as a user gives it: the pointer moved and the left button pressed and let go, or a
// key pressed and let go.
void ClickAt(POINT screen) {
  // The point is in screen coordinates, and the click goes to whatever window lies there, so the
  // target must be visible and uncovered.
  SetCursorPos(screen.x, screen.y);
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_MOUSE;
  input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  // Press and release go in as one batch, so no other input can come between them.
  SendInput(2, input, sizeof(INPUT));
  PumpMessagesUntilIdle();
}
// The key goes to the window that has the focus in the foreground, so the caller must arrange both
// first.
void PressKey(WORD key) {
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_KEYBOARD;
  input[0].ki.wVk = input[1].ki.wVk = key;
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, input, sizeof(INPUT));
  PumpMessagesUntilIdle();
}

// The Home page's style box is drawn until it is used; its first click or focus gives it its
// list, and a style chosen there by mouse or by keys reaches the frame and the Home page as
// before.
TEST_F(SidebarTest, TheStyleBoxDropsAndChoosesByMouseAndByKeys) {
  // A guard object, because a failing ASSERT leaves the test at once and the program folder, which
  // is process-wide, still has to be set back.
  struct ShippedStyles {  // the box lists the styles of the program folder's "Home Styles"
    ShippedStyles() { SetProgramFolder(TestProgramFolder()); }
    ~ShippedStyles() { SetProgramFolder(""); }
  } styles;
  for (bool byMouse : {true, false}) {
    Switch(302);
    HWND drawn = SidebarControlWindow(kStyleBox);
    // Item 2 is chosen below, so at least three styles are needed.
    ASSERT_GE(SendMessageA(drawn, CB_GETCOUNT, 0, 0), 3);
    // Starting from item 0 makes the later choice of item 2 a real change, and gives the arrow
    // keys a known start.
    SendMessageA(drawn, CB_SETCURSEL, 0, 0);
    SetForegroundWindow(frame_);
    PumpMessagesUntilIdle();
    FrameWindow::commands.clear();
    if (byMouse) {
      RECT place;
      GetWindowRect(drawn, &place);
      ClickAt({place.left + 20, (place.top + place.bottom) / 2});
    } else {
      // Taking the focus puts the real box in place, and F4 is the standard key that drops its
      // list.
      SetFocus(drawn);
      PressKey(VK_F4);
    }
    // Asked for again, because the handle taken before the click or the focus is that of the drawn
    // box.
    HWND box = SidebarControlWindow(kStyleBox);
    ASSERT_NE(box, drawn) << byMouse;
    ASSERT_EQ(GetFocus(), box) << byMouse;
    ASSERT_TRUE(SendMessageA(box, CB_GETDROPPEDSTATE, 0, 0)) << byMouse;
    EXPECT_FALSE(IsWindowVisible(drawn));
    SaveWindowShot(bar_, byMouse ? "sidebar_home_dropped" : "sidebar_home_dropped_by_keys");
    if (byMouse) {
      COMBOBOXINFO info = {sizeof info};
      ASSERT_TRUE(GetComboBoxInfo(box, &info));
      RECT item;
      SendMessageA(info.hwndList, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
      // The item's rectangle is in the list window's coordinates, while ClickAt needs screen ones.
      MapWindowPoints(info.hwndList, nullptr, reinterpret_cast<POINT*>(&item), 2);
      ClickAt({(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    } else {
      // Two steps down from item 0 reach item 2, and Enter accepts it and closes the list.
      PressKey(VK_DOWN);
      PressKey(VK_DOWN);
      PressKey(VK_RETURN);
    }
    EXPECT_FALSE(SendMessageA(box, CB_GETDROPPEDSTATE, 0, 0)) << byMouse;
    EXPECT_EQ(GetSideBarHomeStyle(), 2) << byMouse;
    EXPECT_EQ(GetSidebarStyleIndex(), 2) << byMouse;
    std::vector<int> ids = FrameCommandIds();
    ASSERT_FALSE(ids.empty()) << byMouse;
    // The number of commands is left open, since the keys pass over item 1 on their way; what
    // counts is that no other command is sent.
    for (int id : ids) EXPECT_EQ(id, IDM_VIEW_DATE_CHANGED) << byMouse;
    // A new side bar for the second way: its box drawn again.
    DestroyWindow(bar_);
    bar_ = CreateWindowA("SpeedClass", "", WS_CHILD | WS_VISIBLE, 150, 0, 117, kSideBarHeight,
                         frame_, nullptr, GetModuleHandleA(nullptr), nullptr);
    Shell().sideBar = bar_;
    PumpMessagesUntilIdle();
  }
}

TEST_F(SidebarTest, APageAskedForWhileHiddenIsMadeOnceItIsNeeded) {
  // The start-up switches a hidden bar through pages: only the last is made, when it shows.
  ShowWindow(frame_, SW_HIDE);
  Switch(153);
  Switch(302);
  EXPECT_EQ(CurrentSidebarPage(), 302);
  // Page 153 was replaced before it was needed, so its list was not made, and 302 is itself still
  // waiting at this point.
  EXPECT_EQ(Sidebar().controls[kPlannerYearList], nullptr);
  EXPECT_EQ(Sidebar().controls[kStyleBox], nullptr);
  MakePendingSidebarPage();
  ShowWindow(frame_, SW_SHOW);
  UpdateWindow(bar_);
  EXPECT_TRUE(Shown(kStyleBox));
  EXPECT_TRUE(Shown(kHomeOptions));
  EXPECT_FALSE(Shown(kMiniCalendar));

  // Whatever reaches a page still waiting finds it made: a command, and the month calendar's
  // month, which the calendar's page takes from the calendar's date.
  ShowWindow(frame_, SW_HIDE);
  PlannerYear = 2003;
  Switch(153);
  SendMessageA(bar_, WM_COMMAND, IDM_VIEW_DATE_CHANGED, 2005);
  // The list starts at 1994, so 2005 is item 11. PlannerYear alone would have given item 9; 11
  // shows that the command was applied to the finished page and not lost.
  EXPECT_EQ(SendMessageA(SidebarControlWindow(kPlannerYearList), LB_GETCURSEL, 0, 0), 2005 - 1994);
  SetModuleDate(150, 10, 7, 2004);
  Switch(150);
  int year = 0, month = 0;
  // Nothing has shown the page since the switch, so the question itself must make it before it can
  // answer.
  GetMiniCalendarMonth(&year, &month);
  EXPECT_EQ(year, 2004);
  EXPECT_EQ(month, 7);
  ShowWindow(frame_, SW_SHOW);
  UpdateWindow(bar_);
  EXPECT_TRUE(Shown(kMiniCalendar));
  EXPECT_FALSE(Shown(kPlannerYearList));
}

TEST_F(SidebarTest, TheSamePageOrACodeWithoutOneChangesNothing) {
  Switch(150);
  // Empties the update region, so that any invalidation found afterwards comes from the command
  // under test.
  ValidateRect(bar_, nullptr);
  SendMessageA(bar_, WM_COMMAND, IDM_SIDE_BAR_SWITCH, 150);
  EXPECT_FALSE(HasUpdate());
  // 151 is the to-do section, which has no page under its own code; one of its sub-pages is asked
  // for instead.
  SendMessageA(bar_, WM_COMMAND, IDM_SIDE_BAR_SWITCH, 151);
  EXPECT_FALSE(HasUpdate());
  EXPECT_EQ(CurrentSidebarPage(), 150);
  EXPECT_TRUE(Shown(kMiniCalendar));
  // The to-do view's request after a filter change skips the repaint, once.
  // (Hiding the old page's controls still uncovers their places; a point clear of every
  // control shows whether the side bar itself was invalidated.)
  SidebarSkipRepaint = 1;
  SendMessageA(bar_, WM_COMMAND, IDM_SIDE_BAR_SWITCH, 7153);
  EXPECT_FALSE(NeedsPaintAt(60, 330));
  // The flag is used up by the one switch, which is why the next one repaints.
  EXPECT_EQ(SidebarSkipRepaint, 0);
  SendMessageA(bar_, WM_COMMAND, IDM_SIDE_BAR_SWITCH, 7165);
  EXPECT_TRUE(NeedsPaintAt(60, 330));
  EXPECT_EQ(CurrentSidebarPage(), 7165);
}

TEST_F(SidebarTest, ToDoListsSendTheirFilters) {
  Switch(7151);
  // Items 3 and 5 are separators. Each moves the selection to "Overdue" (item 4) and sends its
  // status, 3.
  for (int separator : {3, 5}) {
    FrameWindow::commands.clear();
    SelectAndNotify(kStatusList, IDC_SB_STATUS, separator);
    EXPECT_EQ(SendMessageA(SidebarControlWindow(kStatusList), LB_GETCURSEL, 0, 0), 4);
    // Moving the selection with LB_SETCURSEL raises no new notification, so a corrected choice
    // still sends a single command.
    ASSERT_EQ(FrameWindow::commands.size(), 1u);
    EXPECT_EQ(FrameWindow::commands[0], std::make_pair(IDM_TODO_STATUS_FILTER, LPARAM{3}));
  }
  FrameWindow::commands.clear();
  SelectAndNotify(kStatusList, IDC_SB_STATUS, 1);
  EXPECT_EQ(FrameWindow::commands[0], std::make_pair(IDM_TODO_STATUS_FILTER, LPARAM{1}));

  Switch(7152);
  SelectAndNotify(kCategoryList, IDC_SB_CATEGORY, 1);
  EXPECT_EQ(FrameWindow::categoryText, "Uncategorized");
  EXPECT_EQ(SendMessageA(SidebarControlWindow(kCategoryList), LB_GETCURSEL, 0, 0), 0);
  SelectAndNotify(kCategoryList, IDC_SB_CATEGORY, 4);
  EXPECT_EQ(FrameWindow::categoryText, "c");

  Switch(7150);
  FrameWindow::commands.clear();
  SelectAndNotify(kPriorityList, IDC_SB_PRIORITY, 8);
  // Items count from 0 and priorities from 1: item 8 sends 9.
  EXPECT_EQ(FrameWindow::commands.at(0), std::make_pair(IDM_TODO_PRIORITY_FILTER, LPARAM{9}));
  EXPECT_EQ(SendMessageA(bar_, WM_COMMAND, IDC_SB_STATUS, 0), 1);  // not this page's list
}

TEST_F(SidebarTest, PlannerAndQuarterSendNothingForWhatIsShown) {
  PlannerYear = 2003;
  Switch(153);
  // Item 9 is 2003, the year already shown, so the choice must stay silent; item 11 after it is a
  // change and is sent.
  SelectAndNotify(kPlannerYearList, IDC_SB_YEAR, 2003 - 1994);
  EXPECT_TRUE(FrameWindow::commands.empty());
  SelectAndNotify(kPlannerYearList, IDC_SB_YEAR, 2005 - 1994);
  EXPECT_EQ(PlannerYear, 2005);
  EXPECT_EQ(FrameCommandIds(), std::vector<int>{IDM_VIEW_DATE_CHANGED});

  // Set before the switch, so the page opens with April as the quarter shown.
  AnniversaryPeriod.firstMonth = 4;
  Switch(152);
  FrameWindow::commands.clear();
  // Button n after the first stands for month 1 + 3 * n: + 1 gives April and + 3 gives October.
  SendMessageA(bar_, WM_COMMAND, IDC_SB_QUARTER_FIRST + 1, 0);  // April - June: shown
  EXPECT_TRUE(FrameWindow::commands.empty());
  SendMessageA(bar_, WM_COMMAND, IDC_SB_QUARTER_FIRST + 3, 0);
  EXPECT_EQ(AnniversaryPeriod.firstMonth, 10);
  EXPECT_EQ(FrameCommandIds(), std::vector<int>{IDM_VIEW_DATE_CHANGED});
}

TEST_F(SidebarTest, NextMonthFromJanuaryThe31stCutsTheDay) {
  // The calendar view tells the side bar of its new date with command 400.
  SetModuleDate(150, 31, 1, 2004);
  // Leaves the bar with 31 January as its date, which is the start for the next step.
  SendMessageA(bar_, WM_COMMAND, IDM_VIEW_DATE_CHANGED, 0);
  SendMessageA(bar_, WM_COMMAND, IDC_SB_NEXT_MONTH, 0);
  // 31 February does not exist, so the day is cut to the month's last, 29 in the leap year 2004.
  EXPECT_EQ(CalendarDate.day, 29);
  EXPECT_EQ(CalendarDate.month, 2);
  EXPECT_EQ(CalendarDate.year, 2004);
  // The bar keeps its own copy of the date shown, which has to follow the calendar's date.
  EXPECT_EQ(Sidebar().shownMonth, 2);
  EXPECT_EQ(Sidebar().shownDay, 29);
  EXPECT_EQ(FrameCommandIds(), std::vector<int>{IDM_VIEW_DATE_CHANGED});
  char month[16] = "";
  GetWindowTextA(SidebarControlWindow(kMonthBox), month, sizeof month);
  EXPECT_STREQ(month, "February");
  // The month box: March keeps the 29th, and the frame hears of it.
  SendMessageA(SidebarControlWindow(kMonthBox), CB_SETCURSEL, 2, 0);
  // A combo box does not report a selection made by message, so CBN_SELCHANGE is sent by hand.
  // Item 2 is March, since the months count from 0.
  Notify(IDC_SB_MONTH, CBN_SELCHANGE, kMonthBox);
  EXPECT_EQ(CalendarDate.month, 3);
  EXPECT_EQ(CalendarDate.day, 29);
  // A day of the month calendar: the module date and command 400.
  FrameWindow::commands.clear();
  // The same size and month as the calendar control, so the cells computed here are the ones it
  // tests a click against. Two pixels in from the corner is inside cell 10.
  MiniCalendarLayout layout = LayOutMiniCalendar(99, 84, 2004, 3);
  const GridRect& cell = layout.cells[10];
  SendMessageA(SidebarControlWindow(kMiniCalendar), WM_LBUTTONDOWN, 0,
               MAKELPARAM(cell.left + 2, cell.top + 2));
  EXPECT_EQ(CalendarDate.day, 10);
  EXPECT_EQ(FrameCommandIds(), std::vector<int>{IDM_VIEW_DATE_CHANGED});
}

TEST_F(SidebarTest, ExampleAprilShowsItsAppointmentDaysBlack) {
  SetModuleDate(150, 15, 4, 2003);
  SendMessageA(bar_, WM_COMMAND, IDM_VIEW_DATE_CHANGED, 0);
  bool black[32];
  // The marks taken from the database are the expected result; the painted cells are compared with
  // them further down.
  MarkAppointmentDays(2003, 4, true, black);
  int blackDays = 0;
  for (int day = 1; day <= 30; ++day) blackDays += black[day] ? 1 : 0;
  EXPECT_TRUE(black[14]);
  EXPECT_GE(blackDays, 5);
  HWND calendar = SidebarControlWindow(kMiniCalendar);
  MiniCalendarLayout layout = LayOutMiniCalendar(99, 84, 2003, 4);
  for (int day : {1, 14, 15, 30}) {
    const GridRect& c = layout.cells[day];
    // One pixel less on each side keeps the edges and the neighbouring cells out of the colour
    // search.
    RECT cell = {c.left + 1, c.top + 1, c.right - 1, c.bottom - 1};
    // The shown day is painted white whether it has appointments or not, so the black and grey
    // check does not apply to it.
    if (day == 15) {
      EXPECT_TRUE(HasColor(calendar, cell, RGB(255, 255, 255))) << "the shown day in white";
    } else {
      // Each of the other days must show one of the two colours and not the other: black with an
      // appointment, grey without.
      EXPECT_EQ(HasColor(calendar, cell, RGB(0, 0, 0)), black[day]) << day;
      EXPECT_EQ(HasColor(calendar, cell, RGB(0xC0, 0xC0, 0xC0)), !black[day]) << day;
    }
  }
  SaveWindowShot(bar_, "sidebar_calendar_example_april_2003");
}

TEST_F(SidebarTest, StatusColoursFollowTheSelection) {
  Switch(7151);
  HWND list = SidebarControlWindow(kStatusList);
  SendMessageA(list, LB_SETCURSEL, 1, 0);  // "Future": the first item is drawn plain
  InvalidateRect(list, nullptr, TRUE);
  UpdateWindow(list);
  SendMessageA(list, LB_SETCURSEL, 0, 0);
  // Painted between the two selections, so that "Current" is really drawn as selected before it
  // loses the selection. The colour checked next belongs to that change.
  UpdateWindow(list);
  SendMessageA(list, LB_SETCURSEL, 1, 0);  // "Current" deselected
  UpdateWindow(list);
  EXPECT_TRUE(HasColor(list, ItemRect(kStatusList, 0), RGB(0x14, 0x14, 0xC8)));
  // A full repaint draws the item afresh, and it returns to its normal green: the blue lasts only
  // until then.
  InvalidateRect(list, nullptr, TRUE);
  UpdateWindow(list);
  EXPECT_TRUE(HasColor(list, ItemRect(kStatusList, 0), RGB(0, 0x96, 0)));
  // A selected separator keeps the window colour.
  SendMessageA(list, LB_SETCURSEL, 3, 0);
  UpdateWindow(list);
  RECT separator = ItemRect(kStatusList, 3);
  EXPECT_FALSE(HasColor(list, separator, GetSysColor(COLOR_HIGHLIGHT)));
  // The fill of a selected "Current" item (0xE46254 in the table). A separator must take neither
  // this nor the system's highlight.
  EXPECT_FALSE(HasColor(list, separator, RGB(0x54, 0x62, 0xE4)));
}

TEST_F(SidebarTest, CustomFilterPaintsItsOwnPicture) {
  Switch(7153);
  HWND button = SidebarControlWindow(kTodoPicture);
  UpdateWindow(button);
  // The "All tasks" picture has its ticks on rows 1, 3 and 4; the custom one on 2 and 5.
  RECT tickOfCustom = {16, 55, 28, 66};
  // Taken as a control: the first picture must have no tick here, or finding the colour later
  // would prove nothing about the second one.
  bool beforeTick = HasColor(button, tickOfCustom, RGB(0xC0, 0x30, 0x30));
  Switch(7165);
  UpdateWindow(button);
  EXPECT_FALSE(beforeTick);
  EXPECT_TRUE(HasColor(button, tickOfCustom, RGB(0xC0, 0x30, 0x30)));
  SendMessageA(button, BM_SETSTATE, TRUE, 0);  // pressed: still the custom picture
  UpdateWindow(button);
  SendMessageA(button, BM_SETSTATE, FALSE, 0);
  UpdateWindow(button);
  EXPECT_TRUE(HasColor(button, tickOfCustom, RGB(0xC0, 0x30, 0x30)));
}

TEST_F(SidebarTest, RecordDroppedIntoTheBasketIsDeletedByItsSection) {
  Switch(7153);
  UpdateWindow(bar_);
  GridRect basket = Sidebar().basket;
  // 480 - 73 - 15 = 392, above neither minimum, so the rule for a tall bar applies.
  EXPECT_EQ(basket.top, kSideBarHeight - 73 - 15);
  int x = (basket.left + basket.right) / 2;
  int y = basket.top + 10;
  BeginRecordDrag(source_, 151);
  // The bar captures the mouse for the whole drag, so moves and the release reach it in its own
  // client coordinates wherever the pointer is.
  EXPECT_EQ(GetCapture(), bar_);
  // The first move is at y 40, outside the basket, and the next goes into it, so the lid opens on
  // a crossing.
  SendMessageA(bar_, WM_MOUSEMOVE, 0, MAKELPARAM(x, 40));
  SendMessageA(bar_, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  EXPECT_TRUE(Sidebar().drag.overBasket());
  SaveWindowShot(bar_, "sidebar_basket_open");
  SendMessageA(bar_, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  EXPECT_EQ(GetCapture(), nullptr);
  ASSERT_EQ(SourceWindow::commands.size(), 1u);
  // The source window itself gets its section's delete command, 12 for to-do items, in both wParam
  // and lParam; the side bar deletes nothing on its own.
  EXPECT_EQ(SourceWindow::commands[0], std::make_pair(WPARAM{12}, LPARAM{12}));
  AnimateBasketDrop();

  // Released without a move: nothing.
  SourceWindow::commands.clear();
  BeginRecordDrag(source_, 151);
  // The release is at the same point inside the basket as before; what differs is that no move
  // came first.
  SendMessageA(bar_, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  EXPECT_TRUE(SourceWindow::commands.empty());
  EXPECT_FALSE(Sidebar().drag.active());
}

TEST_F(SidebarTest, AnAppointmentDroppedOnTheCalendarLeavesTheSoundSetting) {
  SetModuleDate(150, 15, 4, 2003);
  SendMessageA(bar_, WM_COMMAND, IDM_VIEW_DATE_CHANGED, 0);
  WriteSound(1);
  HWND calendar = SidebarControlWindow(kMiniCalendar);
  MiniCalendarLayout layout = LayOutMiniCalendar(99, 84, 2003, 4);
  POINT at = {layout.cells[20].left + 3, layout.cells[20].top + 3};
  ClientToScreen(calendar, &at);
  // The real pointer has to be moved, because the day under a drop is found from the cursor's
  // position and not from the message's coordinates.
  SetCursorPos(at.x, at.y);
  int day = 0, month = 0, year = 0;
  ASSERT_EQ(GetMiniCalendarDayAtCursor(&day, &month, &year), 1);
  EXPECT_EQ(day, 20);
  BeginRecordDrag(source_, 150);
  // The same point a third way: it went from the calendar's coordinates to the screen's and now
  // goes to the bar's, which the mouse messages use.
  POINT inBar = at;
  ScreenToClient(bar_, &inBar);
  SendMessageA(bar_, WM_MOUSEMOVE, 0, MAKELPARAM(inBar.x, inBar.y));
  SendMessageA(bar_, WM_LBUTTONUP, 0, MAKELPARAM(inBar.x, inBar.y));
  EXPECT_EQ(ReadSound(), 1);
  // A drop on a day is not a delete, so the source gets no command, and the calendar stays on the
  // 15th.
  EXPECT_TRUE(SourceWindow::commands.empty());
  EXPECT_EQ(CalendarDate.day, 15);
}

TEST_F(SidebarTest, AnniversaryBasketStaysBelowTheQuarterButtons) {
  // At height 300 the basket would start at 300 - 73 - 15 = 212, on top of the quarter buttons, so
  // this page's minimum of 290 has to apply.
  MoveWindow(bar_, 150, 0, 117, 300, TRUE);
  Switch(152);
  UpdateWindow(bar_);
  EXPECT_EQ(Sidebar().basket.top, 290);
  RECT last;
  GetWindowRect(SidebarControlWindow(kQuarter4), &last);
  MapWindowPoints(nullptr, bar_, reinterpret_cast<POINT*>(&last), 2);
  EXPECT_LE(last.bottom, 290);
  SaveWindowShot(bar_, "sidebar_anniversary_short");
  Switch(150);
  UpdateWindow(bar_);
  // The limit belongs to the page and not to the bar: the same short bar goes back to 245 on the
  // calendar page.
  EXPECT_EQ(Sidebar().basket.top, 245);
}

}  // namespace

namespace {

// A timer callback gets no context pointer, so it hands its findings to the test through these
// two.
UINT basketMenuState = 0;
bool basketMenuSeen = false;

// Runs inside the menu's own message loop, while the test is still waiting in SendMessage. It
// returns on each tick until a menu window (class "#32768") exists. Then it stops the timer, notes
// the state of the undo item and closes the menu, which lets the test go on.
void CALLBACK ReadBasketMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND menuWindow = FindWindowA("#32768", nullptr);
  if (!menuWindow) return;
  KillTimer(nullptr, timer);
  HMENU menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
  basketMenuSeen = menu != nullptr;
  basketMenuState = GetMenuState(menu, IDM_BASKET_UNDO_DELETE, MF_BYCOMMAND);
  EndMenu();
}

TEST_F(SidebarTest, BasketMenuGreysUndoDeleteWhileTheBinIsEmpty) {
  UpdateWindow(bar_);
  GridRect basket = Sidebar().basket;
  // The greyed item is expected for an empty bin, so that is made sure of first.
  ASSERT_EQ(GetBinItemCount(), 0);
  // Must be started before the click: the menu holds the call below until something closes it, and
  // the timer is what does.
  UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadBasketMenu);
  SendMessageA(bar_, WM_RBUTTONDOWN, 0, MAKELPARAM(basket.left + 20, basket.top + 20));
  // Needed when no menu came up and the callback did not stop the timer; otherwise the call just
  // finds nothing to stop.
  KillTimer(nullptr, timer);
  // Tells a menu that was really read from the initial 0 in basketMenuState.
  ASSERT_TRUE(basketMenuSeen);
  EXPECT_TRUE(basketMenuState & MF_GRAYED);
}

}  // namespace
