// The day view's time-slot panel in the test process, on a database of its own shown on
// 15 April 2003: boxes follow the day's appointments and the selection both ways, the menu
// changes the slot length, and the GDI frame read back from a bitmap.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/database/database.h"
#include "calendar/appointment_list_view.h"
#include "calendar/dialogs/recurrence_edit.h"
#include "calendar/tests/ui/calendar_test_fixture.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/calendar_window.h"
#include "calendar/ui/time_slot_panel.h"
#include "calendar/ui/time_span_slider.h"
#include "calendar/ui/time_track_column.h"
#include "calendar/ui/time_track_gdi.h"
#include "calendar/ui/time_track_opengl.h"
#include "shell/common/command_ids.h"
#include "shell/common/result_tables.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/opengl_setting.h"
#include "store/engine/database_paths.h"
#include "store/engine/today.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/recurrence_series.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/accessible_client.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

class TimeSlotPanelTest : public CalendarWindowTest {
 protected:
  TimeSlotPanelTest() : CalendarWindowTest("calendar slot panel") {}
  std::int32_t Add(ClockTime start, ClockTime end, const char* text) {
    CalendarDayList& list = CalendarRecordSet();
    EXPECT_EQ(list.SetDate(2003, 4, 15), 1);
    AppointmentItem item = MakeEmptyItem(0);
    item.start = start;
    item.end = end;
    std::snprintf(item.text, sizeof item.text, "%s", text);
    EXPECT_EQ(list.AddItem(&item, text, static_cast<std::int32_t>(std::strlen(text)) + 1), 1);
    return item.uniqueId;
  }
  void Open() {
    OpenCalendarWindow();
    ASSERT_NE(window_, nullptr);
    PumpMessagesUntil([] { return !SlotPanel().renderHold; }, 5000);  // the start-up timer
    ASSERT_NE(SlotPanel().column, nullptr);
  }
  // Presses the first box and drops it two 5-minute rows lower.
  void DragFirstBoxTwoRowsDown() {
    TimeSlotPanelState& panel = SlotPanel();
    HWND column = panel.column;
    const int y = panel.table.items()[0].top - panel.table.scrollOffset() + 12;
    SendMessageA(column, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, y));
    SendMessageA(column, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, y + 15));
    SendMessageA(column, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, y + 30));
    SendMessageA(column, WM_LBUTTONUP, 0, MAKELPARAM(60, y + 30));
    PumpMessagesUntilIdle();
  }
  // The column drawn into a bitmap of its size; the caller reads pixels from dc_.
  void RenderIntoBitmap() {
    RECT client;
    GetClientRect(SlotPanel().column, &client);
    width_ = client.right;
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    old_ = SelectObject(dc_, bitmap_);
    ASSERT_GE(RenderTimeTrackGdi(dc_), 0);
  }
  void FreeBitmap() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  COLORREF Pixel(int x, int y) const { return GetPixel(dc_, x, y); }
  // A pixel of the column as the screen shows it.
  static COLORREF ScreenPixel(int x, int y) {
    POINT point = {x, y};
    ClientToScreen(SlotPanel().column, &point);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return colour;
  }
  // The calendar opened with the column drawn with OpenGL; false when this machine has none.
  bool OpenWithOpenGl() {
    SetProgramFolder(folder_.path());  // "orgusers.ini" and "GL_log.txt" of the test's own
    SetOpenGlUsing(1);
    {
      // A failed set-up shows its box: answered, and the caller skips.
      ModalDialogDriver failure([](HWND box) { PressDialogButton(box, IDOK); });
      Open();
    }
    const bool active = IsTimeTrackOpenGlActive();
    SetOpenGlUsing(0);
    SetProgramFolder("");
    return active;
  }

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  int width_ = 0;
};

