// Shared set-up of the exchange tests: an open database in a temporary folder (15 April 2003 is
// today) and helpers that store items of every section and read files back.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "store/engine/dates.h"
#include "store/engine/item_file.h"
#include "store/engine/section_codes.h"
#include "store/engine/unique_ids.h"
#include "store/records/exchange_options.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/planner_store.h"
#include "store/sections/tests/database_fixture.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_record.h"
#include "testsupport/test_folder.h"

// Stores records of the sections in an open database and builds the options that an export or
// import runs with. The Add helpers go straight to the section stores, and each expects the store
// to answer 1; a failed ASSERT_EQ leaves only the helper, so the calling test runs on. To-dos and
// planner projects always lie in April 2003, the month that Options covers by default.
class ExchangeTest : public DatabaseTest {
 protected:
  ExchangeTest() : DatabaseTest("exchange") {}

  // Stores an appointment straight into the day's chain (24-hour start and end).
  void AddAppointment(int day, int month, int year, int startHour, int startMinute,
                      const std::string& text, std::uint8_t alarm = 255, std::int32_t allDay = 0,
                      int endHour = -1, int endMinute = 0) {
    AppointmentRecord record{};
    record.start = Clock(startHour, startMinute);
    // Without an end hour the appointment ends when it starts, and endMinute is then ignored.
    record.end = endHour < 0 ? Clock(startHour, startMinute) : Clock(endHour, endMinute);
    record.allDayKind = allDay;
    // Counted up before use, so the first appointment of a test gets 9001 and no two share an id.
    record.uniqueId = ++nextId_;
    record.alarmKind = alarm;
    // Kind 255 stands for no alarm and gets a lead of 0; any other kind gets 15.
    record.alarmLead = alarm == 255 ? 0 : 15;
    record.day = day, record.month = month, record.year = year;
    record.seriesId = -1;
    record.rule.kind = 255;
    record.linkField = -1;
    AppointmentReader writer;
    // The length counts the closing zero, so "Dentist" is passed as 8. Equal start times must be
    // accepted, since one test stores 600 appointments at 8:00 on one day.
    ASSERT_EQ(writer.InsertIntoDaySlot(GetDayIndex(year, month, day), DayField::Calendar, &record,
                                       text.c_str(), static_cast<std::int32_t>(text.size()) + 1,
                                       kChainAllowEqual),
              1);
  }
  // Turns a 24-hour time into hour 0 to 11 plus a flag, 1 before noon and 2 from noon on: 13:30
  // becomes 1:30 with flag 2, and 12:00 becomes 0:00 with flag 2.
  static ClockTime Clock(int hour24, int minute) {
    return ClockTime{static_cast<std::int8_t>(hour24 % 12), static_cast<std::int8_t>(minute),
                     static_cast<std::int8_t>(hour24 < 12 ? 1 : 2)};
  }

  void AddTodo(const std::string& text, int startDay, int endDay, int priority, int percent = 0) {
    TodoItem item = MakeEmptyTodoItem();
    item.priority = static_cast<std::int8_t>(priority);
    item.startYear = item.endYear = 2003;
    item.startMonth = item.endMonth = 4;
    item.startDay = startDay;
    item.endDay = endDay;
    item.percentComplete = static_cast<std::uint8_t>(percent);
    // Only a finished to-do carries a completion date, here the tests' today.
    if (percent == 100)
      item.completionYear = 2003, item.completionMonth = 4, item.completionDay = 15;
    ASSERT_EQ(TheTodoStore().InsertTodoRecord(&item, text.c_str(),
                                              static_cast<std::int32_t>(text.size()) + 1, true),
              1);
  }

  void AddAnniversary(int day, int month, const std::string& text) {
    // The record holds the month before the day, the reverse of this helper's parameters.
    AnniversaryRecord record{-1, month, day, 1001};
    ASSERT_EQ(InsertAnniversary(&record, text.c_str(), static_cast<std::int32_t>(text.size()) + 1),
              1);
  }

  void AddPlannerProject(int startDay, int endDay, const std::string& text) {
    PlannerProjectRecord record{};
    record.key = 1;
    record.startDay = startDay, record.startMonth = 4, record.startYear = 2003;
    record.endDay = endDay, record.endMonth = 4, record.endYear = 2003;
    record.linkField = -1;
    record.row = 1;
    record.percentComplete = 40;
    // The insert call needs a place for the position; the tests have no use for it.
    std::int32_t position = -1;
    ASSERT_EQ(InsertPlannerProject(&record, text.c_str(),
                                   static_cast<std::int32_t>(text.size()) + 1, &position),
              1);
  }

  ExchangeOptions Options(int section, std::initializer_list<const char*> names,
                          const char* fileName = "out.csv") {
    ExchangeOptions options;
    options.section = section;
    options.fromDay = 1, options.fromMonth = 4, options.fromYear = 2003;
    options.toDay = 30, options.toMonth = 4, options.toYear = 2003;
    int slot = 0;
    // Slots fill in the order given, which does not decide the order of the columns in the file.
    for (const char* name : names) std::strcpy(options.names[slot++], name);
    std::snprintf(options.file, sizeof options.file, "%s", folder_.File(fileName).c_str());
    return options;
  }

  std::int32_t nextId_ = 9000;
};
