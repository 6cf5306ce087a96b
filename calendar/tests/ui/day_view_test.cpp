// The calendar window's day view in the test process, on a database of its own shown on
// 15 April 2003: keys, wheel, clicks, view switches and the stored view.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/database/database.h"
#include "calendar/appointment_list_view.h"
#include "calendar/dialogs/recurrence_edit.h"
#include "calendar/dialogs/tests/ui/dialog_test_support.h"
#include "calendar/dialogs/ui/appointment_dialog_ids.h"
#include "calendar/tests/ui/calendar_test_fixture.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/calendar_window.h"
#include "calendar/ui/time_span_slider.h"
#include "links/ui/link_services.h"
#include "shell/common/command_ids.h"
#include "shell/common/result_tables.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/today.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/calendar_sync.h"
#include "store/sections/recurrence_series.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Drives a calendar window by sending it the messages that keys, mouse and menus would cause, then
// checks what the window shows against what the day list holds. A test usually stores its
// appointments with Add, calls Open so that the window loads them, sends input and lets the
// message queue run dry before reading back. Add, the tests and the calendar share the list behind
// CalendarRecordSet(), so a SetDate made by a test also changes the day that list stands on. The
// handle window_ must be valid before any input helper is used: Open checks it and Close clears
// it.
class DayViewTest : public CalendarWindowTest {
 protected:
  DayViewTest() : CalendarWindowTest("calendar day view") {}
  // Stores a half-hour appointment on 15 April 2003. The length given to AddItem counts the
  // terminating zero, and item.text takes only as much of the text as its array holds. A failed
  // assertion leaves this helper but not the test that called it, so the test would run on without
  // the appointment.
  void Add(int hour, int minute, const char* text) {
    CalendarDayList& list = CalendarRecordSet();
    ASSERT_EQ(list.SetDate(2003, 4, 15), 1);
    AppointmentItem item = MakeEmptyItem(0);
    item.start = At(hour, minute);
    // The end is worked out in minutes since midnight so that it carries into the next hour: 12:30
    // gives 750 + 30 = 780, which splits into 13 and 0. A start of 23:30 or later would give hour
    // 24, so callers stay below that.
    int end = hour * 60 + minute + 30;
    item.end = At(end / 60, end % 60);
    std::snprintf(item.text, sizeof item.text, "%s", text);
    ASSERT_EQ(list.AddItem(&item, text, static_cast<std::int32_t>(std::strlen(text)) + 1), 1);
  }
  // Items "Item 0", "Item 1", ... every quarter of an hour from 6:00.
  void AddQuarterHourItems(int count) {
    for (int i = 0; i < count; ++i) {
      char text[32];
      std::snprintf(text, sizeof text, "Item %d", i);
      // Four items share each hour: i = 30 gives 6 + 7 = 13 and 2 * 15 = 30, so "Item 30" starts
      // at 13:30. Each lasts half an hour and so overlaps the next one. Counts up to 70 keep the
      // last end before midnight.
      Add(6 + i / 4, (i % 4) * 15, text);
    }
  }
  // Appointments a test wants loaded with the window are added before this call. Pumping until
  // idle lets posted messages and the first painting finish, so that later checks start from a
  // settled window.
  void Open() {
    OpenCalendarWindow();
    ASSERT_NE(window_, nullptr);
    PumpMessagesUntilIdle();
  }
  void Close() {
    // An MDI child is destroyed through its client window, which keeps the list of children and
    // the active one. The message is sent, not posted, so the window is gone before its handle is
    // cleared.
    SendMessageA(Shell().mdiClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window_), 0);
    window_ = nullptr;
    PumpMessagesUntilIdle();
  }
  // The client point of a visible row.
  POINT RowPoint(int row) {
    // Rows count from the top of the visible area, not from the first appointment, so after
    // scrolling row 0 is another item. A row past the last appointment is allowed and gives a
    // point on the empty part of the list, as RowPoint(6) does with three items stored.
    const ViewRect& rows = Calendar().layout.rows;
    return {rows.left + 40, rows.top + row * GetAppointmentRowHeight() + 4};
  }
  // The messages go straight to the window procedure with client coordinates, without moving the
  // real mouse. The pump at the end also paints, so a test that looks at areas waiting to be drawn
  // can't use this helper.
  void Click(UINT down, POINT point) {
    SendMessageA(window_, down, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    SendMessageA(window_, down == WM_LBUTTONDOWN ? WM_LBUTTONUP : WM_LBUTTONUP, 0,
                 MAKELPARAM(point.x, point.y));
    PumpMessagesUntilIdle();
  }
  std::string PaneText() {
    char text[256] = {};
    GetWindowTextA(Calendar().textBox, text, sizeof text);
    return text;
  }
};

