// Shared set-up of the calendar store tests: a database open in a temporary folder on a fixed
// today (15 April 2003), a day list of its own on that day, fatal errors thrown, and helpers
// that build and add appointments.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/item_file.h"
#include "store/engine/today.h"
#include "store/engine/unique_ids.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_hooks.h"
#include "store/sections/appointment_record.h"
#include "store/sections/tests/clock_times.h"
#include "store/sections/tests/database_fixture.h"
#include "testsupport/test_folder.h"

// A timed appointment (24-hour times) with a text.
inline AppointmentItem Timed(int startHour, int startMinute, int endHour, int endMinute,
                             const char* text) {
  AppointmentItem item = MakeEmptyItem(0);
  item.start = At(startHour, startMinute);
  item.end = At(endHour, endMinute);
  std::snprintf(item.text, sizeof item.text, "%s", text);
  return item;
}

inline AppointmentItem AllDay(std::int32_t kind, const char* text) {
  AppointmentItem item = Timed(8, 0, 8, 5, text);
  item.allDayKind = kind;
  return item;
}

class CalendarTest : public DatabaseTest {
 protected:
  CalendarTest() : DatabaseTest("calendar") {}
  void SetUp() override {
    DatabaseTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_GE(list_.Init(2003, 4, 15), 0);
  }
  void TearDown() override {
    list_.FreeBuffer();
    DatabaseTest::TearDown();
  }

  // Adds the item on the list's day with its own text.
  int Add(AppointmentItem item) {
    std::int32_t length = static_cast<std::int32_t>(std::strlen(item.text)) + 1;
    std::string text = item.text;
    return list_.AddItem(&item, text.c_str(), length);
  }
  // Adds and answers the stored item (with its id and position).
  AppointmentItem Added(AppointmentItem item) {
    std::int32_t length = static_cast<std::int32_t>(std::strlen(item.text)) + 1;
    std::string text = item.text;
    EXPECT_EQ(list_.AddItem(&item, text.c_str(), length), 1) << text;
    return item;
  }
  // The texts of the loaded items in list order.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    AppointmentItem item;
    for (int i = 0; list_.GetItemAt(&item, i) == 1; ++i) texts.push_back(item.text);
    return texts;
  }

  CalendarDayList list_;
};