TEST_F(TimeSlotPanelTest, BoxesFollowTheDayAndTheSelectionBothWays) {
  Add(At(9, 0), At(10, 0), "Review");
  const std::int32_t lunch = Add(At(12, 30), At(13, 30), "Lunch");
  Open();
  TimeSlotPanelState& panel = SlotPanel();
  ASSERT_EQ(panel.table.items().size(), 2u);
  EXPECT_EQ(panel.table.rows().size(), 121u);

  // The day view selects the lunch: its box is marked.
  ShowCalendarDate(15, 4, 2003, lunch, 2, 1);
  PumpMessagesUntilIdle();
  EXPECT_EQ(panel.table.SelectedItemId(), lunch);

  // A press on the first box selects it in the day view.
  const SlotItem& review = panel.table.items()[0];
  const int y = review.top - panel.table.scrollOffset() + 5;
  SendMessageA(panel.column, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, y));
  SendMessageA(panel.column, WM_LBUTTONUP, 0, MAKELPARAM(60, y));
  PumpMessagesUntilIdle();
  AppointmentItem selected{};
  ASSERT_EQ(CalendarListView().GetSelectedItem(&selected), 1);
  EXPECT_STREQ(selected.text, "Review");
  EXPECT_EQ(panel.table.SelectedItemId(), selected.uniqueId);

  // A new appointment of the day appears as a box at once.
  Add(At(15, 0), At(15, 30), "Call");
  PumpMessagesUntilIdle();
  EXPECT_EQ(panel.table.items().size(), 3u);

  // The list moved to another day shows that day's boxes (none), and back again the three;
  // the panel keeps the day it shows for its own reloads.
  ASSERT_EQ(CalendarRecordSet().SetDate(2003, 4, 16), 1);
  PumpMessagesUntilIdle();
  EXPECT_TRUE(panel.table.items().empty());
  EXPECT_EQ(panel.shown.day, 16);
  ASSERT_EQ(CalendarRecordSet().SetDate(2003, 4, 15), 1);
  PumpMessagesUntilIdle();
  EXPECT_EQ(panel.table.items().size(), 3u);
  EXPECT_EQ(panel.shown.day, 15);
}

// A holiday pasted while rows are selected in the panel becomes a timed appointment there.
TEST_F(TimeSlotPanelTest, APasteTakesTheSelectedRowsAsItsTimes) {
  const std::int32_t review = Add(At(9, 0), At(10, 0), "Review");
  CalendarDayList& list = CalendarRecordSet();
  ASSERT_EQ(list.SetDate(2003, 4, 15), 1);
  AppointmentItem holiday = MakeEmptyItem(0);
  holiday.allDayKind = 3;
  ASSERT_EQ(list.AddItem(&holiday, "Good Friday", 12), 1);
  Open();
  ShowCalendarDate(15, 4, 2003, holiday.uniqueId, 2, 1);
  PumpMessagesUntilIdle();
  SendMessageA(window_, WM_COMMAND, IDM_COPY, 0);
  // Rows above the review's box, pressed and dragged down.
  TimeSlotPanelState& panel = SlotPanel();
  ASSERT_GT(panel.table.items()[0].top - panel.table.scrollOffset(), 60);
  SendMessageA(panel.column, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 10));
  SendMessageA(panel.column, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 40));
  SendMessageA(panel.column, WM_LBUTTONUP, 0, MAKELPARAM(60, 40));
  PumpMessagesUntilIdle();
  ClockTime start{}, end{};
  ASSERT_EQ(GetSelectedSlotTimes(&start.hour, &start.minute, &start.flag, &end.hour, &end.minute,
                                 &end.flag),
            1);
  SendMessageA(window_, WM_COMMAND, IDM_PASTE, 0);
  PumpMessagesUntilIdle();
  ASSERT_EQ(list.SetDate(2003, 4, 15), 1);
  ASSERT_EQ(list.Count(), 3);
  AppointmentItem item{};
  bool found = false;
  for (int i = 0; list.GetItemAt(&item, i) == 1; ++i) {
    if (item.uniqueId == review || item.uniqueId == holiday.uniqueId) continue;
    found = true;
    EXPECT_STREQ(item.text, "Good Friday");
    EXPECT_EQ(item.allDayKind, kTimedAppointment);
    EXPECT_EQ(item.start, start);
    EXPECT_EQ(item.end, end);
  }
  EXPECT_TRUE(found);
}

