/*
 * Plays the handheld's part in a calendar sync: it finds, inserts, updates and deletes
 * appointments through CalendarStore and checks what is then stored. Records come from
 * FromHandheld, and May() reads the whole month back as strings, so one comparison covers days,
 * hours, texts, sync states and order at once. Notes are followed through hooks that record into
 * local vectors; a test that installs such hooks installs empty ones before it ends. The last test
 * repeats the operations on a recurring series, where a call that names one appointment has to
 * reach every day of the series.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/engine/sync_stamp.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/calendar_item_services.h"
#include "store/sections/calendar_sync.h"
#include "store/sections/recurrence_series.h"
#include "store/sections/tests/appointment_fixture.h"

namespace {

class CalendarSyncTest : public CalendarTest {
 protected:
  // A record as the handheld sends it: a timed appointment on a day of May 2003.
  static AppointmentRecord FromHandheld(int day, int hour, std::int32_t handheldId) {
    AppointmentRecord record{};
    // The packed item has no text, because the store calls take the text as an argument of their
    // own.
    PackAppointmentOnDate(Timed(hour, 0, hour + 1, 0, ""), day, 5, 2003, &record);
    InitSyncStamp(&record.stamp);
    // Set after InitSyncStamp, so that initialising the stamp cannot overwrite the handheld's id.
    record.stamp.handheldId = handheldId;
    return record;
  }
  // "day hour text state" of every appointment of May 2003.
  std::vector<std::string> May() {
    std::vector<std::string> all;
    AppointmentReader reader;
    char text[64];
    for (int day = 1; day <= 31; ++day)
      reader.WalkDay(GetDayIndex(2003, 5, day), text, sizeof text,
                     [&](const AppointmentRecord& r, std::int32_t, const char* t) {
                       // There are 12 start slots to the hour, so an appointment at 12:00 has slot
                       // 144 and is shown as 12; minutes are lost in the division.
                       all.push_back(std::to_string(day) + " " +
                                     std::to_string(StartSlot(r.start) / 12) + " " + t + " " +
                                     std::to_string(r.stamp.state));
                       // True keeps the walk going, so that two appointments at the same time are
                       // both listed.
                       return true;
                     });
    return all;
  }
  // A daily series 1..3 May at 8:00.
  AppointmentItem Series() {
    AppointmentItem item = Timed(8, 0, 9, 0, "Course");
    // Starts from the empty rule, so that the fields not set below hold defined values.
    item.rule = kNoRecurrence;
    item.rule.kind = kRecurDaily;
    // With this set the rule reaches 3 May 2003, a Saturday, as the three days expected later
    // show.
    item.rule.weekends = 1;
    item.rule.interval = 1;
    item.rule.firstDay = 1;
    item.rule.firstMonth = 5;
    item.rule.firstYear = 2003;
    item.rule.lastDay = 3;
    item.rule.lastMonth = 5;
    item.rule.lastYear = 2003;
    InitSyncStamp(&item.stamp);
    item.stamp.handheldId = 77;
    // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a function returning
    // an item does not allow.
    EXPECT_EQ(ExpandRecurrence(list_, &item, "Course", 7), 1);
    return item;
  }
};

TEST_F(CalendarSyncTest, FindAndInsertFromTheHandheld) {
  EXPECT_EQ(CalendarStore::FindById(-1, -1, -1, nullptr, nullptr), 0);
  std::vector<std::string> notes;
  InstallHooks(AppointmentNoteHooks{[&](int, std::uint32_t, std::uint32_t, const char* text) {
                                      notes.push_back(text);
                                      return 1;
                                    },
                                    nullptr});
  AppointmentRecord lunch = FromHandheld(6, 12, 41);
  ASSERT_EQ(CalendarStore::InsertFromHandheld(list_, lunch, "Lunch", "bring slides", 41), 1);
  EXPECT_EQ(notes, std::vector<std::string>{"bring slides"});
  // The day and hour are free, so the refusal comes from handheld id 41 alone. Id 0 counts as
  // none, which is why the inserts below can repeat it.
  EXPECT_EQ(CalendarStore::InsertFromHandheld(list_, FromHandheld(7, 9, 41), "Again", nullptr, 41),
            0)
      << "that handheld id is stored already";
  EXPECT_EQ(CalendarStore::InsertFromHandheld(list_, FromHandheld(7, 9, 0), "New", nullptr, 0), 1);
  EXPECT_EQ(CalendarStore::InsertFromHandheld(list_, FromHandheld(7, 10, 0), "New", nullptr, 0), 1);
  // A time already taken asks nothing: the handheld's appointment keeps its own time.
  EXPECT_EQ(CalendarStore::InsertFromHandheld(list_, FromHandheld(7, 9, 0), "Clash", nullptr, 0),
            1);
  // At equal times the later insert is listed first: Clash stands before the 9:00 New. Again is
  // absent, so the refused insert left nothing behind.
  EXPECT_EQ(May(),
            (std::vector<std::string>{"6 12 Lunch 0", "7 9 Clash 0", "7 9 New 0", "7 10 New 0"}));

  AppointmentRecord found;
  std::int32_t position = -1;
  ASSERT_EQ(CalendarStore::FindById(41, -1, -1, &found, &position), 1);
  // The record keeps the id its stamp brought along; the insert does not give it another.
  EXPECT_EQ(GetRecordId(found.stamp), GetRecordId(lunch.stamp));
  ASSERT_EQ(CalendarStore::FindById(0, lunch.stamp.recordIdLow, lunch.stamp.recordIdHigh, nullptr,
                                    &position),
            1);
  // Shows that 0 is not matched as a handheld id: three stored appointments have it, and still
  // nothing is found.
  EXPECT_EQ(CalendarStore::FindById(0, 5, 5, nullptr, nullptr), 0);
  // The hook holds a reference to notes, so it is replaced before that vector is destroyed.
  InstallHooks(AppointmentNoteHooks{});
}

TEST_F(CalendarSyncTest, UpdatingASingleAppointment) {
  ASSERT_EQ(CalendarStore::InsertFromHandheld(list_, FromHandheld(6, 12, 41), "Lunch", nullptr, 41),
            1);
  ASSERT_EQ(CalendarStore::InsertFromHandheld(list_, FromHandheld(9, 14, 0), "Busy", nullptr, 0),
            1);
  std::vector<std::string> notes;
  InstallHooks(CalendarNoteHooks{nullptr, [&](int, std::int32_t, std::int32_t, const char* text) {
                                   // A missing note arrives as a null pointer, from which no
                                   // std::string may be built, so it is recorded as a word.
                                   notes.push_back(text ? text : "(none)");
                                 }});

  // Moved to a day where its new time is taken: it goes there all the same, at its own time.
  EXPECT_EQ(CalendarStore::UpdateById(list_, FromHandheld(9, 14, 41), "Lunch moved", "n", 41), 1);
  EXPECT_EQ(May(), (std::vector<std::string>{"9 14 Lunch moved 0", "9 14 Busy 0"}));
  EXPECT_EQ(notes, std::vector<std::string>{"n"});

  ASSERT_EQ(CalendarStore::UpdateById(list_, FromHandheld(8, 13, 41), "Lunch moved", nullptr, 41),
            1);
  EXPECT_EQ(May(), (std::vector<std::string>{"8 13 Lunch moved 0", "9 14 Busy 0"}));
  EXPECT_EQ(notes, (std::vector<std::string>{"n", "(none)"}));
  // No appointment has handheld id 99, and an update does not insert one.
  EXPECT_EQ(CalendarStore::UpdateById(list_, FromHandheld(8, 13, 99), "x", nullptr, 99), 0);

  AppointmentRecord stored;
  ASSERT_EQ(CalendarStore::FindById(41, -1, -1, &stored, nullptr), 1);
  // Despite its name this call finds the appointment by the two halves of its record id. It stores
  // state 2 and drops the handheld id, where UpdateById above left state 0 and kept 41.
  ASSERT_EQ(
      CalendarStore::UpdateByHandheldId(list_, stored.stamp.recordIdLow, stored.stamp.recordIdHigh,
                                        FromHandheld(8, 15, 41), "Late lunch", nullptr),
      1);
  EXPECT_EQ(May(), (std::vector<std::string>{"8 15 Late lunch 2", "9 14 Busy 0"}));
  EXPECT_EQ(CalendarStore::FindById(41, -1, -1, nullptr, nullptr), 0) << "handheld id cleared";
  InstallHooks(CalendarNoteHooks{});
}

TEST_F(CalendarSyncTest, ASeriesIsHandledAsAWhole) {
  Series();
  AppointmentRecord first;
  ASSERT_EQ(CalendarStore::FindById(77, -1, -1, &first, nullptr), 1);

  // The ids of one occurrence are enough: the state changes to 2 on all three days.
  ASSERT_EQ(CalendarStore::MarkSynced(list_, first.stamp.recordIdLow, first.stamp.recordIdHigh), 1);
  EXPECT_EQ(May(), (std::vector<std::string>{"1 8 Course 2", "2 8 Course 2", "3 8 Course 2"}));
  ASSERT_EQ(
      CalendarStore::SetSyncedId(list_, first.stamp.recordIdLow, first.stamp.recordIdHigh, 78), 1);
  AppointmentReader reader;
  // Only the stamps matter here, so the walk gets no text buffer and kReadNoText as its size.
  for (int day = 1; day <= 3; ++day)
    reader.WalkDay(GetDayIndex(2003, 5, day), nullptr, kReadNoText,
                   [](const AppointmentRecord& r, std::int32_t, const char*) {
                     // The unary plus hands gtest a plain value instead of a reference to the
                     // record's field.
                     EXPECT_EQ(+r.stamp.handheldId, 78);
                     return true;
                   });

  AppointmentRecord data = FromHandheld(1, 10, 78);
  data.stamp.recordIdLow = first.stamp.recordIdLow;  // the handheld sends the record's id back
  data.stamp.recordIdHigh = first.stamp.recordIdHigh;
  // For a series the result is 0, where a single appointment gives 1. The data is dated 1 May, yet
  // the occurrences keep their own days and take over just the hour and the text.
  EXPECT_EQ(CalendarStore::UpdateByHandheldId(list_, first.stamp.recordIdLow,
                                              first.stamp.recordIdHigh, data, "Course B", nullptr),
            0)
      << "a series was rewritten";
  EXPECT_EQ(May(),
            (std::vector<std::string>{"1 10 Course B 2", "2 10 Course B 2", "3 10 Course B 2"}));

  AppointmentRecord again;
  ASSERT_EQ(CalendarStore::FindById(-1, first.stamp.recordIdLow, first.stamp.recordIdHigh, &again,
                                    nullptr),
            1);
  // Only one occurrence is given id 79, written directly at its position. The delete below finds
  // that one and has to reach the other two through the series.
  again.stamp.handheldId = 79;
  std::int32_t position;
  ASSERT_EQ(CalendarStore::FindById(-1, first.stamp.recordIdLow, first.stamp.recordIdHigh, nullptr,
                                    &position),
            1);
  ASSERT_EQ(WriteAppointmentAt(position, again), 1);
  std::vector<std::int32_t> deletedNotes;
  InstallHooks(CalendarNoteHooks{
      [&](int, std::int32_t low, std::int32_t) { deletedNotes.push_back(low); }, nullptr});
  ASSERT_EQ(CalendarStore::DeleteById(list_, 79), 1);
  EXPECT_TRUE(May().empty());
  // Three appointments go, but the note hook is called once, with the id of the series' first
  // record.
  EXPECT_EQ(deletedNotes, std::vector<std::int32_t>{first.stamp.recordIdLow});
  EXPECT_EQ(CalendarStore::DeleteById(list_, 79), 0);
  InstallHooks(CalendarNoteHooks{});
}

}  // namespace
