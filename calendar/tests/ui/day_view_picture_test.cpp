// The day view shown again from its kept picture after the month view, in the test process on
// a database of its own shown on 15 April 2003: what the return shows must be what the day
// view's windows paint afresh, and whatever may change them must have them paint.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "calendar/tests/ui/calendar_test_fixture.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/day_view_picture.h"
#include "calendar/ui/time_slot_panel.h"
#include "shell/common/command_ids.h"
#include "shell/common/view_dates.h"
#include "store/sections/appointment_day_list.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Checks when the day view may come back from its kept picture and that the result equals a fresh
// paint. A table of cases runs in one window: each leaves for the month view, changes something or
// nothing, and returns. DayViewPictureShows tells whether the picture was used, and a forced
// repaint gives the pixels to compare with. Window, store and date are carried from case to case,
// so the order of the table matters.
class DayViewPictureTest : public CalendarWindowTest {
 protected:
  DayViewPictureTest() : CalendarWindowTest("calendar day view picture") {}
  void TearDown() override {
    if (window_) SendMessageA(window_, WM_COMMAND, IDM_CAL_DAY_VIEW, 0);
    CalendarWindowTest::TearDown();
  }
};

// An appointment stored through a day list of its own: the store announces it, the day view's
// list is not told.
void StoreElsewhere(int day, int hour, const char* text) {
  // A list of its own, put on the day by Init, so the shared list keeps its date and its items.
  // FreeBuffer releases what it loaded before it goes out of scope.
  CalendarDayList elsewhere;
  ASSERT_GE(elsewhere.Init(2003, 4, day), 0);
  AppointmentItem item = MakeEmptyItem(0);
  item.start = At(hour, 0);
  item.end = At(hour + 1, 0);
  std::snprintf(item.text, sizeof item.text, "%s", text);
  ASSERT_EQ(elsewhere.AddItem(&item, text, static_cast<std::int32_t>(std::strlen(text)) + 1), 1);
  elsewhere.FreeBuffer();
}

TEST_F(DayViewPictureTest, BackFromTheMonthTheDayViewShowsWhatItsWindowsPaintAfresh) {
  StoreElsewhere(15, 9, "Dentist");
  StoreElsewhere(16, 10, "Concert");
  SetModuleDate(kSectionCalendar, 15, 4, 2003);
  OpenCalendarWindow();
  ASSERT_NE(window_, nullptr);
  // The time-slot panel's start-up timer, which drops a picture kept before it.
  ASSERT_TRUE(PumpMessagesUntil([] { return !SlotPanel().renderHold; }, 5000));
  PumpMessagesUntilIdle();
  const CalendarState& c = Calendar();
  RECT client;
  GetClientRect(window_, &client);
  // Moves the real cursor to the middle of a window. GetWindowRect already gives screen
  // coordinates, so none need converting.
  auto pointAt = [](HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    SetCursorPos((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  };
  const std::function<void()> nothing = [] {};
  // beforeLeaving runs while the day view still shows, whileAway once the month view has replaced
  // it; fromPicture says whether the return may use the picture.
  struct Case {
    const char* what;
    std::function<void()> beforeLeaving, whileAway;
    bool fromPicture;
  };
  // After a case that had to paint, the next departure can keep a new picture, as the last row
  // shows for the 16th. The two slider rows belong together: the second undoes the first, and each
  // is a change of its own.
  const Case cases[] = {
      {"nothing changed", nothing, nothing, true},
      {"nothing changed, a second time", nothing, nothing, true},
      {"the pointer on the text box as the day view is left", [&] { pointAt(c.textBox); }, nothing,
       false},
      {"the focus in the text box as the day view is left", [&] { SetFocus(c.textBox); }, nothing,
       false},
      {"the hidden text box given a text", nothing,
       [&] { SetWindowTextA(c.textBox, "Written while away"); }, false},
      {"the hidden slider disabled", nothing, [&] { EnableWindow(c.sliderWindow, FALSE); }, false},
      {"the hidden slider enabled again", nothing, [&] { EnableWindow(c.sliderWindow, TRUE); },
       false},
      {"an appointment stored on the day elsewhere", nothing,
       [] { StoreElsewhere(15, 11, "Haircut"); }, false},
      {"an appointment stored on another day elsewhere", nothing,
       [] { StoreElsewhere(17, 11, "Lecture"); }, true},
      {"the day list moved to another day and the view updated", nothing,
       [&] {
         // Only the shared list goes to the 18th; the calendar's date stays on the 15th, so the
         // return shows the same day and may use the picture.
         CalendarRecordSet().SetDate(2003, 4, 18);
         SendMessageA(window_, WM_COMMAND, IDM_VIEW_UPDATE, 0);
       },
       true},
      {"the week view's editor opened for a new appointment and cancelled", nothing,
       [&] {
         SendMessageA(window_, WM_COMMAND, IDM_CAL_WEEK_VIEW, 0);
         PumpMessagesUntilIdle();
         // The cancel is posted, not sent, so the dialog handles it from its own message loop
         // after this callback has returned.
         ModalDialogDriver editor(
             [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
         SendMessageA(window_, WM_COMMAND, IDM_EDIT_NEW, 0);
         EXPECT_TRUE(editor.handled());
       },
       true},
      {"another day", nothing, [] { SetModuleDate(kSectionCalendar, 16, 4, 2003); }, false},
      {"nothing changed on that day", nothing, nothing, true},
  };
  for (const Case& k : cases) {
    // Takes the pointer off whatever an earlier case put it on, or the case after the text box one
    // would start with it still there.
    SetCursorPos(0, 0);
    k.beforeLeaving();
    PumpMessagesUntilIdle();
    // The counter runs on through all cases, so only its growth in this round counts.
    const int shows = DayViewPictureShows();
    SendMessageA(window_, WM_COMMAND, IDM_CAL_MONTH_VIEW, 0);
    PumpMessagesUntilIdle();
    k.whileAway();
    PumpMessagesUntilIdle();
    SendMessageA(window_, WM_COMMAND, IDM_CAL_DAY_VIEW, 0);
    PumpMessagesUntilIdle();
    // The growth must be exactly 1 or 0, so a picture shown twice fails as well.
    EXPECT_EQ(DayViewPictureShows() - shows, k.fromPicture ? 1 : 0) << k.what;
    if (&k == &cases[0]) SaveWindowShot(window_, "calendar-day-from-its-picture");
    // Taken before the repaint below, which would wipe out any difference the picture left.
    const std::vector<COLORREF> shown = ShownPixels(window_, client);
    // The day view is made of child windows, so RDW_ALLCHILDREN is needed to have them paint as
    // well; RDW_FRAME adds their borders.
    RedrawWindow(window_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessagesUntilIdle();
    EXPECT_EQ(CountChangedPixels(window_, client, shown), 0u) << k.what;
  }
  // The "another day" case moved the date to the 16th, and the case after it left it there.
  EXPECT_EQ(CalendarDate.day, 16);
}

}  // namespace
