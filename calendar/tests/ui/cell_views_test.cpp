// The calendar's week and month views in the test process, on a database of its own shown on
// 15 April 2003: dragging, double clicks, keys, month and week steps and the "Settings" dialog.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/sidebar/mini_calendar.h"
#include "app/sidebar/ui/sidebar.h"
#include "app/sidebar/ui/sidebar_state.h"
#include "calendar/dialogs/ui/view_settings_ids.h"
#include "calendar/tests/ui/calendar_test_fixture.h"
#include "calendar/ui/calendar_button_bar.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/calendar_window.h"
#include "calendar/ui/cell_view_paint.h"
#include "calendar/ui/cell_views.h"
#include "calendar/ui/view_look.h"
#include "shell/common/command_ids.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/sections/appointment_day_list.h"
#include "testsupport/ui/accessible_client.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Drives the calendar's week and month views through the messages a user's input would bring, then
// reads the outcome back from the day list, CalendarDate, the laid-out cells and the pixels on
// screen. Add stores appointments, and Open sets the date, opens the window and switches to the
// view under test. LinePoint and StripPoint read the rectangles of laid-out cells, so they come
// after Open. Add and Count both move the one shared day list, so a test that reads it directly
// has to know which day it was left on. Where a dialog is expected, its ModalDialogDriver is made
// before the message that opens it.
class CellViewsTest : public CalendarWindowTest {
 protected:
  CellViewsTest() : CalendarWindowTest("calendar cell views") {}
  // A test such as the one on titles never opens the window and leaves window_ null, hence the
  // check inside. The base class comes last, so the command still finds the window there.
  void TearDown() override {
    // Closed from the day view: the week or month view is left first.
    if (window_) SendMessageA(window_, WM_COMMAND, IDM_CAL_DAY_VIEW, 0);
    CalendarWindowTest::TearDown();
  }
  // Stores a one-hour appointment that starts on the full hour and leaves the shared list on its
  // day. The ASSERTs end this helper but not the test that called it, so after a failure the test
  // runs on without the item.
  void Add(int day, int hour, const char* text, std::uint8_t recurrence = kRecurNone,
           std::int32_t allDay = kTimedAppointment, int month = 4, std::int32_t links = -1) {
    CalendarDayList& list = CalendarRecordSet();
    ASSERT_EQ(list.SetDate(2003, month, day), 1);
    AppointmentItem item = MakeEmptyItem(0);
    // The hour goes in on a 12-hour clock with 1 for the first half of the day and 2 for the
    // second: 9 becomes {9, 0, 1}, 14 becomes {2, 0, 2}, and noon is hour 0 of the second half,
    // {0, 0, 2}.
    item.start = {static_cast<std::int8_t>(hour % 12), 0,
                  static_cast<std::int8_t>(hour < 12 ? 1 : 2)};
    // The half is worked out again for the end, because the hour may cross noon: a start at 11
    // gives {0, 0, 2}. Keep hour below 23, or the end would read as noon, before its start.
    item.end = {static_cast<std::int8_t>((hour + 1) % 12), 0,
                static_cast<std::int8_t>(hour + 1 < 12 ? 1 : 2)};
    item.allDayKind = allDay;
    item.rule.kind = recurrence;
    item.linkField = links;
    std::snprintf(item.text, sizeof item.text, "%s", text);
    // The length passed counts the closing zero, so "Dentist" goes in as 8.
    ASSERT_EQ(list.AddItem(&item, text, static_cast<std::int32_t>(std::strlen(text)) + 1), 1);
  }
  // The date is set first, so the window opens on it. The first pump lets the window finish its
  // start-up messages before the view is switched, the second lets the new view settle before a
  // test reads its cells. As in Add, a failed ASSERT leaves only this helper.
  void Open(int view, int day = 15, int month = 4) {
    SetModuleDate(150, day, month, 2003);
    OpenCalendarWindow();
    ASSERT_NE(window_, nullptr);
    PumpMessagesUntilIdle();
    SendMessageA(window_, WM_COMMAND, view, 0);
    PumpMessagesUntilIdle();
  }
  // The middle of a cell's item line, or of its day strip.
  static POINT LinePoint(const DayCellSet& cells, int cell, int slot) {
    // Cells and slots count from 0: in the month view cell 14 is the 15th, in the week view cell 0
    // is Monday. The point lies 10 pixels left of the line's true middle.
    const ViewRect& r = cells.Cell(cell).slots[slot].rect;
    return {(r.left + r.right) / 2 - 10, (r.top + r.bottom) / 2};
  }
  static POINT StripPoint(const DayCellSet& cells, int cell) {
    // Only the band at the top of the cell is meant, so the height comes from DayStripHeight and
    // not from the cell's bottom. A press there picks a day without touching an item.
    const ViewRect& r = cells.Cell(cell).rect;
    return {(r.left + r.right) / 2, r.top + cells.DayStripHeight() / 2};
  }
  // The point is in client coordinates of the calendar window. SendMessage returns once the
  // message has been handled, so a test may check the selection on the next line; work the handler
  // posts still needs a pump.
  void Send(UINT message, WPARAM flags, POINT at) {
    SendMessageA(window_, message, flags, MAKELPARAM(at.x, at.y));
  }
  // The screen catches up with the window before the picture is taken.
  void Shot(const char* name) {
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpMessagesUntilIdle();
    SaveWindowShot(window_, name);
  }
  // Sends the key press alone. Where the release matters, as for the space bar on a view button,
  // the test sends WM_KEYUP itself.
  void Key(WPARAM key) { SendMessageA(window_, WM_KEYDOWN, key, 0); }
  // Looks at April 2003 only and leaves the shared list on the day asked for, so a test that needs
  // another month sets the date by hand.
  int Count(int day) {
    CalendarRecordSet().SetDate(2003, 4, day);
    return CalendarRecordSet().Count();
  }
};