// The view's New opens the appointment dialog; what it stores is selected in the day view.
TEST_F(DayViewTest, NewFromTheCalendarIsStoredAndSelectedInTheDayView) {
  Open();
  // The driver has to exist before the command is sent: a modal dialog runs its own message loop
  // and returns to its caller only when closed, so the dialog must be filled and confirmed from
  // inside that loop.
  ModalDialogDriver driver([&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_APPT_TEXT, "Call the bank about the loan");
    Notify(dialog, IDC_APPT_TEXT, EN_CHANGE);
    HWND start = GetDlgItem(dialog, IDC_APPT_START);
    // CB_SETCURSEL sends no CBN_SELCHANGE to the dialog, so the notification is sent by hand
    // afterwards. A search from -1 covers the whole list; if "10:00 am" were missing, the result
    // would be CB_ERR, which clears the selection, and the check of the stored start would fail.
    SendMessageA(start, CB_SETCURSEL,
                 SendMessageA(start, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>("10:00 am")),
                 0);
    Notify(dialog, IDC_APPT_START, CBN_SELCHANGE);
    PressDialogButton(dialog, IDOK);
  });
  SendMessageA(window_, WM_COMMAND, IDM_EDIT_NEW, 0);
  PumpMessagesUntilIdle();
  AppointmentItem selected{};
  EXPECT_EQ(CalendarListView().GetSelectedItem(&selected), 1);
  EXPECT_STREQ(selected.text, "Call the bank about the loan");
  EXPECT_EQ(selected.start, At(10, 0));
}

// A sync stores an appointment on the shown day and deletes it again through a day list of its
// own, and nobody asks the calendar to refresh: the day view shows both changes once the sync's
// step returns, and the selected appointment stays selected in the pane.
TEST_F(DayViewTest, AppointmentsASyncStoresAndDeletesShowKeepingTheSelection) {
  Add(9, 30, "Project kick-off");
  Add(12, 30, "Lunch with Ann");
  Open();
  Click(WM_LBUTTONDOWN, RowPoint(1));
  ASSERT_EQ(PaneText(), "Lunch with Ann");
  AppointmentItem received = MakeEmptyItem(0);
  // 10:00 lies between the two stored appointments, at 9:30 and 12:30, so in time order the
  // selected lunch moves from row 1 to row 2. A selection kept by row number alone would then show
  // a different text in the pane.
  received.start = At(10, 0);
  received.end = At(10, 30);
  std::snprintf(received.text, sizeof received.text, "Call the printer");
  InitSyncStamp(&received.stamp);
  AppointmentRecord record{};
  // The date goes in here as day, month, year, while Init and SetDate take the year first.
  // ShowCalendarDate, NewRecurrenceRule, SetModuleDate and MoveAppointmentToDate also have the day
  // before the month.
  PackAppointmentOnDate(received, 15, 4, 2003, &record);
  constexpr std::int32_t kHandheldId = 77;
  record.stamp.handheldId = kHandheldId;  // as the handheld's record carries it
  CalendarDayList syncList;
  ASSERT_GE(syncList.Init(2003, 4, 15), 0);
  ASSERT_EQ(
      CalendarStore::InsertFromHandheld(syncList, record, "Call the printer", nullptr, kHandheldId),
      1);
  PumpMessagesUntilIdle();
  // No SetDate comes before this count, unlike in the tests that check what was stored. A SetDate
  // from the test could bring the list up to date by itself and hide a refresh that never
  // happened.
  EXPECT_EQ(CalendarRecordSet().Count(), 3);
  EXPECT_EQ(PaneText(), "Lunch with Ann");
  EXPECT_EQ(Calendar().newItemMode, 0);

  ASSERT_EQ(CalendarStore::DeleteById(syncList, kHandheldId), 1);
  PumpMessagesUntilIdle();
  EXPECT_EQ(CalendarRecordSet().Count(), 2);
  EXPECT_EQ(PaneText(), "Lunch with Ann");
}

