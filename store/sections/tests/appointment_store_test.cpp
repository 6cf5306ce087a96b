/*
 * Exercises the CalendarStore functions that look up, compare, import, search and mark stored
 * appointments. The tests put items on days of April 2003 through the list, then pass records,
 * mail records or a selection query to the functions and compare the results with the items they
 * added. Incoming data takes one path: it is turned into a record, checked against what its date
 * already holds, and stored as a new single appointment. Adding through the list moves it to that
 * day, so its current day is part of the state the tests share and check.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/database/database.h"
#include "store/engine/calendar_options.h"
#include "store/engine/option_file.h"
#include "store/sections/appointment_mail_import.h"
#include "store/sections/appointment_store.h"
#include "store/sections/tests/appointment_fixture.h"

namespace {

// The date comes from the day argument, not from the item. April has 30 days, so day 31 yields a
// record with an impossible date, which the tests use for the refusal cases.
AppointmentRecord RecordOn(int day, const AppointmentItem& item) {
  AppointmentRecord record;
  PackAppointmentOnDate(item, day, 4, 2003, &record);
  return record;
}

// Text lengths passed to the store include the closing NUL: "Dentist" counts 8, which is also the
// literal used where this helper is not called.
std::int32_t Length(const char* text) {
  return static_cast<std::int32_t>(std::strlen(text)) + 1;
}

class AppointmentStoreTest : public CalendarTest {
 protected:
  // Adds an item on a day of April 2003 through the list.
  AppointmentItem AddOn(int day, AppointmentItem item) {
    // The list stays on this day afterwards, so a later direct call on list_ works on the day
    // added last.
    EXPECT_EQ(list_.SetDate(2003, 4, day), 1);
    return Added(item);
  }
  // An occurrence of a daily series that started on the 14th.
  AppointmentItem Occurrence(const char* text, std::uint8_t state) {
    AppointmentItem item = Timed(7, 0, 7, 30, text);
    // The occurrences share series id 900 and a rule that starts on the 14th, whichever day they
    // are stored on. That is how the store can tell that records on different days belong
    // together.
    item.seriesId = 900;
    item.rule = kNoRecurrence;
    item.rule.kind = kRecurDaily;
    item.rule.interval = 1;
    item.rule.firstDay = 14;
    item.rule.firstMonth = 4;
    item.rule.firstYear = 2003;
    item.stamp.recordIdLow = 0xABC;
    item.stamp.state = state;
    return item;
  }
  std::vector<std::int32_t> Positions(const SelectionQuery& selection) {
    std::vector<std::int32_t> positions;
    for (const SelectionItem& item : selection.items) positions.push_back(+item.recordPosition);
    return positions;
  }
};

TEST_F(AppointmentStoreTest, FindsAStoredAppointmentOfADayByIdOrSeries) {
  AppointmentItem first = AddOn(14, Occurrence("Run", kSyncNew));
  AppointmentItem later = AddOn(16, Occurrence("Run", kSyncNew));
  AppointmentItem single = AddOn(16, Timed(9, 0, 10, 0, "Dentist"));

  AppointmentRecord record;
  EXPECT_EQ(CalendarStore::FindInDayById(list_, 16, 4, 2003, single.uniqueId, &record),
            +single.recordPosition);
  EXPECT_EQ(+record.uniqueId, +single.uniqueId);
  EXPECT_EQ(CalendarStore::FindInDayBySeries(list_, 16, 4, 2003, 900, &record),
            +later.recordPosition);
  // The record still holds the occurrence read on the 16th, yet the position expected is that of
  // the one on the 14th: for a series the lookup goes to the first day of its rule.
  EXPECT_EQ(CalendarStore::FindPositionInDay(list_, record), +first.recordPosition);

  // The three misses differ in kind: a day without appointments, a date that does not exist, and a
  // series id that nobody has. All give -1.
  EXPECT_EQ(CalendarStore::FindInDayById(list_, 15, 4, 2003, single.uniqueId, &record), -1);
  EXPECT_EQ(CalendarStore::FindInDayById(list_, 31, 4, 2003, single.uniqueId, &record), -1);
  EXPECT_EQ(CalendarStore::FindInDayBySeries(list_, 16, 4, 2003, 901, &record), -1);
  EXPECT_EQ(list_.Day(), 16) << "the walks leave the list alone";
}

TEST_F(AppointmentStoreTest, InboxDuplicatesNeedTheSameDateStartAndText) {
  AddOn(15, Timed(9, 0, 10, 0, "Dentist"));
  AddOn(15, AllDay(1, "Conference"));
  struct Case {
    int day;
    AppointmentItem item;
    int expected;
    const char* what;
  } cases[] = {
      {15, Timed(9, 0, 9, 30, "Dentist"), 0, "same date, start and text"},
      {15, Timed(11, 0, 12, 0, "Dentist"), 1, "the same text at another start"},
      {15, Timed(9, 0, 10, 0, "Dentist!"), 1, "another text"},
      {16, Timed(9, 0, 10, 0, "Dentist"), 1, "another day"},
      {15, AllDay(1, "Conference"), 0, "all-day: the text alone counts"},
      {17, Timed(9, 0, 10, 0, "Dentist"), 1, "an empty day"},
  };
  // 1 means new and 0 means already there. The end time plays no part, as 9:00 to 9:30 still
  // matches the stored 9:00 to 10:00.
  for (const Case& c : cases) {
    AppointmentRecord record = RecordOn(c.day, c.item);
    EXPECT_EQ(CalendarStore::IsNewItem(list_, record, c.item.text, Length(c.item.text)), c.expected)
        << c.what;
  }
  AppointmentRecord bad = RecordOn(31, Timed(9, 0, 10, 0, "Dentist"));
  // An impossible date gives the same answer as a duplicate, so a caller that adds only new items
  // leaves such a record out.
  EXPECT_EQ(CalendarStore::IsNewItem(list_, bad, "Dentist", 8), 0) << "a bad date";

  AppointmentRecord other = RecordOn(15, Timed(11, 0, 12, 0, "Dentist"));
  ASSERT_EQ(CalendarStore::AddStored(list_, other, "Dentist", 8), 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Conference", "Dentist", "Dentist"}));
}

TEST_F(AppointmentStoreTest, MailDuplicatesAreTheSameStartOrTheSameAllDayText) {
  AddOn(15, Timed(9, 0, 10, 0, "Dentist"));
  AddOn(15, AllDay(1, "Conference"));
  // Unlike IsNewItem above, this check ignores the text of timed items: "Anything" at 9:00 counts
  // as the stored "Dentist", while "Dentist" at 9:05 is new.
  auto isNew = [&](const AppointmentItem& item) {
    return CalendarStore::IsNewImportedItem(list_, RecordOn(15, item), item.text,
                                            Length(item.text));
  };
  EXPECT_EQ(isNew(Timed(9, 0, 9, 15, "Anything")), 0) << "timed: the start alone counts";
  EXPECT_EQ(isNew(Timed(9, 5, 9, 15, "Dentist")), 1);
  EXPECT_EQ(isNew(AllDay(1, "Conference")), 0);
  EXPECT_EQ(isNew(AllDay(1, "Holiday")), 1);
}

TEST_F(AppointmentStoreTest, AStoredRecordBecomesANewSingleAppointmentOnItsDate) {
  AppointmentItem source = Occurrence("Imported", kSyncNew);
  source.uniqueId = 4242;
  source.linkField = 3;
  AppointmentRecord record = RecordOn(20, source);
  // The record's own unique id, link and series are dropped, so the copy cannot be taken for part
  // of series 900. The sync stamp's record id 0xABC is carried over.
  ASSERT_EQ(CalendarStore::AddStored(list_, record, "Imported", 9), 1);
  EXPECT_EQ(list_.Day(), 20);
  AppointmentItem stored;
  ASSERT_EQ(list_.GetFirstItem(&stored), 1);
  EXPECT_NE(+stored.uniqueId, 4242);
  EXPECT_EQ(+stored.linkField, -1);
  EXPECT_EQ(+stored.seriesId, -1);
  EXPECT_EQ(+stored.stamp.recordIdLow, 0xABCu);

  // The record stored above already fills 7:00 to 7:30 on the 20th, so adding it again raises a
  // clash. The hook answers 0, and the add must then fail.
  InstallHooks(TimeClashHooks{[](const TimeClash&, ClockTime*, ClockTime*) { return 0; }});
  EXPECT_EQ(CalendarStore::AddStored(list_, record, "Again", 6), 0) << "clash declined";
  record.day = 31;
  EXPECT_EQ(CalendarStore::AddStored(list_, record, "Bad", 4), 0);
}

MailAppointmentRecord Mail(int startHour, int startMinute, int startFlag, int endHour,
                           int endMinute, int endFlag) {
  MailAppointmentRecord mail;
  // Zeroing leaves the body empty and the all-day and reminder fields off, so a test sets just the
  // fields it is about.
  std::memset(&mail, 0, sizeof mail);
  std::strcpy(mail.subject, "Review");
  mail.year = 2003;
  mail.month = 4;
  mail.day = 22;
  mail.startHour = startHour;
  mail.startMinute = startMinute;
  mail.startFlag = startFlag;
  mail.endHour = endHour;
  mail.endMinute = endMinute;
  mail.endFlag = endFlag;
  return mail;
}

TEST_F(AppointmentStoreTest, MailAppointmentsAreFittedToTheCalendar) {
  {
    // The block ends the OptionFile's life before the first ParseItem call. The all-day case
    // further down expects its start from the 9 written here.
    OptionFile options;  // a working day from 9 AM
    options.Open(GetDataFilePaths().calendarOptions, kCalendarOptionFile);
    CalendarOptions nine{9, 1, 5, 2};
    options.WriteHeader(&nine);
  }
  AppointmentRecord record;
  // Times are rounded down to 5 minutes, so 10:07 becomes 10:05 for both start and end. The end
  // would then equal the start and is moved 5 minutes on, to 10:10.
  MailAppointmentRecord mail = Mail(10, 7, 1, 10, 7, 1);
  ASSERT_EQ(CalendarStore::ParseItem(mail, &record), 1);
  EXPECT_EQ(record.start, (ClockTime{10, 5, 1}));
  EXPECT_EQ(record.end, (ClockTime{10, 10, 1})) << "an end not after the start";
  EXPECT_EQ(+record.allDayKind, 0);
  EXPECT_EQ(+record.alarmKind, 255);
  EXPECT_EQ(+record.alarmLead, 0);
  EXPECT_EQ(+record.seriesId, -1);
  EXPECT_EQ(+record.linkField, -1);
  EXPECT_EQ(record.rule, kNoRecurrence);
  EXPECT_EQ(+record.stamp.created, 1);
  EXPECT_EQ(+record.day, 22);

  // The mail still says 10:07, but an all-day item ignores that and gets a 15-minute slot at the
  // start of the working day.
  mail.allDay = 1;
  ASSERT_EQ(CalendarStore::ParseItem(mail, &record), 1);
  EXPECT_EQ(+record.allDayKind, 1);
  EXPECT_EQ(record.start, (ClockTime{9, 0, 1})) << "the working day's start";
  EXPECT_EQ(record.end, (ClockTime{9, 15, 1}));

  // The lead is limited to 0 to 59 minutes: 90 becomes 59 and -5 becomes 0. Without a reminder the
  // alarm kind was 255 above; with one it is 7.
  struct Lead {
    int minutes, expected;
  } leads[] = {{90, 59}, {1440, 59}, {60, 59}, {59, 59}, {15, 15}, {0, 0}, {-5, 0}};
  mail = Mail(2, 0, 2, 3, 0, 2);
  mail.reminder = 1;
  for (const Lead& lead : leads) {
    mail.reminderMinutes = lead.minutes;
    ASSERT_EQ(CalendarStore::ParseItem(mail, &record), 1);
    EXPECT_EQ(+record.alarmKind, 7);
    EXPECT_EQ(+record.alarmLead, lead.expected) << lead.minutes;
  }

  struct Bad {
    MailAppointmentRecord mail;
    const char* what;
  } bad[] = {{Mail(13, 0, 1, 14, 0, 1), "hour 13"},
             {Mail(9, 60, 1, 10, 0, 1), "minute 60"},
             {Mail(9, 0, 3, 10, 0, 1), "flag 3"},
             {Mail(300, 0, 1, 10, 0, 1), "an hour that would wrap"}};
  for (const Bad& b : bad) EXPECT_EQ(CalendarStore::ParseItem(b.mail, &record), 0) << b.what;
  mail = Mail(9, 0, 1, 10, 0, 1);
  mail.month = 2;
  mail.day = 30;
  EXPECT_EQ(CalendarStore::ParseItem(mail, &record), 0) << "a bad date";
}

TEST_F(AppointmentStoreTest, ImportingKeepsTheBodyAsTheAttachedNoteAndSkipsDuplicates) {
  std::vector<std::string> notes;
  // The hook keeps a reference to the local vector notes, so it must not be called after this test
  // body has ended.
  InstallHooks(
      AppointmentNoteHooks{[&](int section, std::uint32_t, std::uint32_t, const char* text) {
                             EXPECT_EQ(section, 150);
                             notes.push_back(text);
                             return 1;
                           },
                           nullptr});
  MailAppointmentRecord mail = Mail(9, 0, 1, 10, 0, 1);
  // Every byte of the subject is filled, so the import has to stop at the field's size rather than
  // search for a NUL. The stored text is cut to 255 characters.
  std::memset(mail.subject, 'S', sizeof mail.subject);  // a subject without its NUL
  std::strcpy(mail.body, "Bring the slides");
  ASSERT_EQ(CalendarStore::ImportItem(list_, mail), 1);
  EXPECT_EQ(list_.Day(), 22);
  AppointmentItem stored;
  ASSERT_EQ(list_.GetFirstItem(&stored), 1);
  EXPECT_EQ(std::string(stored.text), std::string(255, 'S'));
  EXPECT_EQ(notes, std::vector<std::string>{"Bring the slides"});

  EXPECT_EQ(CalendarStore::ImportItem(list_, mail), 0) << "the same start again";
  mail = Mail(11, 0, 1, 12, 0, 1);
  ASSERT_EQ(CalendarStore::ImportItem(list_, mail), 1);
  // The count of one also shows that the refused duplicate above did not attach its body a second
  // time.
  EXPECT_EQ(notes.size(), 1u) << "no body, no note";
}

TEST_F(AppointmentStoreTest, APendingSelectionHoldsASeriesOnceByItsFirstDay) {
  AppointmentItem first = AddOn(14, Occurrence("Run", kSyncNew));
  AddOn(15, Occurrence("Run", kSyncNew));
  AddOn(16, Occurrence("Run", kSyncNew));
  AppointmentItem pending = AddOn(15, Timed(9, 0, 10, 0, "Dentist"));
  AppointmentItem done = Timed(10, 0, 11, 0, "Synchronised");
  done.stamp.state = kSyncSynchronised;
  AddOn(15, done);
  AppointmentItem outside = AddOn(30, Timed(9, 0, 10, 0, "Later"));

  SelectionQuery selection;
  selection.from = {15, 4, 2003};
  selection.to = {20, 4, 2003};
  // The "Synchronised" item is left out because of its stamp's state, "Later" because the 30th is
  // past the range. The occurrences of "Run" on the 15th and 16th do not count by their own dates.
  CalendarStore::SearchText(list_, &selection, 100, true, CalendarStore::kSelectPendingOnly);
  EXPECT_EQ(Positions(selection), (std::vector<std::int32_t>{pending.recordPosition}))
      << "the series' first day lies before the range";

  selection.from = {1, 4, 2003};
  CalendarStore::SearchText(list_, &selection, 100, true, CalendarStore::kSelectPendingOnly);
  EXPECT_EQ(Positions(selection),
            (std::vector<std::int32_t>{first.recordPosition, pending.recordPosition}));
  EXPECT_EQ(+selection.items[0].stamp.recordIdLow, 0xABCu);
  EXPECT_EQ(+selection.items[0].selected, 1);

  // Without the pending flag the dates in the query are ignored: "Run" once, "Dentist",
  // "Synchronised" and "Later" make 4. Each call replaces the items of the one before.
  CalendarStore::SearchText(list_, &selection, 100, true, 0);
  EXPECT_EQ(selection.items.size(), 4u) << "series once, the synchronised one, no range";
  EXPECT_EQ(+selection.items.back().recordPosition, +outside.recordPosition);

  CalendarStore::SearchText(list_, &selection, 2, true, 0);
  EXPECT_EQ(selection.items.size(), 2u) << "capacity";
}

TEST_F(AppointmentStoreTest, TheSelectionFiltersHolidaysAndText) {
  // All-day kind 44 is treated as a holiday and drops out when the fourth argument is false. The
  // text search below ignores case, so "Board" finds "BOARD".
  AddOn(15, AllDay(44, "Easter"));
  AddOn(15, Timed(9, 0, 10, 0, "Meet the BOARD"));
  AddOn(16, Timed(9, 0, 10, 0, "Lunch"));
  SelectionQuery selection;
  CalendarStore::SearchText(list_, &selection, 100, false, 0);
  EXPECT_EQ(selection.items.size(), 2u) << "no holidays";
  CalendarStore::SearchText(list_, &selection, 100, true, 0);
  EXPECT_EQ(selection.items.size(), 3u);
  selection.searchText = "Board";
  CalendarStore::SearchText(list_, &selection, 100, true, 0);
  EXPECT_EQ(selection.items.size(), 1u);
}

TEST_F(AppointmentStoreTest, YearMarksCoverEveryDayOfALeapYear) {
  for (int year : {2003, 2004}) {
    ASSERT_EQ(list_.SetDate(year, 12, 31), 1);
    Added(Timed(9, 0, 10, 0, "New Year's Eve"));
    ASSERT_EQ(list_.SetDate(year, 1, 1), 1);
    Added(Timed(9, 0, 10, 0, "New Year"));
  }
  ASSERT_EQ(list_.SetDate(2004, 3, 1), 1);
  Added(Timed(9, 0, 10, 0, "Spring"));

  PlannerDayMark marks[kPlannerYearRows] = {};
  // A row is the day of the year counted from 0: 31 January days and 29 February days put 1 March
  // on row 60. Row 364 stays unmarked, which shows that 31 December 2003 does not leak into 2004.
  EXPECT_EQ(CalendarStore::GetYearDayMarks(2004, marks), 0);
  std::vector<int> marked;
  for (int row = 0; row < kPlannerYearRows; ++row)
    if (marks[row].calendar) marked.push_back(row);
  EXPECT_EQ(marked, (std::vector<int>{0, 60, 365})) << "1 March is row 60, 31 December row 365";
  EXPECT_EQ(+marks[0].todo, 0);

  PlannerDayMark common[kPlannerYearRows] = {};
  CalendarStore::GetYearDayMarks(2003, common);
  EXPECT_EQ(+common[364].calendar, 1);
  EXPECT_EQ(+common[365].calendar, 0) << "a common year has 365 rows";
}

}  // namespace