// The 15th starts with two items and gives one to the 17th. The counts of one on both days
// afterwards also show that the daily item stays on the 15th and adds no second entry to the 17th.
TEST_F(CellViewsTest, DraggingAnItemToAnotherDayMovesIt) {
  Add(15, 9, "Dentist");
  Add(15, 11, "Weekly review", kRecurDaily);
  Open(IDM_CAL_MONTH_VIEW);
  const DayCellSet& cells = MonthViewCells();
  // One cell for each day of April and none for the neighbouring months, which is why a day's cell
  // index is the day less one.
  ASSERT_EQ(cells.CellCount(), 30);
  ASSERT_EQ(cells.Cell(14).count, 2);
  POINT from = LinePoint(cells, 14, 0);
  POINT to = StripPoint(cells, 16);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, from);
  // The press alone already selects the item, before any move; slot 0 holds the 9 o'clock item,
  // ahead of the one at 11.
  AppointmentItem selected;
  ASSERT_EQ(GetMonthViewSelection(&selected), 1);
  EXPECT_STREQ(selected.text, "Dentist");
  // This move is what turns the press into a drag. The last part of the test leaves it out and
  // nothing is dropped.
  Send(WM_MOUSEMOVE, MK_LBUTTON, to);
  Send(WM_LBUTTONUP, 0, to);
  PumpMessagesUntilIdle();
  EXPECT_EQ(Count(15), 1);
  EXPECT_EQ(Count(17), 1);
  EXPECT_EQ(cells.Cell(16).count, 1) << "the view shows the moved item";
  ASSERT_EQ(GetMonthViewSelection(&selected), 1);
  EXPECT_STREQ(selected.text, "Dentist");
  EXPECT_EQ(CalendarDate.day, 17) << "the target day is announced";

  // A press and release without a move drops nothing.
  POINT again = LinePoint(cells, 16, 0);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, again);
  // The button comes up over cell 20, the 21st, yet the item stays on the 17th, and the capture
  // taken by the press is given back.
  Send(WM_LBUTTONUP, 0, StripPoint(cells, 20));
  EXPECT_EQ(Count(17), 1);
  EXPECT_EQ(GetCapture(), nullptr);
}

