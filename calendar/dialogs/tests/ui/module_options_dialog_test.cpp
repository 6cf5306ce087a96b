// The calendar and to-do options over a database of their own on 15 April 2003: what they open
// with and what OK keeps.
#include <string>

#include "calendar/dialogs/tests/ui/dialog_test_support.h"
#include "calendar/dialogs/ui/module_options_dialog.h"
#include "calendar/dialogs/ui/module_options_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "store/engine/section_codes.h"
#include "store/engine/time_slots.h"
#include "store/engine/working_day.h"

namespace {

// The tests open the options of a section through ShowModuleOptions, change the lists from a
// driver callback and read the stored options back once the dialog has closed. The result tells
// the cases apart: 1 for OK, 0 for Cancel and -1 for a section that has no options dialog. The
// settings file lies in the test's folder, so nothing of the user's own is touched.
class ModuleOptionsDialogTest : public ItemDialogTest {
 protected:
  void SetUp() override {
    ItemDialogTest::SetUp();
    SetUserSettingsFile(folder_.File("user.mli"));
    SetViewDatesTo(2003, 4, 15);
  }
};

TEST_F(ModuleOptionsDialogTest, CalendarOptionsKeepThreeHoursAndAnOddDuration) {
  // Written before the dialog opens, as the duration list has to take this value up, show it and
  // store it again on OK.
  WriteDefaultDuration(45);
  std::string from, to, duration;
  ModalDialogDriver driver([&](HWND dialog) {
    from = Selected(dialog, IDC_CALOPT_FROM);
    to = Selected(dialog, IDC_CALOPT_TO);
    duration = Selected(dialog, IDC_CALOPT_DURATION);
    // The end is chosen first and pulls the start along: 10:00 less three hours is 7:00. The start
    // of 9:00 chosen next would leave one hour, so it does not hold and 7:00 is what gets stored.
    Choose(dialog, IDC_CALOPT_TO, "10:00");
    Choose(dialog, IDC_CALOPT_FROM, "09:00");
    Shot(dialog, "calendar_options");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowModuleOptions(nullptr, kSectionCalendar), 1);
  EXPECT_EQ(from, "08:00");
  EXPECT_EQ(to, "18:00");
  EXPECT_EQ(duration, "45 mins.");
  EXPECT_EQ(CalendarOptionsChanged(), 1);
  CalendarOptions day = ReadCalendarOptions();
  EXPECT_EQ(day.startHour, 7);
  EXPECT_EQ(day.startFlag, kAm);
  EXPECT_EQ(day.endHour, 10);
  EXPECT_EQ(day.endFlag, kAm);
  EXPECT_EQ(ReadDefaultDuration(), 45);

  ModalDialogDriver cancel([&](HWND dialog) {
    // Three hours before 2:00 would fall on the day before, so the start stops at 00:00 and the
    // end moves on to 03:00.
    Choose(dialog, IDC_CALOPT_TO, "02:00");
    from = Selected(dialog, IDC_CALOPT_FROM);
    to = Selected(dialog, IDC_CALOPT_TO);
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(ShowModuleOptions(nullptr, kSectionCalendar), 0);
  EXPECT_EQ(from, "00:00");
  EXPECT_EQ(to, "03:00");
  // Still set from the confirmed run: neither reading it nor the cancelled dialog clears it.
  EXPECT_EQ(CalendarOptionsChanged(), 1);
  EXPECT_EQ(ReadCalendarOptions().startHour, 7) << "Cancel keeps the stored hours";
  EXPECT_EQ(ShowModuleOptions(nullptr, kSectionAddressBook), -1);
}

TEST_F(ModuleOptionsDialogTest, ToDoOptionsOpen) {
  // Starts as false, so the check passes only if the dialog opened and its button was enabled.
  bool deleteEnabled = false;
  ModalDialogDriver driver([&](HWND dialog) {
    deleteEnabled = Enabled(dialog, IDC_TODOOPT_DELETE_COMPLETED);
    Shot(dialog, "todo_options");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowModuleOptions(nullptr, kSectionTodo), 1);
  EXPECT_TRUE(deleteEnabled);
}

}  // namespace
