// The calendar window's gui tests: a database of their own shown on 15 April 2003 and the
// calendar host frame (calendar_host.h); the test opens the calendar window itself.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "app/database/database.h"
#include "calendar/tests/ui/calendar_host.h"
#include "shell/common/result_tables.h"
#include "shell/common/view_dates.h"
#include "store/engine/database_paths.h"
#include "store/engine/today.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/appointment_record.h"
#include "testsupport/test_folder.h"

// A time of the day given on the 24-hour clock, in the clock form.
inline ClockTime At(int hour24, int minute) {
  return ClockTime{static_cast<std::int8_t>(hour24 % 12), static_cast<std::int8_t>(minute),
                   static_cast<std::int8_t>(hour24 < 12 ? 1 : 2)};
}

class CalendarWindowTest : public ::testing::Test {
 protected:
  explicit CalendarWindowTest(const char* folderName) : folder_(folderName) {}
  void SetUp() override {
    AllocResultLists();
    SetFixedToday(15, 4, 2003);
    SetDatabaseFolder(folder_.path());
    ASSERT_EQ(OpenAllData(), 1);
    SetUserSettingsFile(folder_.File("user.mli"));
    SetViewDatesTo(2003, 4, 15);
    frame_ = CreateCalendarHost();
  }
  void TearDown() override {
    if (calendar_) SendMessageA(Shell().mdiClient, WM_MDIDESTROY, (WPARAM)calendar_, 0);
    DestroyCalendarHost();
    ResetDataStateForTests();
    FreeResultLists();
  }

  TestFolder folder_;
  HWND frame_ = nullptr;
  HWND calendar_ = nullptr;
};