// The side bar shows May while the view shows April: the item lands on the day of May.
TEST_F(CellViewsTest, ADropOnTheSideBarsMonthLandsOnTheMonthItShows) {
  WNDCLASSA barClass = {};
  barClass.lpfnWndProc = SideBarWndProc;
  barClass.hInstance = GetModuleHandleA(nullptr);
  barClass.lpszClassName = "SpeedClass";
  RegisterClassA(&barClass);
  HWND bar = CreateWindowA("SpeedClass", "", WS_CHILD | WS_VISIBLE, 1000, 0, 117, 480, frame_,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
  // The shell's record of its side bar is shared state, so the test's own bar is entered here and
  // taken out again before the bar is destroyed.
  Shell().sideBar = bar;
  SendMessageA(bar, WM_COMMAND, IDM_SIDE_BAR_SWITCH, 150);
  Add(15, 9, "Dentist");
  Open(IDM_CAL_MONTH_VIEW);
  const DayCellSet& cells = MonthViewCells();
  POINT from = LinePoint(cells, 14, 0);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, from);
  PumpMessagesUntilIdle();  // the side bar follows the selected day
  // Has to follow the pump above: the bar follows the selected day, so a month set earlier would
  // be put back to April.
  Sidebar().shownMonth = 5;
  HWND month = SidebarControlWindow(kMiniCalendar);
  RECT client;
  GetClientRect(month, &client);
  // The layout is computed for the control's real client size, so its cells match what the control
  // shows. They are indexed by day number here, unlike those of the month view: cells[20] is the
  // 20th.
  MiniCalendarLayout layout = LayOutMiniCalendar(client.right, client.bottom, 2003, 5);
  POINT at = {layout.cells[20].left + 3, layout.cells[20].top + 3};
  ClientToScreen(month, &at);
  // Both messages below still carry the point where the drag began, so the drop target can only
  // come from the real cursor. That is why it is placed first, in screen coordinates.
  SetCursorPos(at.x, at.y);
  Send(WM_MOUSEMOVE, MK_LBUTTON, from);
  Send(WM_LBUTTONUP, 0, from);
  // Cleared before the window goes, so that the shell isn't left holding the handle of a destroyed
  // bar.
  Shell().sideBar = nullptr;
  DestroyWindow(bar);
  // Set by hand because Count looks at April, which the next checks use to show that the item left
  // the 15th and did not land on the 20th there.
  CalendarRecordSet().SetDate(2003, 5, 20);
  EXPECT_EQ(CalendarRecordSet().Count(), 1);
  EXPECT_EQ(Count(15), 0);
  EXPECT_EQ(Count(20), 0) << "not the 20th of the month the view showed";
  EXPECT_EQ(MonthViewCells().Cell(0).month, 5) << "the view follows the item to May";
}

TEST_F(CellViewsTest, DoubleClickOnADayStripOpensTheDayViewOnThatDay) {
  Open(IDM_CAL_WEEK_VIEW);
  const DayCellSet& cells = WeekViewCells();
  ASSERT_EQ(cells.CellCount(), 7);
  EXPECT_EQ(cells.Cell(0).day, 14) << "the week of Monday 14 April";
  // Cell 5 of the week that starts on Monday 14 April is Saturday, 14 + 5 = 19.
  POINT strip = StripPoint(cells, 5);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, strip);
  Send(WM_LBUTTONUP, 0, strip);
  // Windows reports a double click as press, release and then WM_LBUTTONDBLCLK, so the first click
  // is sent in full and the day is already selected when this arrives.
  Send(WM_LBUTTONDBLCLK, MK_LBUTTON, strip);
  PumpMessagesUntilIdle();
  EXPECT_TRUE(IsCalendarDayView());
  EXPECT_EQ(CalendarDate.day, 19);
}

// The calendar in front, a switch leaves the keys with the view, wherever the focus was: in a
// control of the day view the switch hides, or in the view buttons' bar a click gave it to.
TEST_F(CellViewsTest, TheWeekAndMonthViewsTakeTheFocusOnTheirSwitch) {
  SetModuleDate(kSectionCalendar, 15, 4, 2003);
  ASSERT_NE(OpenWindow(), nullptr);  // as the frame opens it, in front
  ASSERT_EQ(GetActiveSection(), kSectionCalendar);
  const HWND bar = Calendar().buttonBar->window();
  // Two views times two starting places make four rounds, so each view has to take the focus from
  // the text box as well as from the bar.
  for (int view : {IDM_CAL_MONTH_VIEW, IDM_CAL_WEEK_VIEW}) {
    for (HWND before : {Calendar().textBox, bar}) {
      // Each round starts again from the day view; otherwise the second round of a view would
      // switch to the view already showing and prove nothing.
      SendMessageA(window_, WM_COMMAND, IDM_CAL_DAY_VIEW, 0);
      SetFocus(before);
      ASSERT_EQ(GetFocus(), before);
      SendMessageA(window_, WM_COMMAND, view, 0);
      EXPECT_EQ(GetFocus(), window_)
          << view << (before == bar ? " from the bar" : " from the text");
    }
  }
}