// The day view's Apply stores what the drop hands it (its pane shows the new span).
TEST_F(TimeSlotPanelTest, ABoxDraggedTwoRowsDownHandsTheDayViewTenMinutesLater) {
  Add(At(9, 0), At(9, 30), "Review");
  Open();
  DragFirstBoxTwoRowsDown();
  std::int8_t sh, sm, sf, eh, em, ef;
  Calendar().slider->GetTimes(&sh, &sm, &sf, &eh, &em, &ef);
  EXPECT_EQ((ClockTime{sh, sm, sf}), At(9, 10));
  EXPECT_EQ((ClockTime{eh, em, ef}), At(9, 40));
}

// The drop's times are stored over the appointment: same id and text, one appointment.
TEST_F(TimeSlotPanelTest, ABoxDroppedTwoRowsDownStoresItsNewTimes) {
  const std::int32_t id = Add(At(9, 0), At(9, 30), "Review");
  Open();
  TimeSlotPanelState& panel = SlotPanel();
  DragFirstBoxTwoRowsDown();
  ASSERT_EQ(panel.table.items().size(), 1u);
  EXPECT_EQ(panel.table.SelectedItemId(), id) << "the box stays selected";
  EXPECT_EQ(Calendar().selected.uniqueId, id);
  CalendarDayList& list = CalendarRecordSet();
  ASSERT_EQ(list.SetDate(2003, 4, 15), 1);
  AppointmentItem stored{}, other{};
  ASSERT_EQ(list.GetFirstItem(&stored), 1);
  EXPECT_NE(list.GetItemAt(&other, 1), 1) << "the old appointment is gone";
  EXPECT_EQ(stored.uniqueId, id);
  EXPECT_EQ(stored.start, At(9, 10));
  EXPECT_EQ(stored.end, At(9, 40));
  char text[32] = {};
  ASSERT_EQ(list.ReadText(stored, text, sizeof text - 1), 1);
  EXPECT_STREQ(text, "Review");
}

// An occurrence dragged asks which occurrences change, without a Cancel: "Just this one"
// moves the shown day's occurrence only.
TEST_F(TimeSlotPanelTest, ADroppedOccurrenceAsksWithoutCancelAndChangesJustThatOne) {
  CalendarDayList& list = CalendarRecordSet();
  AppointmentItem series = MakeEmptyItem(0);
  series.start = At(9, 0);
  series.end = At(9, 30);
  series.rule = NewRecurrenceRule(8, 4, 2003);
  series.rule.lastDay = 22;
  series.rule.dayMask = 1 << 1;  // Tuesdays: the 8th, 15th and 22nd
  ASSERT_EQ(ExpandRecurrence(list, &series, "Standup", 8), 1);
  Open();
  bool cancelOffered = true;
  ModalDialogDriver question([&](HWND dialog) {
    cancelOffered = IsWindowEnabled(GetDlgItem(dialog, IDCANCEL)) != FALSE;
    PressDialogButton(dialog, IDOK);
  });
  DragFirstBoxTwoRowsDown();
  EXPECT_TRUE(question.handled());
  EXPECT_FALSE(cancelOffered);
  auto StartOn = [&](int day) {
    AppointmentItem item{};
    EXPECT_EQ(list.SetDate(2003, 4, day), 1);
    EXPECT_EQ(list.GetFirstItem(&item), 1);
    return item.start;
  };
  EXPECT_EQ(StartOn(15), At(9, 10));
  EXPECT_EQ(StartOn(8), At(9, 0));
  EXPECT_EQ(StartOn(22), At(9, 0));
}

