// "Holidays" over a program folder whose "holidays.dat" holds seven countries for 2003 and 2004,
// and a database of the test's own: the marks, the limit of five, Cancel, and what OK applies.
#include "calendar/ui/holidays_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calendar/holiday_rules.h"
#include "calendar/holiday_tables.h"
#include "calendar/tests/ui/calendar_test_fixture.h"
#include "calendar/ui/calendar_ids.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/sections/holiday_appointments.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Country n (2 to 8) has one holiday, on n January.
constexpr char kTable[] =
    "country 2 | Norway\ndate 01-02 | Day 2\n"
    "country 3 | Canada\ndate 01-03 | Day 3\n"
    "country 4 | Chile\ndate 01-04 | Day 4\n"
    "country 5 | Japan\ndate 01-05 | Day 5\n"
    "country 6 | Kenya\ndate 01-06 | Day 6\n"
    "country 7 | Iceland\ndate 01-07 | Day 7\n"
    "country 8 | A country whose name is far too long for the list\ndate 01-08 | Day 8\n";

class HolidaysDialogTest : public CalendarWindowTest {
 protected:
  HolidaysDialogTest() : CalendarWindowTest("holiday database") {}
  void SetUp() override {
    CalendarWindowTest::SetUp();
    HolidayTable table;
    std::string error;
    ASSERT_TRUE(ParseHolidayTable(kTable, &table, &error)) << error;
    std::vector<char> bytes = BuildHolidayFile(table, 2003, 2004);
    ASSERT_TRUE(
        WriteWholeFile(program_.File("holidays.dat"), std::string(bytes.begin(), bytes.end())));
    SetProgramFolder(program_.path());
  }
  void TearDown() override {
    SetProgramFolder("");
    CalendarWindowTest::TearDown();
  }
  static void Shot(HWND window, const char* name) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessagesUntilIdle();
    SaveWindowShot(window, name);
  }
  // Presses the button and answers the message box it shows; true when one came.
  static bool PressExpectingMessage(HWND dialog, int id) {
    bool shown = false;
    ModalDialogDriver box([&](HWND message) {
      shown = true;
      PressDialogButton(message, IDOK);
    });
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    return shown;
  }
  // A click on the entry, as the mouse gives it.
  static void Click(HWND list, int index) {
    RECT r{};
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list, WM_LBUTTONUP, 0, at);
  }
  static void Key(HWND list, WPARAM key) {
    SendMessageA(list, WM_KEYDOWN, key, 0);
    SendMessageA(list, WM_KEYUP, key, 0);
  }
  std::set<int> Marked() {
    std::set<int> marked;
    for (const HolidayCountry& country : ReadCountryTable(HolidayFile::kDatabase))
      if (country.marked == 1) marked.insert(country.country);
    return marked;
  }
  static bool HasHolidayOn(int country) {
    return CalendarStore::HasHoliday(GetDayIndex(2004, 1, country), country) == 1;
  }

  TestFolder program_{"holiday_program"};
};