// The views open the appointment itself, stay where they are after OK and select what was
// stored: the edited item (same id) after a double click, the new one after New.
TEST_F(CellViewsTest, EditAndNewOpenTheAppointmentDialogAndReselectWhatItStored) {
  Add(16, 10, "Review");
  Open(IDM_CAL_WEEK_VIEW);
  const DayCellSet& cells = WeekViewCells();
  // Cell 2 is Wednesday the 16th, where the item was stored.
  POINT line = LinePoint(cells, 2, 0);
  std::string opened;
  // Set up ahead of the double click, since a modal dialog holds up the call that opens it until
  // it is closed. The text is copied into opened so that it can be checked after the dialog is
  // gone.
  ModalDialogDriver edit([&](HWND dialog) {
    HWND description = FindWindowExA(dialog, nullptr, "Edit", nullptr);
    char text[64] = {};
    GetWindowTextA(description, text, sizeof text);
    opened = text;
    SetWindowTextA(description, "Review of the proofs");
    PressDialogButton(dialog, IDOK);
  });
  Send(WM_LBUTTONDOWN, MK_LBUTTON, line);
  Send(WM_LBUTTONUP, 0, line);
  // Copied before the dialog opens: cells refers to the view's live cells, which are filled anew
  // once the edit is stored.
  std::int32_t id = cells.Cell(2).slots[0].item.uniqueId;
  Send(WM_LBUTTONDBLCLK, MK_LBUTTON, line);
  PumpMessagesUntilIdle();
  EXPECT_EQ(opened, "Review");
  EXPECT_FALSE(IsCalendarDayView()) << "the view stays";
  AppointmentItem selected{};
  ASSERT_EQ(GetWeekViewSelection(&selected), 1);
  EXPECT_STREQ(selected.text, "Review of the proofs");
  // EXPECT_EQ takes its arguments by reference; the unary plus hands it temporary values instead
  // of a reference into the item.
  EXPECT_EQ(+selected.uniqueId, +id);
  EXPECT_EQ(Count(16), 1);

  ModalDialogDriver fresh([](HWND dialog) {
    HWND description = FindWindowExA(dialog, nullptr, "Edit", nullptr);
    SetWindowTextA(description, "Pick up the proofs");
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(description), EN_CHANGE),
                 reinterpret_cast<LPARAM>(description));  // OK waits for a description
    PressDialogButton(dialog, IDOK);
  });
  SendMessageA(window_, WM_COMMAND, IDM_EDIT_NEW, 0);
  PumpMessagesUntilIdle();
  EXPECT_FALSE(IsCalendarDayView());
  // Selected holds the edited item until this call, so the new text proves that the selection
  // moved to the item just stored.
  ASSERT_EQ(GetWeekViewSelection(&selected), 1);
  EXPECT_STREQ(selected.text, "Pick up the proofs");
}

// Counts the days the calendar's day list loads.
class DayLoads : public DayListObserver {
 public:
  // Listens from construction to destruction, so an object made just before a view switch counts
  // the loads of that switch and none from before.
  DayLoads() { CalendarRecordSet().AddObserver(this); }
  ~DayLoads() override { CalendarRecordSet().RemoveObserver(this); }
  void DayListChanged(CalendarDayList&, DayListChange change, int) override {
    // Other kinds of change pass uncounted; what matters is whether a day was read from the store
    // again.
    if (change == DayListChange::kLoaded) ++count;
  }
  int count = 0;
};