TEST_F(TimeSlotPanelTest, APressAndReleaseWithoutMovingChangesNothingOffTheGrid) {
  WriteTimeSlotLength(15);
  Add(At(8, 5), At(8, 50), "Off the grid");
  Open();
  TimeSlotPanelState& panel = SlotPanel();
  ASSERT_EQ(panel.table.slotLength(), 15);
  const int y = panel.table.items()[0].top - panel.table.scrollOffset() + 20;
  SendMessageA(panel.column, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, y));
  SendMessageA(panel.column, WM_LBUTTONUP, 0, MAKELPARAM(60, y));
  PumpMessagesUntilIdle();
  std::int8_t sh, sm, sf, eh, em, ef;
  Calendar().slider->GetTimes(&sh, &sm, &sf, &eh, &em, &ef);
  EXPECT_EQ((ClockTime{sh, sm, sf}), At(8, 5)) << "not snapped to 8:00";
  EXPECT_EQ((ClockTime{eh, em, ef}), At(8, 50));
  EXPECT_FALSE(IsWindowEnabled(Calendar().saveButton)) << "nothing handed to the day view";
}

// The cursor follows what a press would do: move a box's body, stretch its edge, "Add" a new
// appointment; elsewhere the hand.
TEST_F(TimeSlotPanelTest, TheCursorTellsWhatAPressWouldDo) {
  Add(At(9, 0), At(9, 30), "Review");
  Open();
  TimeSlotPanelState& panel = SlotPanel();
  HWND column = panel.column;
  SendMessageA(column, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 5));  // free rows at 8:00
  SendMessageA(column, WM_LBUTTONUP, 0, MAKELPARAM(60, 5));
  PumpMessagesUntilIdle();
  SlotRect add{};
  ASSERT_EQ(GetNewAppointmentButtonRect(&add), 1);
  const int top = panel.table.items()[0].top - panel.table.scrollOffset();
  const int bottom = panel.table.items()[0].bottom - panel.table.scrollOffset();
  auto resource = [](int id) {
    return LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
  };
  HCURSOR hand =
      Shell().fonts.handCursor ? Shell().fonts.handCursor : LoadCursorA(nullptr, IDC_ARROW);
  const struct {
    const char* name;
    POINT at;
    HCURSOR cursor;
  } cases[] = {
      {"box body", {60, (top + bottom) / 2}, resource(IDC_PLANNER_CURSOR_MOVE)},
      {"top edge", {60, top + 2}, resource(IDC_SLOT_EDGE_CURSOR)},
      {"bottom edge", {60, bottom - 2}, resource(IDC_SLOT_EDGE_CURSOR)},
      {"Add",
       {(add.left + add.right) / 2, (add.top + add.bottom) / 2},
       resource(IDC_PLANNER_CURSOR_ADD)},
      {"label column", {20, top + 20}, hand},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.cursor, nullptr) << c.name;
    POINT screen = c.at;
    ClientToScreen(column, &screen);
    SetCursorPos(screen.x, screen.y);
    SendMessageA(column, WM_SETCURSOR, reinterpret_cast<WPARAM>(column),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), c.cursor) << c.name;
    if (std::getenv("ORVANE_SHOT_DIR")) {  // the pointer drawn in, as screen shots leave it out
      RedrawWindow(column, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      HDC dc = GetDC(nullptr);
      DrawIconEx(dc, screen.x - 7, screen.y, GetCursor(), 32, 32, 0, nullptr, DI_NORMAL);
      GdiFlush();
      ReleaseDC(nullptr, dc);
      SaveWindowShot(window_, std::string("time_track_cursor_") + c.name);
    }
  }
}