// newItemMode and the Delete button change together: 1 with the button disabled while the pane is
// for a new appointment, 0 with it enabled while a stored one is selected. The test goes through
// both states, starting and ending with nothing selected.
TEST_F(DayViewTest, ClicksAndArrowKeysSelectRowsAndFillThePane) {
  Add(8, 0, "Gym");
  Add(9, 30, "Project kick-off");
  Add(12, 30, "Lunch with Ann");
  Open();
  CalendarState& c = Calendar();
  EXPECT_EQ(c.newItemMode, 1);
  EXPECT_FALSE(IsWindowEnabled(c.deleteButton)) << "nothing selected";

  Click(WM_LBUTTONDOWN, RowPoint(0));
  EXPECT_EQ(CalendarListView().SelectedIndex(), 0);
  EXPECT_EQ(PaneText(), "Gym");
  SendMessageA(window_, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(CalendarListView().SelectedIndex(), 1);
  EXPECT_EQ(PaneText(), "Project kick-off");
  EXPECT_EQ(c.newItemMode, 0);
  EXPECT_TRUE(IsWindowEnabled(c.deleteButton));
  std::int8_t sh, sm, sf, eh, em, ef;
  // The slider must take both times from the selected item. The expected end of 10:00 comes from
  // Add, which makes each appointment 30 minutes long: 9:30 is minute 570, and 600 is 10:00.
  c.slider->GetTimes(&sh, &sm, &sf, &eh, &em, &ef);
  EXPECT_EQ((ClockTime{sh, sm, sf}), At(9, 30));
  EXPECT_EQ((ClockTime{eh, em, ef}), At(10, 0));
  SendMessageA(window_, WM_KEYDOWN, 'A', 0);
  EXPECT_EQ(CalendarListView().SelectedIndex(), 1) << "other keys do nothing";

  // A click on the empty rows below: a new appointment in the pane.
  Click(WM_LBUTTONDOWN, RowPoint(6));
  EXPECT_EQ(c.newItemMode, 1);
  EXPECT_EQ(PaneText(), "");
  EXPECT_FALSE(IsWindowEnabled(c.deleteButton));

  // A double click there asks for a new appointment.
  POINT empty = RowPoint(6);
  SendMessageA(window_, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(empty.x, empty.y));
  MSG posted;
  // The double click posts its command instead of carrying it out at once. Taking the message off
  // the queue here keeps it from being dispatched, so no modal dialog opens with no driver to
  // answer it; for the same reason nothing may pump between the double click and this line.
  ASSERT_TRUE(PeekMessageA(&posted, window_, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(LOWORD(posted.wParam), 13280);
}

// Apply stores the pane: a new appointment with an empty span ends 5 minutes after its
// start; the stored one selected and changed keeps its id; the basket deletes it unasked.
TEST_F(DayViewTest, ApplyStoresNewAndChangedAppointmentsAndTheBasketDeletes) {
  Open();
  CalendarState& c = Calendar();
  c.slider->SetTimes(2, 0, 2, 2, 0, 2, 0);  // 14:00 to 14:00
  SetWindowTextA(c.textBox, "Dentist\r\nat two");
  EnableWindow(c.saveButton, TRUE);
  SendMessageA(window_, WM_COMMAND, IDC_CAL_SAVE, 0);
  PumpMessagesUntilIdle();
  CalendarDayList& list = CalendarRecordSet();
  ASSERT_EQ(list.SetDate(2003, 4, 15), 1);
  AppointmentItem stored{}, other{};
  ASSERT_EQ(list.GetFirstItem(&stored), 1);
  EXPECT_EQ(stored.start, At(14, 0));
  EXPECT_EQ(stored.end, At(14, 5));
  char text[32] = {};
  ASSERT_EQ(list.ReadText(stored, text, sizeof text - 1), 1);
  // The line break typed in the text box is dropped without a space in its place, so "Dentist" and
  // "at two" run together. The buffer was zeroed and one byte held back in the ReadText call, so
  // the text stays terminated.
  EXPECT_STREQ(text, "Dentistat two");
  EXPECT_EQ(c.newItemMode, 0) << "the stored appointment is selected";
  EXPECT_EQ(c.selected.uniqueId, stored.uniqueId);

  // Hours are given on a 12-hour clock, and the 2 after the minutes marks the afternoon: 3, 0, 2
  // is stored as 15:00 and 4, 0, 2 as 16:00.
  c.slider->SetTimes(3, 0, 2, 4, 0, 2, 0);
  EnableWindow(c.saveButton, TRUE);
  SendMessageA(window_, WM_COMMAND, IDC_CAL_SAVE, 0);
  PumpMessagesUntilIdle();
  ASSERT_EQ(list.SetDate(2003, 4, 15), 1);
  AppointmentItem changed{};
  ASSERT_EQ(list.GetFirstItem(&changed), 1);
  // Positions count from 0, so this asks for a second appointment. Finding none shows that the
  // save changed the stored item in place instead of adding another beside it.
  EXPECT_NE(list.GetItemAt(&other, 1), 1);
  EXPECT_EQ(changed.uniqueId, stored.uniqueId);
  EXPECT_EQ(changed.start, At(15, 0));
  EXPECT_EQ(changed.end, At(16, 0));

  // The basket flag travels in lParam, and the command's result tells whether something was
  // deleted: 1 here, 0 when the user cancels in the series test. No driver is set up because a
  // single appointment dropped on the basket must raise no question.
  EXPECT_EQ(SendMessageA(window_, WM_COMMAND, IDC_CAL_DELETE, VIEW_DROP_ON_BASKET), 1);
  PumpMessagesUntilIdle();
  ASSERT_EQ(list.SetDate(2003, 4, 15), 1);
  EXPECT_NE(list.GetFirstItem(&other), 1);
  EXPECT_EQ(c.newItemMode, 1);
  EXPECT_FALSE(IsWindowEnabled(c.deleteButton));
}

// A series dropped on the basket skips the first question but asks which occurrences go:
// Cancel keeps every one, "Future Occurrences" keeps the shown one and those before it.
TEST_F(DayViewTest, TheBasketAsksWhichOccurrencesOfASeriesToDelete) {
  CalendarDayList& list = CalendarRecordSet();
  AppointmentItem series = MakeEmptyItem(0);
  series.start = At(9, 0);
  series.end = At(9, 30);
  series.rule = NewRecurrenceRule(1, 4, 2003);
  series.rule.lastDay = 29;
  series.rule.dayMask = 1 << 1;  // Tuesdays: the 1st, 8th, 15th, 22nd and 29th
  // The 8 is the seven letters of "Standup" plus the terminating zero.
  ASSERT_EQ(ExpandRecurrence(list, &series, "Standup", 8), 1);
  // Looking up a day moves the shared day list to that day and leaves it there, so the calendar
  // has to be shown its date again before the next click.
  auto StoredOn = [&](int day) {
    AppointmentItem item{};
    return list.SetDate(2003, 4, day) == 1 && list.GetFirstItem(&item) == 1;
  };
  Open();
  CalendarState& c = Calendar();
  Click(WM_LBUTTONDOWN, RowPoint(0));
  ASSERT_EQ(c.newItemMode, 0);
  ASSERT_NE(c.selected.rule.kind, kRecurNone);
  {
    // The inner block ends this driver before the next one is made, so the second question can't
    // be answered by the handler that cancels.
    ModalDialogDriver cancel([](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
    EXPECT_EQ(SendMessageA(window_, WM_COMMAND, IDC_CAL_DELETE, VIEW_DROP_ON_BASKET), 0);
    EXPECT_TRUE(cancel.handled());
  }
  for (int day : {1, 8, 15, 22, 29}) EXPECT_TRUE(StoredOn(day)) << day;

  // The loop above left the shared list on the 29th. Showing the 15th again makes row 0 that day's
  // occurrence, which is the one that decides where "Future Occurrences" begins.
  ShowCalendarDate(15, 4, 2003, -1, 2, 1);
  Click(WM_LBUTTONDOWN, RowPoint(0));
  ASSERT_EQ(c.newItemMode, 0);
  ModalDialogDriver future([](HWND dialog) {
    CheckRadioButton(dialog, IDC_DELETE_ALL, IDC_DELETE_PAST, IDC_DELETE_FUTURE);
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(SendMessageA(window_, WM_COMMAND, IDC_CAL_DELETE, VIEW_DROP_ON_BASKET), 1);
  EXPECT_TRUE(future.handled());
  for (int day : {1, 8, 15}) EXPECT_TRUE(StoredOn(day)) << day;
  for (int day : {22, 29}) EXPECT_FALSE(StoredOn(day)) << day;
}

TEST_F(DayViewTest, AnyReleaseEndsASliderDrag) {
  Open();
  TimeSpanSlider* slider = Calendar().slider;
  ASSERT_NE(slider, nullptr);
  RedrawWindow(slider->window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  RECT ball = slider->ballRect();
  LPARAM onBall = MAKELPARAM(ball.left + 10, ball.top + 5);
  SendMessageA(slider->window(), WM_LBUTTONDOWN, MK_LBUTTON, onBall);
  EXPECT_EQ(slider->dragState(), 10);
  EXPECT_EQ(GetCapture(), slider->window());
  SendMessageA(slider->window(), WM_LBUTTONUP, 0, onBall);
  EXPECT_EQ(slider->dragState(), 0) << "released before any move";
  EXPECT_NE(GetCapture(), slider->window());
  const TimeSpan before = slider->span();
  // The pointer moves 200 pixels down with no button held. If the release had left the drag
  // active, this move would change the end of the span, which is compared with the copy taken
  // before it.
  SendMessageA(slider->window(), WM_MOUSEMOVE, 0, MAKELPARAM(ball.left + 10, ball.top + 200));
  EXPECT_EQ(slider->span().end, before.end) << "a later move drags nothing";

  SendMessageA(slider->window(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_GT(ClockSlot(slider->span().end), ClockSlot(before.end)) << "Down makes the span longer";
  EXPECT_TRUE(IsWindowEnabled(Calendar().saveButton)) << "the change reached the pane";
}

TEST_F(DayViewTest, TheWheelScrollsTheListWithItsScrollBar) {
  AddQuarterHourItems(40);
  Open();
  AppointmentListView& view = CalendarListView();
  ASSERT_LT(view.RowsPerPage(), 40);
  POINT inside = RowPoint(1);
  // WM_MOUSEWHEEL carries screen coordinates, unlike the click messages, so the row's client point
  // must be converted. The distance sits in the high word as a signed number, and one notch of 120
  // moves the list by one row.
  ClientToScreen(window_, &inside);
  SendMessageA(window_, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
               MAKELPARAM(inside.x, inside.y));
  EXPECT_EQ(view.FirstVisibleRow(), 1) << "towards the user: down";
  EXPECT_EQ(Calendar().scrollBar.position, 1);
  SendMessageA(window_, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(inside.x, inside.y));
  EXPECT_EQ(view.FirstVisibleRow(), 0) << "+120 scrolls up";
  SendMessageA(window_, WM_COMMAND, IDM_KEY_PAGE_DOWN, 0);
  EXPECT_EQ(view.FirstVisibleRow(), view.RowsPerPage()) << "PageDown: one page on";
  EXPECT_EQ(Calendar().scrollBar.position, view.RowsPerPage());
  SendMessageA(window_, WM_COMMAND, IDM_KEY_PAGE_UP, 0);
  EXPECT_EQ(view.FirstVisibleRow(), 0);
}

// After a delete far down the list the rows around it stay in view, none selected.
TEST_F(DayViewTest, ADeleteKeepsTheFollowingRowInView) {
  AddQuarterHourItems(40);
  Open();
  CalendarDayList& list = CalendarRecordSet();
  AppointmentItem item{};
  ASSERT_EQ(list.GetItemAt(&item, 30), 1);
  // The fourth argument names the appointment to select, which saves scrolling to it and clicking;
  // the series test passes -1 and clicks instead. Position 30 is "Item 30", at 13:30.
  ShowCalendarDate(15, 4, 2003, item.uniqueId, 2, 1);
  EXPECT_EQ(SendMessageA(window_, WM_COMMAND, IDC_CAL_DELETE, VIEW_DROP_ON_BASKET), 1);
  PumpMessagesUntilIdle();
  AppointmentListView& view = CalendarListView();
  EXPECT_GT(view.FirstVisibleRow(), 0);
  EXPECT_LE(view.FirstVisibleRow(), 30);
  // Row 30 now holds the item that followed the deleted one, and these bounds require it to be on
  // the page. With 12 rows to a page, for example, a first visible row from 19 to 30 would pass.
  EXPECT_GT(view.FirstVisibleRow() + view.RowsPerPage(), 30);
  EXPECT_EQ(view.GetSelectedItem(&item), 0);
}

// Cut Special copies the appointment with its attached note before the delete asks, so a
// declined delete leaves both the appointment and the copy; a paste on another day brings the
// note along.
TEST_F(DayViewTest, CutSpecialCopiesWithTheNoteAndPasteStoresItAgain) {
  CalendarDayList& list = CalendarRecordSet();
  ASSERT_EQ(list.SetDate(2003, 4, 15), 1);
  AppointmentItem stored = MakeEmptyItem(0);
  stored.start = At(9, 0);
  stored.end = At(9, 30);
  InitSyncStamp(&stored.stamp);  // a note is kept under the stamp's record id
  ASSERT_EQ(list.AddItem(&stored, "Proofs", 7), 1);
  // The note is filed under both halves of the record id, so the stamp has to be made before
  // AddItem stores the item. Otherwise the stored appointment and the note would not share an id.
  SetAttachedNoteText(150, static_cast<std::uint32_t>(stored.stamp.recordIdLow),
                      stored.stamp.recordIdHigh, "Bring the red pen");
  Open();
  Click(WM_LBUTTONDOWN, RowPoint(0));
  ASSERT_EQ(Calendar().newItemMode, 0);
  ModalDialogDriver no([](HWND question) { PressDialogButton(question, IDNO); });
  SendMessageA(window_, WM_COMMAND, IDM_CUT_SPECIAL, 0);
  PumpMessagesUntilIdle();
  EXPECT_TRUE(no.handled()) << "the delete still asks";
  ASSERT_EQ(list.SetDate(2003, 4, 15), 1);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(GetClipboardItemText(), "Proofs") << "copied before the question";

  SetModuleDate(150, 16, 4, 2003);  // the next day
  SendMessageA(window_, WM_COMMAND, IDM_CAL_RELOAD, 0);
  SendMessageA(window_, WM_COMMAND, IDM_PASTE, 0);
  PumpMessagesUntilIdle();
  ASSERT_EQ(list.SetDate(2003, 4, 16), 1);
  ASSERT_EQ(list.Count(), 1);
  AppointmentItem pasted{};
  ASSERT_EQ(list.GetFirstItem(&pasted), 1);
  EXPECT_NE(pasted.uniqueId, stored.uniqueId);
  EXPECT_STREQ(pasted.text, "Proofs");
  std::string note;
  // The note is looked up by the pasted appointment's own stamp, so it's found only if the paste
  // stored it under that record id.
  EXPECT_TRUE(GetAttachedNote(static_cast<std::uint32_t>(pasted.stamp.recordIdLow),
                              pasted.stamp.recordIdHigh, &note));
  EXPECT_STREQ(note.c_str(), "Bring the red pen");
}

// The suggestion command puts each picked text straight into the pane, which can then store it.
TEST_F(DayViewTest, TheSuggestionCommandFillsThePanesTextBox) {
  Open();
  std::string picked;
  std::string paneWhilePicking;
  ModalDialogDriver driver([&](HWND dialog) {
    HWND list = FindWindowExA(dialog, nullptr, "ListBox", nullptr);
    ASSERT_GT(SendMessageA(list, LB_GETCOUNT, 0, 0), 0) << "a new database has suggestions";
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    // LB_SETCURSEL does not notify the dialog, so the selection change is sent as a real click
    // would report it: list id in the low word, notification code in the high word, list handle in
    // lParam.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    char text[256] = {};
    SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    picked = text;
    paneWhilePicking = PaneText();
    PressDialogButton(dialog, IDOK);
  });
  SendMessageA(window_, WM_COMMAND, IDM_VIEW_SUGGESTIONS, 0);
  PumpMessagesUntilIdle();
  ASSERT_FALSE(picked.empty());
  EXPECT_EQ(paneWhilePicking, picked) << "live: each pick shows at once";
  EXPECT_EQ(PaneText(), picked);
  EXPECT_TRUE(IsWindowEnabled(Calendar().saveButton));
  EXPECT_EQ(GetFocus(), Calendar().textBox);
}

// The pane's indicators (drawn by the window) and its time-span slider (a window of its own) wait
// to be drawn again only when what they show changes.
TEST_F(DayViewTest, ThePaneDrawsAnIndicatorOrTheSliderAgainOnlyWhenItChanges) {
  Add(8, 0, "Gym");
  {
    AppointmentItem item = MakeEmptyItem(0);
    item.start = At(9, 30);
    item.end = At(10, 0);
    // A kind of 0 is an alarm that is set, not the lack of one: selecting this item is expected to
    // change the alarm indicator and no other.
    item.alarmKind = 0;
    std::snprintf(item.text, sizeof item.text, "Dentist");
    ASSERT_EQ(CalendarRecordSet().AddItem(&item, "Dentist", 8), 1);
  }
  Open();
  CalendarState& c = Calendar();
  // Neither this query nor GetUpdateRgn below validates anything or, with FALSE, erases the
  // background, so looking doesn't use up the pending paint. RectInRegion is true as soon as any
  // part of the indicator's rectangle lies in the update region.
  auto waiting = [](HWND window) { return GetUpdateRect(window, nullptr, FALSE) != 0; };
  auto indicatorWaiting = [&](int indicator) {
    const ViewRect& r = c.layout.indicators[indicator];
    const RECT rect = {r.left, r.top, r.right, r.bottom};
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(window_, update, FALSE);
    const bool inside = RectInRegion(update, &rect) != 0;
    DeleteObject(update);
    return inside;
  };
  // This does the same as Click but without the pump, which would paint the window and empty the
  // update region before it could be examined. Each step therefore pumps only after its checks, so
  // that the next one starts with nothing waiting.
  auto press = [&](POINT point) {
    SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    SendMessageA(window_, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  };
  press(RowPoint(1));
  ASSERT_EQ(PaneText(), "Dentist");
  for (int i = 0; i < kIndicatorCount; ++i)
    EXPECT_EQ(indicatorWaiting(i), i == kAlarmIndicator) << "indicator " << i;
  EXPECT_TRUE(waiting(c.sliderWindow)) << "new times";
  PumpMessagesUntilIdle();

  press(RowPoint(1));
  for (int i = 0; i < kIndicatorCount; ++i)
    EXPECT_FALSE(indicatorWaiting(i)) << "the same item again, indicator " << i;
  EXPECT_FALSE(waiting(c.sliderWindow)) << "the same times";
  PumpMessagesUntilIdle();

  SendMessageA(window_, WM_COMMAND, IDC_CAL_RESET, 0);
  EXPECT_TRUE(indicatorWaiting(kAlarmIndicator)) << "the alarm went off the pane";
  EXPECT_TRUE(waiting(c.sliderWindow));
  PumpMessagesUntilIdle();
  // The first reset already emptied the pane, so the second one changes neither the alarm nor the
  // times and must leave nothing to draw.
  SendMessageA(window_, WM_COMMAND, IDC_CAL_RESET, 0);
  EXPECT_FALSE(indicatorWaiting(kAlarmIndicator));
  EXPECT_FALSE(waiting(c.sliderWindow));
  PumpMessagesUntilIdle();

  // Greyed with the all-day indicator, the slider draws its new colours.
  EnableWindow(c.sliderWindow, FALSE);
  EXPECT_TRUE(waiting(c.sliderWindow));
  EnableWindow(c.sliderWindow, TRUE);
  PumpMessagesUntilIdle();
}

// The indicators take clicks as the buttons they are drawn as: released over the one pressed,
// it toggles (the all-day one asks nothing); released elsewhere, nothing changes.
TEST_F(DayViewTest, AnIndicatorTogglesOnAClickReleasedOverIt) {
  Open();
  CalendarState& c = Calendar();
  const ViewRect& r = c.layout.indicators[kAllDayIndicator];
  const LPARAM inside = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  const LPARAM outside = MAKELPARAM(r.right + 40, r.bottom + 40);
  ASSERT_EQ(c.indicators[kAllDayIndicator], 0);
  struct Case {
    UINT press;
    LPARAM release;
    int expected;
  } cases[] = {
      {WM_LBUTTONDOWN, inside, 1}, {WM_LBUTTONDBLCLK, inside, 0}, {WM_LBUTTONDOWN, outside, 0}};
  // The steps build on one another: a press and release inside turns the indicator from 0 to 1, a
  // double-click press inside turns it back to 0, and a release outside leaves it at 0. Windows
  // reports the second of two quick presses as WM_LBUTTONDBLCLK, so that message has to count as a
  // press too.
  for (const Case& step : cases) {
    SendMessageA(window_, step.press, MK_LBUTTON, inside);
    EXPECT_EQ(GetCapture(), window_) << "held while pressed";
    SendMessageA(window_, WM_LBUTTONUP, 0, step.release);
    EXPECT_EQ(c.indicators[kAllDayIndicator], step.expected);
    EXPECT_EQ(GetCapture(), nullptr);
    PumpMessagesUntilIdle();
  }
}

TEST_F(DayViewTest, WeekViewAndBackRestoresThePaneAndTheViewSurvivesARestart) {
  Add(9, 0, "Planning");
  Open();
  CalendarState& c = Calendar();
  SendMessageA(window_, WM_COMMAND, IDM_CAL_WEEK_VIEW, 0);
  EXPECT_FALSE(IsCalendarDayView());
  EXPECT_FALSE(IsWindowVisible(c.previewPane));
  EXPECT_FALSE(IsWindowVisible(c.hourList));
  SendMessageA(window_, WM_COMMAND, IDM_CAL_DAY_VIEW, 0);
  EXPECT_TRUE(IsCalendarDayView());
  EXPECT_TRUE(IsWindowVisible(c.previewPane));
  EXPECT_TRUE(IsWindowVisible(c.hourList));
  EXPECT_TRUE(IsWindowVisible(c.sliderWindow));

  SendMessageA(window_, WM_COMMAND, IDM_CAL_MONTH_VIEW, 0);
  // The view is stored when the window closes, so it can be read back only after this call.
  Close();
  EXPECT_EQ(ReadCalendarView(), 3);
  Open();
  EXPECT_EQ(Calendar().currentView, 3) << "the stored view comes back";
  SendMessageA(window_, WM_COMMAND, IDM_CAL_DAY_VIEW, 0);
}

// The start-up makes the calendar behind the section left open, before the frame is shown: its
// controls wait for its timer, or for the first message that needs them, and a window that
// never made them stores no view.
TEST_F(DayViewTest, ACalendarMadeLaterMakesItsControlsOnItsTimerOrWhenFirstNeeded) {
  Add(9, 0, "Planning");
  Open();
  SendMessageA(window_, WM_COMMAND, IDM_CAL_WEEK_VIEW, 0);
  Close();
  ASSERT_EQ(ReadCalendarView(), kWeekView);
  ShowWindow(frame_, SW_HIDE);

  MakeCalendarContentLater();
  // OpenCalendarWindow is called directly because Open would pump messages, and the timer could
  // then make the controls before the check that they are still missing.
  OpenCalendarWindow();
  EXPECT_EQ(Calendar().hourList, nullptr) << "not made with the window";
  Close();
  EXPECT_EQ(ReadCalendarView(), kWeekView) << "the stored view stays";

  MakeCalendarContentLater();
  OpenCalendarWindow();
  EXPECT_EQ(Calendar().hourList, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([] { return Calendar().hourList != nullptr; }, 5000))
      << "made by its timer";
  PumpMessagesUntilIdle();
  EXPECT_EQ(Calendar().currentView, kWeekView) << "the stored view comes back";
  SendMessageA(window_, WM_COMMAND, IDM_CAL_DAY_VIEW, 0);
  Close();

  MakeCalendarContentLater();
  OpenCalendarWindow();
  // Nothing has been pumped since the window was made, so the timer can't have run: the controls
  // checked next were made while this command was being handled.
  SendMessageA(window_, WM_COMMAND, IDM_CAL_DAY_VIEW, 0);
  ASSERT_NE(Calendar().hourList, nullptr) << "made for the command";
  ShowWindow(frame_, SW_SHOW);
  PumpMessagesUntilIdle();
  EXPECT_TRUE(IsWindowVisible(Calendar().hourList));
  EXPECT_GT(Calendar().layout.list.Width(), 0) << "laid out for the window's size";
  Click(WM_LBUTTONDOWN, RowPoint(0));
  EXPECT_EQ(PaneText(), "Planning") << "the day's appointments are loaded";
}

TEST_F(DayViewTest, MovingTheSelectionRefusesADayTheMonthLacks) {
  Add(10, 0, "Dentist");
  Open();
  Click(WM_LBUTTONDOWN, RowPoint(0));
  ASSERT_EQ(Calendar().newItemMode, 0);
  // April has 30 days, so the 31st must be refused and not carried over to 1 May. The list is
  // loaded again afterwards to show that the refused move left the appointment in place.
  EXPECT_EQ(MoveAppointmentToDate(31, 4, 2003), 0);
  CalendarRecordSet().SetDate(2003, 4, 15);
  EXPECT_EQ(CalendarRecordSet().Count(), 1) << "nothing removed";
  EXPECT_EQ(MoveAppointmentToDate(17, 4, 2003), 1);
  // No messages are pumped after the move, so the new date and the pane's text must both be in
  // place when MoveAppointmentToDate returns.
  EXPECT_EQ(CalendarDate.day, 17) << "the day view follows the appointment";
  EXPECT_EQ(PaneText(), "Dentist");
}

}  // namespace