// Back from the month view, the day view shows at once what changed while the month showed:
// an appointment stored on its day elsewhere (the store announces it; the day list is not
// told), one edited from the month view, another date picked there. An untouched day is not
// read again.
TEST_F(CellViewsTest, BackInTheDayViewWhatChangedWhileTheMonthShowedShowsAtOnce) {
  Add(15, 9, "Dentist");
  Add(20, 10, "Concert");
  Open(IDM_CAL_DAY_VIEW);
  // Switches to the day view and returns the item texts in list order with the number of loads on
  // the way. The counter is made before the switch, or a load made by the switch itself would be
  // missed; change only labels a failure.
  auto backToTheDay = [&](const char* change) {
    DayLoads loads;
    SendMessageA(window_, WM_COMMAND, IDM_CAL_DAY_VIEW, 0);
    PumpMessagesUntilIdle();
    EXPECT_TRUE(IsCalendarDayView()) << change;
    std::vector<std::string> rows;
    AppointmentItem item;
    // Reads the shared day list the switch left behind, without setting a date, so a list left on
    // the wrong day shows up as wrong rows. The loop ends at the first index that has no item.
    for (int row = 0; CalendarRecordSet().GetItemAt(&item, row) == 1; ++row)
      rows.push_back(item.text);
    return std::pair{rows, loads.count};
  };
  using Rows = std::vector<std::string>;
  const DayCellSet& cells = MonthViewCells();

  SendMessageA(window_, WM_COMMAND, IDM_CAL_MONTH_VIEW, 0);
  PumpMessagesUntilIdle();
  EXPECT_EQ(backToTheDay("nothing"), std::pair(Rows{"Dentist"}, 0)) << "not read again";

  SendMessageA(window_, WM_COMMAND, IDM_CAL_MONTH_VIEW, 0);
  PumpMessagesUntilIdle();
  {
    // A second list on the same day stands in for another part of the program. The block ends its
    // life before the month view is pumped and checked.
    CalendarDayList elsewhere;
    ASSERT_GE(elsewhere.Init(2003, 4, 15), 0);
    AppointmentItem item = MakeEmptyItem(0);
    item.start = At(11, 0);
    item.end = At(12, 0);
    std::snprintf(item.text, sizeof item.text, "Haircut");
    // The 8 is the seven letters of "Haircut" and the closing zero.
    ASSERT_EQ(elsewhere.AddItem(&item, "Haircut", 8), 1);
    elsewhere.FreeBuffer();
  }
  PumpMessagesUntilIdle();  // the month view shows it
  EXPECT_EQ(cells.Cell(14).count, 2);
  // Both rows must be there after exactly one load: none would mean a stale day, two a needless
  // second read.
  EXPECT_EQ(backToTheDay("stored elsewhere"), std::pair(Rows{"Dentist", "Haircut"}, 1));

  SendMessageA(window_, WM_COMMAND, IDM_CAL_MONTH_VIEW, 0);
  PumpMessagesUntilIdle();
  // An ASSERT, because the next line takes its point from slot 0 and needs the cell to be filled.
  ASSERT_EQ(cells.Cell(14).count, 2);
  POINT line = LinePoint(cells, 14, 0);
  ModalDialogDriver edit([](HWND dialog) {
    SetWindowTextA(FindWindowExA(dialog, nullptr, "Edit", nullptr), "Dentist, check-up");
    PressDialogButton(dialog, IDOK);
  });
  Send(WM_LBUTTONDOWN, MK_LBUTTON, line);
  Send(WM_LBUTTONUP, 0, line);
  Send(WM_LBUTTONDBLCLK, MK_LBUTTON, line);
  PumpMessagesUntilIdle();
  ASSERT_FALSE(IsCalendarDayView());
  // Only the rows are compared here and in the next step; how often the day is read after an edit
  // or a change of date is left open.
  EXPECT_EQ(backToTheDay("edited").first, (Rows{"Dentist, check-up", "Haircut"}));

  SendMessageA(window_, WM_COMMAND, IDM_CAL_MONTH_VIEW, 0);
  PumpMessagesUntilIdle();
  // Cell 19 is the 20th. The click on its strip picks the day without opening it, so the date
  // changes while the month view stays.
  POINT twentieth = StripPoint(cells, 19);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, twentieth);
  Send(WM_LBUTTONUP, 0, twentieth);
  PumpMessagesUntilIdle();
  EXPECT_EQ(backToTheDay("another date").first, Rows{"Concert"});
  EXPECT_EQ(CalendarDate.day, 20);
}

// Works on CellView objects filled by hand, with no window, so each title depends on nothing but
// the fields set here.
TEST_F(CellViewsTest, TitlesOfAMonthAndOfWeeksAcrossMonths) {
  CellView month(CellViewKind::kMonth);
  month.shown = {15, 4, 2003};
  EXPECT_EQ(ViewTitle(month), "April 2003");
  CellView week(CellViewKind::kWeek);
  // This week runs from Monday 28 April to Sunday 4 May. The checks look for the parts of the
  // title and leave its wording and order free.
  week.weekStart = {28, 4, 2003};
  std::string title = ViewTitle(week);
  EXPECT_NE(title.find("28"), std::string::npos) << title;
  EXPECT_NE(title.find("April"), std::string::npos) << title;
  EXPECT_NE(title.find("May"), std::string::npos) << title;
  // 31 December 2035 is a Monday, so this week ends on 6 January 2036; ViewTitle answers it with
  // an empty string.
  week.weekStart = {31, 12, 2035};
  EXPECT_EQ(ViewTitle(week), "") << "the last week of 2035 has no title";
}

TEST_F(CellViewsTest, WeekKeysStayInsideTheWeek) {
  Open(IDM_CAL_WEEK_VIEW, 20);  // Sunday
  Key(VK_RIGHT);
  EXPECT_EQ(CalendarDate.day, 20);
  // Up and Down move by four days: 20 goes up to 16, and 14 goes down to 18. From 18 a full step
  // would reach 22, outside the week, so it ends on Sunday the 20th.
  Key(VK_UP);
  EXPECT_EQ(CalendarDate.day, 16);
  Key(VK_LEFT);
  Key(VK_LEFT);
  Key(VK_LEFT);
  EXPECT_EQ(CalendarDate.day, 14);
  Key(VK_LEFT);
  EXPECT_EQ(CalendarDate.day, 14) << "Monday stays";
  Key(VK_DOWN);
  EXPECT_EQ(CalendarDate.day, 18);
  Key(VK_DOWN);
  EXPECT_EQ(CalendarDate.day, 20) << "Friday goes to Sunday";
  EXPECT_EQ(CalendarRecordSet().Day(), 20) << "the store's list follows the selection";

  // The step starts from Sunday the 20th and doesn't keep the weekday: the 21st is the Monday of
  // the next week, cell 0.
  SendMessageA(window_, WM_COMMAND, IDC_VIEW_NEXT, 0);
  EXPECT_EQ(CalendarDate.day, 21) << "the next week with its Monday selected";
  EXPECT_EQ(WeekViewCells().FindSelectedCell(), 0);
}