TEST_F(TimeSlotPanelTest, TheMenusFifteenMinutesSetsRowsAndSetting) {
  Open();
  SendMessageA(SlotPanel().panel, WM_COMMAND, 1001, 0);
  EXPECT_EQ(SlotPanel().table.slotLength(), 15);
  EXPECT_EQ(SlotPanel().table.rows().size(), 41u);
  EXPECT_EQ(SlotPanel().table.firstRow(), 0);
  EXPECT_EQ(ReadTimeSlotLength(), 15);
  EXPECT_EQ(SlotPanel().slotLabel, "Settings");
  SendMessageA(SlotPanel().panel, WM_COMMAND, 104, 0);
  EXPECT_EQ(ReadCalendarColors(), 1);
  EXPECT_EQ(SlotPanel().theme, 1);
}

WNDPROC g_panelProc = nullptr;
std::vector<WPARAM> g_panelCommands;

// The panel's commands are only recorded: Settings would open its menu.
LRESULT CALLBACK RecordPanelCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    g_panelCommands.push_back(wParam);
    return 0;
  }
  return CallWindowProcA(g_panelProc, window, message, wParam, lParam);
}

// The strip's buttons are drawn by the panel and take the mouse and the space bar as the button
// controls did: pressed while held over them, clicked when let go there; accessibility clients
// see them as push buttons, pressed by their default action.
TEST_F(TimeSlotPanelTest, TheStripsDrawnButtonsClickAsButtonControls) {
  if (!OpenWithOpenGl()) GTEST_SKIP() << "no OpenGL set-up here (see GL_log.txt): no Fold button";
  HWND panel = SlotPanel().panel;
  g_panelProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(panel, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordPanelCommands)));
  auto at = [](int button, int dx = 0) {
    const RECT r = StripButtonRect(button);
    return MAKELPARAM((r.left + r.right) / 2 + dx, (r.top + r.bottom) / 2);
  };
  // The Fold glyph moves two pixels right and down while pressed: the button's middle shows it.
  auto middle = [panel](int button) {
    RedrawWindow(panel, nullptr, nullptr, RDW_UPDATENOW);
    const RECT r = StripButtonRect(button);
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(panel);
    for (int x = r.left; x < r.right; ++x)
      pixels.push_back(GetPixel(dc, x, (r.top + r.bottom) / 2));
    ReleaseDC(panel, dc);
    return pixels;
  };
  const std::vector<COLORREF> raised = middle(kFoldButton);
  struct Case {
    const char* what;
    int button;
    int upDx;  // where the mouse comes up, from the button's middle
    std::vector<WPARAM> commands;
  } const cases[] = {
      {"Settings clicked", kSettingsButton, 0, {MAKEWPARAM(100, BN_CLICKED)}},
      {"Fold clicked", kFoldButton, 0, {MAKEWPARAM(102, BN_CLICKED)}},
      {"Fold left before coming up", kFoldButton, -60, {}},
  };
  for (const Case& c : cases) {
    g_panelCommands.clear();
    SendMessageA(panel, WM_LBUTTONDOWN, MK_LBUTTON, at(c.button));
    EXPECT_EQ(GetCapture(), panel) << c.what;
    if (c.button == kFoldButton) {
      EXPECT_NE(middle(kFoldButton), raised) << c.what << ": pressed";
    }
    SendMessageA(panel, WM_MOUSEMOVE, MK_LBUTTON, at(c.button, c.upDx));
    SendMessageA(panel, WM_LBUTTONUP, 0, at(c.button, c.upDx));
    EXPECT_EQ(GetCapture(), nullptr) << c.what;
    EXPECT_EQ(middle(kFoldButton), raised) << c.what << ": raised again";
    EXPECT_EQ(g_panelCommands, c.commands) << c.what;
  }
  // The space bar clicks the button clicked last while the panel keeps the focus.
  SendMessageA(panel, WM_LBUTTONDOWN, MK_LBUTTON, at(kFoldButton));
  SendMessageA(panel, WM_LBUTTONUP, 0, at(kFoldButton));
  EXPECT_EQ(GetFocus(), panel);
  g_panelCommands.clear();
  SendMessageA(panel, WM_KEYDOWN, VK_SPACE, 0);
  SendMessageA(panel, WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(g_panelCommands, std::vector<WPARAM>{MAKEWPARAM(102, BN_CLICKED)});

  IAccessible* client = AccessibleClient(panel);
  ASSERT_NE(client, nullptr);
  long count = 0;
  ASSERT_EQ(client->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, 3) << "the column, then the two buttons";
  const char* const names[] = {"Settings", "Fold"};
  for (int button = 0; button < kStripButtonCount; ++button) {
    const AccessibleChild seen = DescribeAccessibleChild(client, 2 + button);
    EXPECT_EQ(seen.role, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(seen.name, names[button]);
    RECT place = StripButtonRect(button);
    MapWindowPoints(panel, nullptr, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_TRUE(EqualRect(&seen.place, &place)) << names[button];
  }
  g_panelCommands.clear();
  EXPECT_EQ(client->accDoDefaultAction(AccessibleChildId(3)), S_OK);
  PumpMessagesUntilIdle();
  EXPECT_EQ(g_panelCommands, std::vector<WPARAM>{MAKEWPARAM(102, BN_CLICKED)});
  client->Release();
  SetWindowLongPtrA(panel, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_panelProc));
}

TEST_F(TimeSlotPanelTest, GdiFrameMarksOverlapsOnlyAndDrawsTheSelectedBoxLast) {
  Add(At(8, 0), At(8, 30), "A");
  const std::int32_t b = Add(At(8, 15), At(8, 45), "B");  // overlaps A from 8:15 to 8:30
  Add(At(8, 45), At(9, 0), "C");                          // touches B
  Open();
  SelectSlotItem(b, false);
  RenderIntoBitmap();
  const int theme = SlotPanel().theme;
  const COLORREF mark = TimeTrackGdiColor(theme, 21);
  EXPECT_EQ(Pixel(5, 3 * 15 + 5), mark) << "8:15..8:30 is shared";
  EXPECT_NE(Pixel(5, 1 * 15), mark) << "8:05 is A's alone";
  EXPECT_NE(Pixel(5, 9 * 15 + 3), mark) << "B and C only touch";
  EXPECT_EQ(Pixel(60, 4 * 15), TimeTrackGdiColor(theme, 13)) << "B lies over A";
  FreeBitmap();

  // Scrolled, a mark is drawn as far as the shared span reaches into the rows shown.
  const struct {
    int firstRow, y;
    bool marked;
  } scrolled[] = {{4, 2, true}, {4, 28, true}, {4, 31, false}, {6, 0, false}};
  for (const auto& c : scrolled) {
    SlotPanel().table.SetFirstRow(c.firstRow);
    RenderIntoBitmap();
    EXPECT_EQ(Pixel(5, c.y) == mark, c.marked) << "first row " << c.firstRow << ", y " << c.y;
    FreeBitmap();
  }
}

// A column behind another window sets OpenGL up only once some of it shows.
TEST_F(TimeSlotPanelTest, OpenGlWaitsUntilTheColumnShows) {
  SetProgramFolder(folder_.path());
  SetOpenGlUsing(1);
  WNDCLASSA coverClass = {};
  coverClass.lpfnWndProc = DefMDIChildProcA;
  coverClass.hInstance = GetModuleHandleA(nullptr);
  coverClass.lpszClassName = "SlotPanelCover";
  RegisterClassA(&coverClass);
  bool activeWhileCovered = true;
  bool activeWhenShown = false;
  {
    ModalDialogDriver failure([](HWND box) { PressDialogButton(box, IDOK); });
    OpenCalendarWindow();
    ASSERT_NE(window_, nullptr);
    // Another section window over the whole calendar, made the active one after the calendar's
    // own start-up messages, before the calendar is first painted.
    MDICREATESTRUCTA create = {};
    create.szClass = "SlotPanelCover";
    create.szTitle = "Cover";
    create.hOwner = GetModuleHandleA(nullptr);
    create.cx = 2000;
    create.cy = 2000;
    HWND cover = reinterpret_cast<HWND>(
        SendMessageA(Shell().mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    ASSERT_NE(cover, nullptr);
    PostMessageA(Shell().mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(cover), 0);
    PumpMessagesUntil([] { return !SlotPanel().renderHold; }, 5000);  // the start-up timer
    PumpMessagesUntilIdle();                                          // and the paints it set off
    activeWhileCovered = IsTimeTrackOpenGlActive();
    SendMessageA(Shell().mdiClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(cover), 0);
    PumpMessagesUntilIdle();  // the exposed column's paint sets OpenGL up
    activeWhenShown = IsTimeTrackOpenGlActive();
  }
  SetOpenGlUsing(0);
  SetProgramFolder("");
  EXPECT_FALSE(activeWhileCovered);
  if (!activeWhenShown) GTEST_SKIP() << "no OpenGL set-up here (see GL_log.txt)";
}

// With [OpenGL] using 1 the frames reach the screen: read back from the screen, not the column.
TEST_F(TimeSlotPanelTest, OpenGlFramesReachTheScreen) {
  Add(At(9, 0), At(10, 0), "Review");
  if (!OpenWithOpenGl()) GTEST_SKIP() << "no OpenGL set-up here (see GL_log.txt)";
  TimeSlotPanelState& panel = SlotPanel();
  RedrawWindow(frame_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpMessagesUntilIdle();  // its idle wait puts the painted surface on the screen
  RECT client;
  GetClientRect(panel.column, &client);
  // Above the backdrop's discs, right of the boxes: the first theme's clear colour alone.
  const COLORREF clear = ScreenPixel(client.right - 3, 5);
  EXPECT_NEAR(GetRValue(clear), 255, 2);
  EXPECT_NEAR(GetGValue(clear), 255, 2);
  EXPECT_NEAR(GetBValue(clear), 128, 2);
  // The box's green over that backdrop.
  const SlotItem& box = panel.table.items()[0];
  const COLORREF fill = ScreenPixel(60, box.top - panel.table.scrollOffset() + 4);
  EXPECT_LT(GetRValue(fill), 200) << std::hex << fill;
  EXPECT_GT(GetGValue(fill), GetRValue(fill)) << std::hex << fill;
  SaveWindowShot(frame_, "time_track_opengl");
}

// The OpenGL frame is kept while nothing the column shows changes (a reload of the same day, the
// column uncovered) and drawn anew, on the screen, when the day gets another box.
TEST_F(TimeSlotPanelTest, OpenGlKeepsItsFrameUntilWhatItShowsChanges) {
  Add(At(9, 0), At(10, 0), "Review");
  if (!OpenWithOpenGl()) GTEST_SKIP() << "no OpenGL set-up here (see GL_log.txt)";
  HWND column = SlotPanel().column;
  RedrawWindow(frame_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpMessagesUntilIdle();
  auto waiting = [column] { return GetUpdateRect(column, nullptr, FALSE) != 0; };
  auto green = [](COLORREF c) { return GetRValue(c) < 200 && GetGValue(c) > GetRValue(c); };
  SendMessageA(window_, WM_COMMAND, IDM_CAL_RELOAD, 0);
  EXPECT_FALSE(waiting()) << "the same day reloaded";
  EXPECT_FALSE(green(ScreenPixel(60, 20))) << "no box at 8:00 yet";

  Add(At(8, 0), At(8, 30), "Post");
  EXPECT_TRUE(waiting()) << "a box more";
  PumpMessagesUntilIdle();
  EXPECT_TRUE(green(ScreenPixel(60, 20))) << std::hex << ScreenPixel(60, 20);

  // Uncovered, the column shows the kept frame.
  RedrawWindow(column, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  PumpMessagesUntilIdle();
  EXPECT_TRUE(IsTimeTrackFrameCurrent());
  EXPECT_TRUE(green(ScreenPixel(60, 20)));
}

}  // namespace