TEST_F(HolidaysDialogTest, MarksFlipOnClicksAndSpaceOnlyAndOkAppliesAtMostFive) {
  std::string caption;
  int entries = 0;
  bool refusedSix = false, openAfterRefusal = false;
  ModalDialogDriver driver([&](HWND dialog) {
    char text[64] = {};
    GetWindowTextA(dialog, text, sizeof text);
    caption = text;
    HWND list = GetDlgItem(dialog, IDC_HOLIDAY_COUNTRIES);
    entries = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    Click(list, 0);      // Norway
    Key(list, VK_DOWN);  // the arrows pass Canada and stop on Chile, marking nothing
    Key(list, VK_DOWN);
    Key(list, VK_SPACE);  // Chile
    Click(list, 1);       // Canada, twice: as it was
    Click(list, 1);
    for (int i = 3; i <= 6; ++i) Click(list, i);  // Japan, Kenya, Iceland, the long one
    refusedSix = PressExpectingMessage(dialog, IDOK);
    openAfterRefusal = IsWindowVisible(dialog) != FALSE;
    Click(list, 6);
    Shot(dialog, "holidays");
    PressDialogButton(dialog, IDOK);
  });
  int steps = 0;
  ScopedHooks<HolidayProgressHooks> watch{
      HolidayProgressHooks{[&](HWND window, int total, int done) {
        if (++steps == 1) {
          EXPECT_GT(total, 700) << "two years, day by day";
        }
        if (done == total / 2) {
          // Wine puts what was drawn on the screen at a look at the queue, at most every 50 ms: a
          // fixed wait past that, since the dialog is busy and no event tells when.
          Sleep(60);
          MSG pending;
          PeekMessageA(&pending, nullptr, 0, 0, PM_NOREMOVE);
          SaveWindowShot(window, "holidays_progress");
        }
      }}};
  EXPECT_EQ(ShowHolidaysDialog(nullptr), 1);
  EXPECT_EQ(caption, "Holidays  [ 2003 - 2004 ]");
  EXPECT_EQ(entries, 7);
  EXPECT_TRUE(refusedSix);
  EXPECT_TRUE(openAfterRefusal);
  EXPECT_GT(steps, 0);
  EXPECT_EQ(Marked(), (std::set<int>{2, 4, 5, 6, 7}));
  for (int country : {2, 4, 5, 6, 7}) EXPECT_TRUE(HasHolidayOn(country)) << country;
  EXPECT_FALSE(HasHolidayOn(3));
  EXPECT_FALSE(HasHolidayOn(8));

  // Cancel drops the marks of its run; unmarking and OK takes that country's holidays away.
  const std::string before = ReadWholeFile(folder_.File("holidays_header.dat"));
  ModalDialogDriver cancel([](HWND dialog) {
    Click(GetDlgItem(dialog, IDC_HOLIDAY_COUNTRIES), 0);
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(ShowHolidaysDialog(nullptr), 0);
  EXPECT_EQ(ReadWholeFile(folder_.File("holidays_header.dat")), before);
  EXPECT_TRUE(HasHolidayOn(2));
  ModalDialogDriver unmark([](HWND dialog) {
    Click(GetDlgItem(dialog, IDC_HOLIDAY_COUNTRIES), 0);
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowHolidaysDialog(nullptr), 1);
  EXPECT_EQ(Marked(), (std::set<int>{4, 5, 6, 7}));
  EXPECT_FALSE(HasHolidayOn(2));
  EXPECT_TRUE(HasHolidayOn(4));
}

// A damaged or missing "holidays.dat" is told and changes nothing.
TEST_F(HolidaysDialogTest, AMissingOrTruncatedHolidayFileIsToldAndAppliesNothing) {
  ModalDialogDriver first([](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  EXPECT_EQ(ShowHolidaysDialog(nullptr), 0);  // the database's file is made
  const std::string header = ReadWholeFile(folder_.File("holidays_header.dat"));
  ASSERT_FALSE(header.empty());
  std::string bytes = ReadWholeFile(program_.File("holidays.dat"));
  ASSERT_TRUE(WriteWholeFile(program_.File("holidays.dat"), bytes.substr(0, bytes.size() - 1)));
  std::unique_ptr<ModalDialogDriver> message;
  std::string told;
  ModalDialogDriver choose([&](HWND dialog) {
    message = std::make_unique<ModalDialogDriver>([&](HWND box) {
      told = DescribeDialog(box);
      PressDialogButton(box, IDOK);
    });
    Click(GetDlgItem(dialog, IDC_HOLIDAY_COUNTRIES), 0);
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowHolidaysDialog(nullptr), 0);
  EXPECT_NE(told.find("Cannot find holidays.dat file."), std::string::npos)
      << "the holiday table cannot be read whole: " << told;
  EXPECT_EQ(ReadWholeFile(folder_.File("holidays_header.dat")), header) << "no mark is kept";
  EXPECT_FALSE(HasHolidayOn(2));

  DeleteFileByName(program_.File("holidays.dat"));
  std::string missing;
  ModalDialogDriver box([&](HWND dialog) {
    missing = DescribeDialog(dialog);
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowHolidaysDialog(nullptr), 0);
  EXPECT_NE(missing.find("Cannot find holidays.dat file."), std::string::npos) << missing;
}

}  // namespace