TEST_F(CellViewsTest, MonthStepsKeepTheDayInsideTheMonthAndTabWalksTheItems) {
  // Starts on 31 January, a day February lacks, so the first step must pull it back to the 28th.
  Open(IDM_CAL_MONTH_VIEW, 31, 1);
  SendMessageA(window_, WM_COMMAND, IDC_VIEW_NEXT, 0);
  EXPECT_EQ(CalendarDate.month, 2);
  EXPECT_EQ(CalendarDate.day, 28);
  EXPECT_EQ(MonthViewCells().CellCount(), 28);
  // Two steps back from February, over January, cross the turn of the year.
  SendMessageA(window_, WM_COMMAND, IDC_VIEW_PREV, 0);
  SendMessageA(window_, WM_COMMAND, IDC_VIEW_PREV, 0);
  EXPECT_EQ(CalendarDate.month, 12);
  EXPECT_EQ(CalendarDate.year, 2002);

  Add(2, 9, "First", kRecurNone, kTimedAppointment, 1);
  // The view still stands on December 2002. The date is put on 1 January and the view reloaded, so
  // that Tab starts on the empty day before the new item.
  SetModuleDate(150, 1, 1, 2003);
  SendMessageA(window_, WM_COMMAND, IDM_CAL_RELOAD, 0);
  Key(VK_TAB);  // day 1 is empty: day 2
  EXPECT_EQ(CalendarDate.day, 2);
  // The first Tab stops at the day itself; it takes the second one to select the item on it.
  EXPECT_EQ(GetMonthViewSelection(nullptr), 0);
  Key(VK_TAB);
  AppointmentItem item;
  ASSERT_EQ(GetMonthViewSelection(&item), 1);
  EXPECT_STREQ(item.text, "First");
  Key(VK_RIGHT);
  EXPECT_EQ(CalendarDate.day, 3);
  EXPECT_EQ(GetMonthViewSelection(nullptr), 0) << "an arrow key leaves no item selected";
}

// After "<" or ">" the window shows what a fresh paint of the new month or week shows: the edges
// of the day selected before (the 30th in the month's last row, Sunday in the week's) leave no
// trace.
TEST_F(CellViewsTest, MonthAndWeekStepsLeaveNoTraceOfTheOldSelection) {
  // Filled only after Open, as there is no window yet. The lambda captures it by reference and so
  // sees the later value.
  RECT client{};
  auto step = [&](const char* view) {
    // Next comes first, with the old selection on the edge of the view. May has a 30th too, so
    // stepping back ends on 30 April, which is checked after the month's round.
    for (int command : {IDC_VIEW_NEXT, IDC_VIEW_PREV}) {
      // Paints the whole window with the old selection first, so that an edge the step fails to
      // clear is really there to be found.
      RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      SendMessageA(window_, WM_COMMAND, command, 0);
      PumpMessagesUntilIdle();
      const std::vector<COLORREF> stepped = ShownPixels(window_, client);
      const std::string name = std::string(view) + (command == IDC_VIEW_NEXT ? "_next" : "_prev");
      SaveWindowShot(window_, name);
      // The reference picture: with the whole window invalidated all of it is painted anew, and
      // any pixel that differs from the stepped one is a leftover.
      RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      PumpMessagesUntilIdle();
      EXPECT_EQ(CountChangedPixels(window_, client, stepped), 0u) << name;
    }
  };
  Open(IDM_CAL_MONTH_VIEW, 30, 4);
  GetClientRect(window_, &client);
  step("month");
  EXPECT_EQ(CalendarDate.day, 30);
  SetModuleDate(150, 20, 4, 2003);
  SendMessageA(window_, WM_COMMAND, IDM_CAL_WEEK_VIEW, 0);
  PumpMessagesUntilIdle();
  step("week");
}

