/*
 * Exercises the list that holds one day's appointments: how records are ordered, loaded, added,
 * moved and removed, and what stays on disk when a change is refused or a file operation fails. A
 * day is a chain of records in the item file; CompareByTime decides where a new one goes, and the
 * list keeps a loaded copy with texts. A start in a taken slot goes to the time-clash hook, whose
 * answer decides whether anything is stored. Refused changes are checked by comparing the database
 * files byte for byte. After the item file is closed and reopened, the list must be set up again.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/fault_injection.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/sections/tests/appointment_fixture.h"

namespace {

AppointmentRecord Key(ClockTime start, std::int32_t kind, std::int32_t id) {
  AppointmentRecord record{};
  record.start = start;
  record.allDayKind = kind;
  record.uniqueId = id;
  return record;
}

// The answer says where "other" goes when the walk down the chain reaches "stored": 1 is before
// it, 2 is further down, and 0 means the same appointment or a taken slot. Slots are 5 minutes
// long, so 9:00 and 9:04 both give 9 * 12 = 108, while 9:05 gives 109.
TEST(CompareByTimeTest, AllDayEventsThenHolidaysThenTimedByStartSlot) {
  struct Case {
    AppointmentRecord stored, other;
    int expected;
    const char* what;
  } cases[] = {
      {Key(At(9, 0), 0, 5), Key(At(14, 0), 0, 5), 0, "the same id is the same appointment"},
      {Key(At(0, 0), 0, 1), Key(At(8, 0), 1, 2), 1, "an all-day event goes before 0:00 AM"},
      {Key(At(8, 0), 1, 2), Key(At(0, 0), 0, 1), 2, "a timed one goes after an all-day event"},
      {Key(At(8, 0), 1, 3), Key(At(8, 0), 1, 7), 1, "within a kind the larger id first"},
      {Key(At(8, 0), 1, 7), Key(At(8, 0), 1, 3), 2, "a smaller id goes further down"},
      {Key(At(8, 0), 44, 3), Key(At(8, 0), 1, 1), 1, "holidays after the all-day events"},
      {Key(At(8, 0), 1, 3), Key(At(8, 0), 44, 9), 2, "a holiday passes an all-day event"},
      {Key(At(12, 30), 0, 3), Key(At(11, 55), 0, 4), 1, "12:30 PM (hour 0) after 11:55 AM"},
      {Key(At(9, 0), 0, 3), Key(At(9, 4), 0, 4), 0, "one 5-minute slot clashes"},
      {Key(At(9, 0), 0, 3), Key(At(9, 5), 0, 4), 2, "a later slot goes further down"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CalendarDayList::CompareByTime(&c.stored, &c.other), c.expected) << c.what;
  AppointmentRecord noonAsHourZero = Key(ClockTime{0, 30, 2}, 0, 1);
  // PM adds 12 hours of 12 slots: 144 + 30 / 5 = 150.
  EXPECT_EQ(StartSlot(noonAsHourZero.start), 150);
}

class CalendarDayListTest : public CalendarTest {
 protected:
  // The files a refused change must leave untouched.
  std::vector<std::string> DatabaseFiles() {
    // Closed before reading, so that the bytes compared are what the store left on disk.
    CloseItemFile();
    std::vector<std::string> files = {ReadWholeFile(folder_.File("organiz.fl")),
                                      ReadWholeFile(folder_.File("organiz.emp")),
                                      ReadWholeFile(folder_.File("unique.fl"))};
    EXPECT_EQ(OpenItemFile(folder_.path()), 1);
    list_.Init(list_.Year(), list_.Month(), list_.Day());  // on the reopened file
    return files;
  }
};

TEST_F(CalendarDayListTest, TheCalendarsListOpensWithTheDatabaseOnToday) {
  CalendarDayList& calendar = CalendarRecordSet();
  EXPECT_EQ(calendar.Day() * 100 + calendar.Month(), 1504);
  EXPECT_EQ(calendar.Year(), 2003);
  EXPECT_NE(calendar.LockBuffer(), nullptr);
  calendar.UnlockBuffer();
  CloseAllData();
  EXPECT_EQ(calendar.LockBuffer(), nullptr) << "closing frees its items";
  ASSERT_EQ(OpenAllData(), 1);
  list_.Init(2003, 4, 15);  // on the reopened item file
}

TEST_F(CalendarDayListTest, AnEmptyDayLoadsNothing) {
  AppointmentItem item;
  EXPECT_EQ(list_.Count(), 0);
  EXPECT_EQ(list_.GetFirstItem(&item), 0);
  EXPECT_EQ(list_.GetItemAt(&item, 0), 0);
}

TEST_F(CalendarDayListTest, TheDayIsStoredInChainOrderAndReadBackWithTexts) {
  AppointmentItem lunch = Added(Timed(12, 30, 13, 30, "Lunch with Ann"));
  Added(Timed(11, 55, 12, 0, "Call the bank"));
  Added(AllDay(2, "Easter Monday"));
  AppointmentItem fair = Added(AllDay(1, "Book fair"));
  Added(AllDay(1, "Conference"));
  Added(Timed(0, 0, 0, 30, "Midnight train"));

  // All-day kinds come first, 1 before 2, then the timed ones by slot. Book fair was added before
  // Conference and has the smaller id, so it comes second within kind 1.
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"Conference", "Book fair", "Easter Monday", "Midnight train",
                                      "Call the bank", "Lunch with Ann"}));
  AppointmentItem found;
  // Just the id has to be set; the search fills in the rest of the item.
  found.uniqueId = lunch.uniqueId;
  ASSERT_EQ(list_.FindItemById(&found), 1);
  EXPECT_EQ(+found.recordPosition, +lunch.recordPosition);
  EXPECT_EQ(found.start, (ClockTime{0, 30, 2})) << "12:30 PM is stored as hour 0, PM";
  EXPECT_EQ(list_.GetTextLength(found), 15);
  char text[32];
  ASSERT_EQ(list_.ReadText(found, text, sizeof text), 1);
  EXPECT_STREQ(text, "Lunch with Ann");

  // Another list on the same file sees the same day.
  CalendarDayList other;
  ASSERT_GE(other.Init(2003, 4, 15), 0);
  EXPECT_EQ(other.Count(), 6);
  found.uniqueId = fair.uniqueId;
  EXPECT_EQ(other.FindItemById(&found), 1);
  found.uniqueId = 9999;
  EXPECT_EQ(other.FindItemById(&found), -1);
}

TEST_F(CalendarDayListTest, DecliningATimeClashStoresNothingAndKeepsTheId) {
  AppointmentItem nine = Added(Timed(9, 0, 10, 0, "Dentist"));
  std::vector<std::string> before = DatabaseFiles();
  TimeClash seen{};
  int calls = 0;
  InstallHooks(TimeClashHooks{[&](const TimeClash& clash, ClockTime*, ClockTime*) {
    seen = clash;
    ++calls;
    return 2;  // cancel
  }});

  // 9:03 lies in the slot that starts at 9:00, so the hook is asked.
  AppointmentItem clash = Timed(9, 3, 9, 30, "Team call");
  EXPECT_EQ(list_.AddItem(&clash, "Team call", 10), 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen.mode, 0);
  EXPECT_EQ(+seen.storedPosition, +nine.recordPosition);
  EXPECT_EQ(+seen.day, 15);
  EXPECT_EQ(+seen.month, 4);
  EXPECT_EQ(+seen.year, 2003);
  EXPECT_EQ(DatabaseFiles(), before) << "item file, free-space map and unique ids untouched";
  EXPECT_EQ(list_.Count(), 1);

  // The start slot alone makes a clash: 9:30 falls inside the dentist's hour, yet the hook is not
  // called again.
  AppointmentItem later = Added(Timed(9, 30, 10, 0, "Team call"));
  EXPECT_EQ(+later.uniqueId, +nine.uniqueId + 1) << "the id was never taken";
  EXPECT_EQ(calls, 1);
}

TEST_F(CalendarDayListTest, AnAcceptedClashStoresAtTheTimesTheHookReturned) {
  Added(Timed(9, 0, 10, 0, "Dentist"));
  // The hook gets the wanted times and may overwrite them. AddItem stores the new ones and puts
  // them in the caller's item too, so item and file agree.
  InstallHooks(TimeClashHooks{[](const TimeClash&, ClockTime* start, ClockTime* end) {
    EXPECT_EQ(*start, At(9, 0));
    EXPECT_EQ(*end, At(9, 45));
    *start = At(10, 0);
    *end = At(10, 45);
    return kTimeClashAccepted;
  }});
  AppointmentItem item = Timed(9, 0, 9, 45, "Team call");
  ASSERT_EQ(list_.AddItem(&item, "Team call", 10), 1);
  EXPECT_EQ(item.start, At(10, 0));
  EXPECT_EQ(item.end, At(10, 45));
  EXPECT_STREQ(item.text, "Team call");

  AppointmentItem stored;
  ASSERT_EQ(list_.GetItemAt(&stored, 1), 1);
  EXPECT_EQ(+stored.uniqueId, +item.uniqueId);
  EXPECT_EQ(stored.start, At(10, 0));
  EXPECT_EQ(stored.end, At(10, 45));
  EXPECT_EQ(+stored.recordPosition, +item.recordPosition);
}

TEST_F(CalendarDayListTest, AClashThatTheHookDoesNotResolveStoresNothing) {
  Added(Timed(9, 0, 10, 0, "Dentist"));
  // An accept works only if the times it returns are free: with the start left at 9:00, the add
  // answers 0.
  InstallHooks(
      TimeClashHooks{[](const TimeClash&, ClockTime*, ClockTime*) { return kTimeClashAccepted; }});
  std::vector<std::string> before = DatabaseFiles();
  AppointmentItem item = Timed(9, 0, 9, 45, "Team call");
  EXPECT_EQ(list_.AddItem(&item, "Team call", 10), 0);
  EXPECT_EQ(DatabaseFiles(), before);
}

TEST_F(CalendarDayListTest, OnlyTheFirst500OfALongerDayAreLoaded) {
  SetSafeFlush(0);
  for (int i = 0; i < 501; ++i) {
    AppointmentItem item = AllDay(1, "");
    std::snprintf(item.text, sizeof item.text, "event %d", i);
    ASSERT_EQ(Add(item), 1);
  }
  SetSafeFlush(1);
  // The chain starts with the largest id, so the 500 loaded run from event 500 down to event 1,
  // and event 0, the first added, is left out.
  EXPECT_EQ(list_.Count(), 500);
  AppointmentItem first, last;
  ASSERT_EQ(list_.GetItemAt(&first, 0), 1);
  ASSERT_EQ(list_.GetItemAt(&last, 499), 1);
  EXPECT_STREQ(first.text, "event 500") << "the largest id first";
  EXPECT_STREQ(last.text, "event 1");
  EXPECT_EQ(list_.GetItemAt(&last, 500), 0);
}

TEST_F(CalendarDayListTest, TextsAreCutTo499CharactersInTheList) {
  std::string longText(700, 'x');
  AppointmentItem item = Timed(9, 0, 10, 0, "");
  // 701 is the 700 characters and the NUL. The list keeps 499 characters, so code that needs the
  // whole text must size its buffer by GetTextLength, not by the item's text.
  ASSERT_EQ(list_.AddItem(&item, longText.c_str(), 701), 1);
  AppointmentItem stored;
  ASSERT_EQ(list_.GetFirstItem(&stored), 1);
  EXPECT_EQ(std::strlen(stored.text), 499u);
  EXPECT_EQ(list_.GetTextLength(stored), 701) << "the stored text is whole";
}

TEST_F(CalendarDayListTest, RemovingReleasesTheIdAndRefusesWhatTheDayDoesNotHold) {
  AppointmentItem dentist = Added(Timed(9, 0, 10, 0, "Dentist"));
  AppointmentItem call = Added(Timed(14, 0, 14, 30, "Call"));
  ASSERT_EQ(list_.RemoveItem(dentist), 1);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Call"});
  EXPECT_EQ(list_.RemoveItem(dentist), -1);

  AppointmentItem again = Added(Timed(8, 0, 9, 0, "Gym"));
  EXPECT_EQ(+again.uniqueId, +dentist.uniqueId) << "released ids come back first";

  ASSERT_EQ(list_.SetDate(2003, 4, 16), 1);
  // The list now shows the 16th, and removal looks there, not on the day the item came from.
  EXPECT_EQ(list_.RemoveItem(call), -1) << "another day";
}

TEST_F(CalendarDayListTest, RemovingNamesTheAppointmentByItsId) {
  // Two timed appointments in one slot are never added through the list, but a file may hold
  // them: removing one must not take the other.
  AppointmentItem first = Added(Timed(9, 0, 10, 0, "First"));
  AppointmentRecord record;
  AppointmentItem second = Timed(9, 0, 9, 30, "Second");
  second.uniqueId = 777;
  list_.PackItem(&record, second);
  // Goes round AddItem, which would take the equal start to the time-clash hook; kChainAllowEqual
  // lets the record in beside the first.
  ASSERT_EQ(list_.InsertIntoDaySlot(GetDayIndex(2003, 4, 15), DayField::Calendar, &record, "Second",
                                    7, kChainAllowEqual),
            1);
  // Setting the same date again loads the day as the chain now holds it.
  ASSERT_EQ(list_.SetDate(2003, 4, 15), 1);
  ASSERT_EQ(Texts(), (std::vector<std::string>{"Second", "First"}));
  // Both start in slot 108, so the time cannot tell them apart; the id has to pick the right one.
  ASSERT_EQ(list_.RemoveItem(first), 1);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Second"});
}

TEST_F(CalendarDayListTest, ADateWithoutADayIndexKeepsTheListAsItWas) {
  Added(Timed(9, 0, 10, 0, "Dentist"));
  // Dates beyond the day index and dates that do not exist answer -1 without touching the list, so
  // the 15th stays loaded.
  EXPECT_EQ(list_.SetDate(2036, 1, 1), -1);
  EXPECT_EQ(list_.SetDate(2003, 2, 29), -1);
  EXPECT_EQ(list_.Day(), 15);
  EXPECT_EQ(list_.Count(), 1);
  EXPECT_EQ(list_.LoadDay(1993, 12, 31), -1);
}

TEST_F(CalendarDayListTest, ChangesAreAnnouncedWithTheListsDate) {
  std::vector<std::int32_t> days;
  // The subscription lasts as long as this object. It is declared after the vector it fills, so it
  // is destroyed first and cannot call into a dead one.
  StoreChangeSubscription follow([&](const StoreChange& change) {
    EXPECT_EQ(change.section, kSectionCalendar);
    EXPECT_EQ(change.firstDay, change.lastDay);
    days.push_back(change.firstDay);
  });
  AppointmentItem item = Added(Timed(9, 0, 10, 0, "Dentist"));
  list_.RemoveItem(item);
  const std::int32_t day = GetDayIndex(2003, 4, 15);
  EXPECT_EQ(days, (std::vector<std::int32_t>{day, day}));
}

// Starts each test with three appointments on the 15th; old_ is the middle one, with a neighbour
// on either side in the chain.
class ReplaceItemTest : public CalendarDayListTest {
 protected:
  void SetUp() override {
    CalendarDayListTest::SetUp();
    Added(Timed(8, 0, 9, 0, "Breakfast"));
    old_ = Added(Timed(9, 0, 10, 0, "Dentist"));
    Added(Timed(11, 0, 12, 0, "Meeting"));
  }
  // The stored appointment with that id on a day: its fixed part and text, or empty.
  std::string StoredBytes(int day, std::int32_t id) {
    // A list of its own, so that looking at another day does not move list_. The result holds the
    // fixed part and the text but not the position, so a record put back elsewhere in the file
    // still compares equal.
    CalendarDayList reader;
    reader.Init(2003, 4, day);
    AppointmentItem item;
    item.uniqueId = id;
    if (reader.FindItemById(&item) != 1) return "";
    AppointmentRecord record;
    ChainRecordHeader header;
    reader.ReadRecord(item.recordPosition, &header, &record, nullptr, kReadNoText);
    std::string bytes(reinterpret_cast<const char*>(&record), sizeof record);
    std::string text(static_cast<std::size_t>(header.textLength), '\0');
    reader.ReadText(item, text.data(), header.textLength);
    return bytes + text;
  }

  AppointmentItem old_;
};

TEST_F(ReplaceItemTest, AnEditKeepsTheIdAndMovesTheAppointment) {
  AppointmentItem edited = old_;
  edited.start = At(15, 0);
  edited.end = At(15, 30);
  ASSERT_EQ(list_.ReplaceItem(old_, &edited, "Dentist (moved)", 16, 2003, 4, 17), 1);
  EXPECT_EQ(+edited.uniqueId, +old_.uniqueId);
  EXPECT_EQ(list_.Day(), 17);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Dentist (moved)"});
  EXPECT_EQ(StoredBytes(15, +old_.uniqueId), "") << "gone from the old day";
  // Released ids are handed out first, so this add would get the old id if the move had let it go.
  AppointmentItem next = Added(Timed(8, 0, 8, 30, "New"));
  EXPECT_NE(+next.uniqueId, +old_.uniqueId) << "the id was not released";
}

TEST_F(ReplaceItemTest, AnEditWithinTheDayMayKeepItsOwnStart) {
  AppointmentItem edited = old_;
  edited.end = At(10, 30);
  ASSERT_EQ(list_.ReplaceItem(old_, &edited, "Dentist", 8, 2003, 4, 15), 1)
      << "its own start slot is no clash";
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Breakfast", "Dentist", "Meeting"}));
}

TEST_F(ReplaceItemTest, ADeclinedClashLeavesTheOldAppointmentAndTheFiles) {
  std::vector<std::string> before = DatabaseFiles();
  // 11:00 is the meeting's slot. A declined replace answers -1, where a declined add answers 0.
  InstallHooks(TimeClashHooks{[](const TimeClash&, ClockTime*, ClockTime*) { return 2; }});
  AppointmentItem edited = old_;
  edited.start = At(11, 0);
  EXPECT_EQ(list_.ReplaceItem(old_, &edited, "Dentist", 8, 2003, 4, 15), -1);
  EXPECT_EQ(DatabaseFiles(), before);
}

TEST_F(ReplaceItemTest, AFailedStorePutsTheOldAppointmentBackExactly) {
  std::string original = StoredBytes(15, +old_.uniqueId);
  ASSERT_FALSE(original.empty());
  std::string text(300, 'n');
  bool sawFailure = false, sawSuccess = false;
  // The fault moves one file operation further each round until a replace gets through. A failed
  // one must leave the appointment on the 15th as it was and nothing on the 18th.
  for (int nth = 1; nth < 200 && !sawSuccess; ++nth) {
    // Each run starts from the original appointment on the 15th.
    AppointmentItem edited = old_;
    edited.start = At(16, 0);
    edited.end = At(17, 0);
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = list_.ReplaceItem(old_, &edited, text.c_str(), 301, 2003, 4, 18);
    DisarmFileFault();
    if (result == 1) {
      sawSuccess = true;
      EXPECT_EQ(StoredBytes(15, +old_.uniqueId), "");
      EXPECT_FALSE(StoredBytes(18, +old_.uniqueId).empty());
    } else {
      sawFailure = true;
      EXPECT_EQ(StoredBytes(15, +old_.uniqueId), original) << "fault at operation " << nth;
      EXPECT_EQ(StoredBytes(18, +old_.uniqueId), "") << nth;
      // The next round needs the list back on the 15th, and old_ is looked up again because the
      // record put back may lie at another position.
      ASSERT_EQ(list_.SetDate(2003, 4, 15), 1);
      ASSERT_EQ(list_.FindItemById(&old_), 1) << nth;
    }
  }
  EXPECT_TRUE(sawFailure);
  EXPECT_TRUE(sawSuccess);
}

}  // namespace