// The "<" and ">" buttons are drawn with the view and take the mouse and the space bar as the
// button controls did: pressed while held over them, clicked when let go there. Accessibility
// clients see them as push buttons after the window's own children.
TEST_F(CellViewsTest, TheViewButtonsClickAsButtonControlsAndArePushButtonsToAccess) {
  Open(IDM_CAL_MONTH_VIEW);
  // The middle of a button, moved sideways by dx; the rectangle is asked for on each call, so it
  // is the one shown at that moment.
  auto at = [](int button, int dx = 0) {
    const RECT r = ShownViewButtonRect(button);
    return POINT{(r.left + r.right) / 2 + dx, (r.top + r.bottom) / 2};
  };
  auto look = [this](int button) {
    // Without RDW_INVALIDATE this paints only what the view itself has marked for repainting. A
    // press that changed the button's state but asked for no repaint would still look raised and
    // fail.
    RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW);
    const RECT r = ShownViewButtonRect(button);
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(window_);
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    ReleaseDC(window_, dc);
    return pixels;
  };
  const std::vector<COLORREF> raised = look(1);
  // The rows run in order on one window, and each month builds on the row before: April goes to
  // May, stays in May when the button is left, then goes back to April.
  struct Case {
    const char* what;
    int button;  // 0 "<", 1 ">"
    int upDx;    // where the mouse comes up, from the button's middle
    int month;   // shown after
  } const cases[] = {
      {"> clicked", 1, 0, 5},
      {"> left before coming up", 1, -100, 5},
      {"< clicked", 0, 0, 4},
  };
  for (const Case& c : cases) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, at(c.button));
    EXPECT_EQ(GetCapture(), window_) << c.what;
    // The picture in raised is of ">", so the pressed look is compared for that button alone.
    if (c.button == 1) {
      EXPECT_NE(look(1), raised) << c.what << ": pressed";
    }
    // Moves to where the button will come up before letting go. For the second row that is 100
    // pixels left of the middle, off the button, and the captured mouse still reports there.
    Send(WM_MOUSEMOVE, MK_LBUTTON, at(c.button, c.upDx));
    Send(WM_LBUTTONUP, 0, at(c.button, c.upDx));
    EXPECT_EQ(GetCapture(), nullptr) << c.what;
    EXPECT_EQ(look(1), raised) << c.what << ": raised again";
    EXPECT_EQ(CalendarDate.month, c.month) << c.what;
  }
  // The space bar clicks the button clicked last; a click on the days leaves it alone.
  Key(VK_SPACE);
  SendMessageA(window_, WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(CalendarDate.month, 3) << "\"<\" again";
  Send(WM_LBUTTONDOWN, MK_LBUTTON, StripPoint(MonthViewCells(), 9));
  Send(WM_LBUTTONUP, 0, StripPoint(MonthViewCells(), 9));
  // The click on cell 9 selected 10 March; this press of the space bar must change neither the
  // month nor that day.
  Key(VK_SPACE);
  SendMessageA(window_, WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(CalendarDate.month, 3);
  EXPECT_EQ(CalendarDate.day, 10);

  IAccessible* client = AccessibleClient(window_);
  ASSERT_NE(client, nullptr);
  long count = 0;
  ASSERT_EQ(client->get_accChildCount(&count), S_OK);
  ASSERT_GE(count, 2);
  const char* const names[] = {"<", ">"};
  for (int button = 0; button < 2; ++button) {
    // Child ids count from 1 and the two buttons come last: with a count of 9, "<" would be 8 and
    // ">" would be 9.
    const AccessibleChild seen = DescribeAccessibleChild(client, count - 1 + button);
    EXPECT_EQ(seen.role, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(seen.name, names[button]);
    RECT place = ShownViewButtonRect(button);
    // A RECT is two POINTs, hence the 2; the null target window means screen coordinates, in which
    // accessible places are given.
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_TRUE(EqualRect(&seen.place, &place)) << names[button];
  }
  EXPECT_EQ(client->accDoDefaultAction(AccessibleChildId(count)), S_OK);
  PumpMessagesUntilIdle();
  EXPECT_EQ(CalendarDate.month, 4) << "\">\" by its default action";
  // Gives back the reference to the accessible object; the client isn't used after this.
  client->Release();
}

TEST_F(CellViewsTest, SettingsFromTheMonthViewKeepTheWeeksKeys) {
  // A size of 7 matches none of the three radio buttons, so it can survive only if the dialog
  // neither shows nor rewrites the week's values.
  WriteWeekViewLook(0, 7);
  WriteMonthViewLook(1, 2);
  Open(IDM_CAL_MONTH_VIEW);
  bool weekGreyed = false, noWeekRadio = false;
  ModalDialogDriver driver([&](HWND dialog) {
    weekGreyed = !IsWindowEnabled(GetDlgItem(dialog, IDC_WEEK_BACKGROUND)) &&
                 !IsWindowEnabled(GetDlgItem(dialog, IDC_WEEK_FONT_SIZE_1 + 2));
    noWeekRadio = true;
    for (int i = 0; i < 3; ++i)
      if (IsDlgButtonChecked(dialog, IDC_WEEK_FONT_SIZE_1 + i)) noWeekRadio = false;
    // The background was stored as 1, so one click turns it to 0; the third size button, the first
    // id plus 2, stands for size 3.
    SendDlgItemMessageA(dialog, IDC_MONTH_BACKGROUND, BM_CLICK, 0, 0);
    SendDlgItemMessageA(dialog, IDC_MONTH_FONT_SIZE_1 + 2, BM_CLICK, 0, 0);
    PressDialogButton(dialog, IDOK);
  });
  SendMessageA(window_, WM_COMMAND, IDM_VIEW_SETTINGS, 0);
  // Without this, a dialog that never opened would show up only as flags left at their starting
  // values.
  EXPECT_TRUE(driver.handled());
  EXPECT_TRUE(weekGreyed);
  EXPECT_TRUE(noWeekRadio) << "a stored size of 7 sets no radio button";
  // Starts at -1, a value not stored in this test, so a read that fills in nothing can't pass.
  int back = -1, size = -1;
  ReadMonthViewLook(&back, &size);
  EXPECT_EQ(back, 0);
  EXPECT_EQ(size, 3);
  ReadWeekViewLook(&back, &size);
  EXPECT_EQ(back, 0);
  EXPECT_EQ(size, 7) << "the week's keys are left alone";
  EXPECT_EQ(MonthViewCells().FontSize(), 3) << "the view reloaded with the new look";

  // Both groups from the options (mode 0): OK without a size writes 0, the largest font.
  ModalDialogDriver both([](HWND dialog) { PressDialogButton(dialog, IDOK); });
  EXPECT_EQ(ShowViewSettings(window_, kSettingsBoth), 1);
  ReadWeekViewLook(&back, &size);
  // The week's size was still 7, so no button was set when OK was pressed, and that is stored as
  // 0.
  EXPECT_EQ(size, 0);
  EXPECT_EQ(ReadViewLook(CellViewKind::kWeek).fontSize, 0);
}

// Pictures of both views on a filled April 2003, with the background on and off (saved when
// ORVANE_SHOT_DIR names a folder).
TEST_F(CellViewsTest, ScreenshotsOfAprilAndItsThirdWeek) {
  Add(14, 8, "Weekly planning", kRecurWeekly);
  Add(14, 10, "Call the supplier about the price list");
  Add(15, 9, "Dentist");
  Add(15, 12, "Lunch with Ann");
  Add(15, 0, "Tax day", kRecurNone, kAllDayEvent);
  Add(17, 14, "Project review with the price list", kRecurNone, kTimedAppointment, 4, 1);
  Add(18, 0, "Good Friday", kRecurNone, 2);
  // Twelve one-hour items starting from 7 to 18 crowd a single day, so the month picture shows a
  // cell with many entries.
  for (int i = 0; i < 12; ++i) Add(22, 7 + i % 12, "Trade fair meeting");
  WriteMonthViewLook(1, 2);
  WriteWeekViewLook(1, 2);
  Open(IDM_CAL_MONTH_VIEW);
  POINT dentist = LinePoint(MonthViewCells(), 14, 1);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, dentist);
  Send(WM_LBUTTONUP, 0, dentist);
  Shot("month_april_2003");
  SendMessageA(window_, WM_COMMAND, IDM_CAL_WEEK_VIEW, 0);
  Shot("week_14_april_2003");
  // Written before the switches below, so that each view can take up its new look as it is shown
  // again.
  WriteMonthViewLook(0, 1);
  WriteWeekViewLook(0, 3);
  SendMessageA(window_, WM_COMMAND, IDM_CAL_MONTH_VIEW, 0);
  Shot("month_april_2003_plain");
  SendMessageA(window_, WM_COMMAND, IDM_CAL_WEEK_VIEW, 0);
  Shot("week_14_april_2003_plain");
  ModalDialogDriver settings([](HWND dialog) {
    SaveWindowShot(dialog, "view_settings");
    PressDialogButton(dialog, IDCANCEL);
  });
  // Cancel makes the call return 0, where OK returned 1 in the test of the settings.
  EXPECT_EQ(ShowViewSettings(window_, kSettingsWeek), 0);
  EXPECT_TRUE(WeekViewCells().ShowsOverflow(6) || WeekViewCells().Cell(6).count == 0);
}

}  // namespace
